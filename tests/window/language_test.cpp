// The window in the student's language and regional number format: the
// language chosen from what the user prefers, every text looked up (the
// model's messages too, with the student's text kept whole), and the input
// boxes' design-time numbers written with the user's decimal separator, so
// that the first transfer works everywhere.

#include "app/i18n.h"
#include "app/version.h"
#include "tests/window/window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QStyle>

#include <cstdlib>
#include <optional>

using namespace vcl;

namespace {

TEST(LanguageChoice, FirstPreferredLanguageTheProgramHas) {
    struct Case {
        const char* what;
        std::vector<std::string> preferred;
        const char* chosen;
    };
    const Case cases[] = {
        // what                           preferred                      chosen
        {"a locale name", {"de_DE.UTF-8"}, "de"},
        {"a web tag", {"pt-BR"}, "pt_BR"},
        {"another region, same language", {"pt_PT.UTF-8"}, "pt_BR"},
        {"language only", {"fr"}, "fr"},
        {"upper case", {"IT"}, "it"},
        {"first one the program has", {"ja_JP", "nl", "es_AR"}, "es"},
        {"English before German", {"en_GB", "de"}, "en"},
        {"C means English", {"C", "de"}, "en"},
        {"POSIX means English", {"POSIX"}, "en"},
        {"none the program has", {"ja", "zh_CN"}, "en"},
        {"nothing preferred", {}, "en"},
        {"empty entries are passed over", {"", "it_IT@euro"}, "it"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(i18n::choose(c.preferred), c.chosen) << c.what;
    }
}

// The environment as gettext reads it: LANGUAGE's list, then the first of
// LC_ALL, LC_MESSAGES and LANG that is set.
TEST(LanguageChoice, EnvironmentInItsUsualOrder) {
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(name);
    }
    setenv("LANGUAGE", "fr::de", 1);
    setenv("LC_MESSAGES", "es_ES.UTF-8", 1);
    setenv("LANG", "it_IT.UTF-8", 1);
    EXPECT_EQ(i18n::fromEnvironment(), (std::vector<std::string>{"fr", "de", "es_ES.UTF-8"}));
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    unsetenv("LANGUAGE");
    EXPECT_EQ(i18n::fromEnvironment(), (std::vector<std::string>{"pt_BR.UTF-8"}));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        saved[i] ? setenv(names[i], saved[i]->c_str(), 1) : unsetenv(names[i]);
    }
}

TEST(Translation, EnglishIsTheProgramsOwnText) {
    i18n::setLanguage("en");
    EXPECT_STREQ(i18n::tr("Transfer Source Values"), "Transfer Source Values");
    EXPECT_EQ(i18n::tr("%1 voltage", {"R1"}), "R1 voltage");
    EXPECT_EQ(i18n::tr("Zoom %1% (Ctrl+Plus, Ctrl+Minus, Ctrl+0)", {"150"}),
              "Zoom 150% (Ctrl+Plus, Ctrl+Minus, Ctrl+0)");
    EXPECT_EQ(i18n::translateMessage("'x' is not a valid floating point value"),
              "'x' is not a valid floating point value");
}

TEST(Translation, MessagesKeepTheStudentsTextWhole) {
    for (const std::string& language : i18n::available()) {
        if (language == "en") {
            continue;
        }
        i18n::setLanguage(language);
        for (const std::string typed : {"abc", "1,2%1", "' is not", ""}) {
            const std::string message =
                i18n::translateMessage("'" + typed + "' is not a valid floating point value");
            EXPECT_NE(message.find("'" + typed + "'"), std::string::npos) << language << message;
            EXPECT_EQ(message.find("is not a valid"), std::string::npos) << language << message;
        }
        EXPECT_NE(i18n::translateMessage("Floating point division by zero"),
                  "Floating point division by zero")
            << language;
        EXPECT_EQ(i18n::translateMessage("Some other message"), "Some other message");
    }
    i18n::setLanguage("en");
}

class German : public WindowTest {
protected:
    void SetUp() override {
        i18n::setLanguage("de");
        start();
    }
    static std::string caption(TControl* control) {
        if (auto* label = qobject_cast<QLabel*>(widgetOf(control))) {
            return label->text().toStdString();
        }
        return qobject_cast<QAbstractButton*>(widgetOf(control))->text().toStdString();
    }
    static std::string accessibleName(TControl* control) {
        return QAccessible::queryAccessibleInterface(widgetOf(control))
            ->text(QAccessible::Name)
            .toStdString();
    }
};

TEST_F(German, CaptionsNamesPromptsAndMessagesAreTheCataloguesWords) {
    EXPECT_EQ(windowOf(f)->windowTitle().toStdString(), i18n::tr("Ladder Circuit Computatios:"));
    EXPECT_NE(windowOf(f)->windowTitle(), "Ladder Circuit Computatios:");
    const std::pair<TControl*, const char*> captions[] = {
        {f->btnTransfer, "Transfer Source Values"},     {f->btnComputeALL, "Compute ALL Values"},
        {f->ckEnable_Comments, "Enable Comments"},      {f->Label25, "Source Voltage"},
        {f->lblStep_by_Step, "(Step_by_Step_Process)"},
    };
    for (const auto& [control, english] : captions) {
        EXPECT_EQ(caption(control), i18n::tr(english)) << control->Name();
        EXPECT_NE(caption(control), english) << control->Name();
    }
    // The window's own heading names the version of its design, "(Ver 1.8)",
    // whatever the release.
    EXPECT_EQ(caption(f->lblLadder_Circuit_Computations),
              i18n::tr("   Ladder Circuit Computations, and Conversions to Thevinin's and Norton's "
                       "Equivalent Circuits: (Ver %1)",
                       {"1.8"}));
    EXPECT_NE(caption(f->lblLadder_Circuit_Computations).find("1.8"), std::string::npos);
    EXPECT_EQ(caption(f->lblR1), "R1") << "notation stays";
    EXPECT_EQ(accessibleName(f->nmeER1), i18n::tr("%1 voltage", {"R1"}));
    EXPECT_NE(accessibleName(f->nmeER1), "R1 voltage");

    enter(f->btnR2, f->sR2, "abc");
    EXPECT_EQ(text(f->nmeBuffer1), i18n::tr("Changing R2"));
    EXPECT_NE(text(f->nmeBuffer1), "Changing R2");
    click(f->btnTransfer);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'abc'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0], "'abc' is not a valid floating point value.");
}

// The window's picture, as the student sees it: the longest option captions
// are drawn whole, in English and in German. Their text (dark ink on the
// window's or the button's light colour) reaches as far as the caption's
// width in its font, and ends inside the control's drawn rectangle.
class CaptionPicture : public WindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        i18n::setLanguage(GetParam());
        start();
    }
    // The right-most column of the control's row (and a little beyond it)
    // holding ink, in the window's picture.
    static int inkRight(const QImage& picture, const QRect& row) {
        for (int x = std::min(picture.width() - 1, row.right() + 12); x >= row.left(); --x) {
            for (int y = row.top() + 2; y <= row.bottom() - 2; ++y) {
                if (qGray(picture.pixel(x, y)) < 125) {
                    return x;
                }
            }
        }
        return -1;
    }
};

TEST_P(CaptionPicture, LongestCaptionsAreDrawnWhole) {
    clickAll({f->btnComputeALLtoRT, f->btnExpand_RT, f->btnSeparate_Req3_from_R4});
    ASSERT_TRUE(shown(f->btnExpand_Req3));
    QApplication::focusWidget()->clearFocus(); // its dotted frame is no caption
    const QImage picture = windowOf(f)->grab().toImage();
    for (TControl* control : std::initializer_list<TControl*>{
             f->btnExpand_Req3, f->btnTransfer, f->btnCompute_EOC, f->btnShow_ISC,
             f->btnExpandALLtoRL, f->btnClearALLComputations}) {
        auto* button = qobject_cast<QAbstractButton*>(widgetOf(control));
        const QRect row = button->geometry();
        const int captionStart =
            button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
            button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        const int textEnd =
            row.left() + captionStart + button->fontMetrics().horizontalAdvance(button->text());
        const int ink = inkRight(picture, row);
        EXPECT_GE(ink, textEnd - 3)
            << control->Name() << " \"" << button->text().toStdString() << "\" is cut";
        EXPECT_LT(ink, row.right()) << control->Name() << " runs to its edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionPicture, ::testing::Values("en", "de"));

TEST_F(German, NumbersKeepTheRegionalFormatNotTheLanguages) {
    // A German window under "." writes and reads "." (and the reverse).
    EXPECT_EQ(text(f->sR2), "9.1");
    click(f->btnTransfer);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(text(f->nmeR2), "9.1 K");
}

TEST_F(WindowTest, DesignNumbersTakeTheSeparatorTheWindowStartsWith) {
    startWithSeparator(",");
    EXPECT_EQ(text(f->sVolts), "18,0");
    EXPECT_EQ(text(f->sR2), "9,1");
    EXPECT_EQ(text(f->sR4), "22");
    click(f->btnTransfer);
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(text(f->nmeR2), "9,1 K");
    EXPECT_EQ(f->circuit.R2, 9.1);
}

TEST_F(WindowTest, UntouchedDesignNumbersFollowASeparatorChange) {
    enter(f->btnR1, f->sR1, "12.5");
    app::useDecimalSeparator(","); // what each edition's regional-settings follower does
    EXPECT_EQ(text(f->sVolts), "18,0");
    EXPECT_EQ(text(f->sR8), "4,7");
    EXPECT_EQ(text(f->sR1), "12.5") << "the student's own text stays";
    app::useDecimalSeparator(".");
    EXPECT_EQ(text(f->sVolts), "18.0");
    app::useDecimalSeparator(",");
    click(f->btnTransfer);
    EXPECT_EQ(errors, std::vector<std::string>{"'12.5' is not a valid floating point value."})
        << "only the student's own text stops the transfer";
}

} // namespace
