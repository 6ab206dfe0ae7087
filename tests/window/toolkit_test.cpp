// The option-button group, the check box and the error box, on a small window
// of their own: the rules every action of the program runs through.

#include "application.h"
#include "model/arithmetic.h"
#include "tests/qt_widgets.h"
#include "tests/window/qt_print.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace vcl;

namespace {

// Every test gets a fresh window with four option buttons and a check box. Their handlers write to
// one shared log, a digit for an option and + or - for the box, so a single string shows both
// which handlers ran and in what order.
class Toolkit : public ::testing::Test {
protected:
    void SetUp() override {
        application_ = std::make_unique<TApplication>();
        application_->SetErrorBox([this](const std::string& title, const std::string& text) {
            errors.push_back({title, text});
        });
        form_ = std::make_unique<TForm>();
        form_->SetUserEvents(application_.get());
        form_->SetClientSize(400, 200);
        for (int i = 0; i < 4; ++i) {
            TRadioButton* button = form_->add<TRadioButton>("option" + std::to_string(i), "Go");
            button->SetBounds(10, 10 + 30 * i, 200, 17);
            // The digit is logged before the hook runs, so nested handlers appear in the order
            // they were entered. The hook is looked up at click time, which lets a test set it
            // after SetUp; an empty one is skipped.
            button->OnClick = [this, i](TObject*) {
                log += std::to_string(i);
                if (onClick[i]) {
                    onClick[i]();
                }
            };
            options.push_back(button);
        }
        box = form_->add<TCheckBox>("box", "Box");
        box->SetBounds(10, 150, 200, 17);
        box->OnClick = [this](TObject*) { log += box->Checked ? "+" : "-"; };
        form_->Show();
        // Mouse clicks need a window on screen. A failure here is fatal in SetUp, so the test body
        // is not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windowOf(form_.get())));
    }

    // The form holds a pointer to the application, so it goes first. The pointers in options and
    // box must not be used after this.
    void TearDown() override {
        form_.reset();
        application_.reset();
    }

    // A user's click, far right on the button's rectangle, well past its caption.
    static void clickFarRight(TControl* control) {
        QWidget* widget = widgetOf(control);
        // A failed check leaves only this helper; the calling test goes on without the click.
        ASSERT_TRUE(widget->isVisible());
        // On a widget 200 wide and 17 high this is x = 197, y = 8, the middle row.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() - 3, 8));
    }

    // The checked states in creation order, so a whole group can be compared at once.
    std::vector<bool> marks() const {
        std::vector<bool> result;
        for (TRadioButton* button : options) {
            result.push_back(button->Checked);
        }
        return result;
    }

    struct Shown {
        std::string title, text;
    };
    // Filled only by the error box callback, one entry for each box the user would have seen.
    std::vector<Shown> errors;
    std::vector<TRadioButton*> options;
    std::function<void()> onClick[4];
    TCheckBox* box = nullptr;
    std::string log;

private:
    std::unique_ptr<TApplication> application_;
    std::unique_ptr<TForm> form_;
};

} // namespace

// Checking option 2 unchecks option 1, although one is disabled and the other hidden. Running a
// hidden button's handler must not make it appear.
TEST_F(Toolkit, CheckingFromCodeRunsHiddenAndDisabledButtons) {
    options[1]->Visible = false;
    options[2]->Enabled = false;
    options[1]->Checked = true;
    options[2]->Checked = true;
    EXPECT_EQ(log, "12");
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true, false}));
    EXPECT_FALSE(options[1]->Visible);
    EXPECT_FALSE(widgetOf(options[1])->isVisible());
}

TEST_F(Toolkit, UserClickAnywhereOnTheRectangleRunsAnUncheckedButtonOnce) {
    clickFarRight(options[0]);
    EXPECT_EQ(log, "0");
    clickFarRight(options[0]);
    EXPECT_EQ(log, "0") << "a click on the checked button runs nothing";
    EXPECT_TRUE(options[0]->Checked);
    clickFarRight(options[3]);
    EXPECT_EQ(log, "03");
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, true}));
    // The widget's own property has to follow the control's state, for the button that lost the
    // mark as well.
    EXPECT_TRUE(widgetOf(options[3])->property("checked").toBool());
    EXPECT_FALSE(widgetOf(options[0])->property("checked").toBool());
}

TEST_F(Toolkit, CheckingACheckedButtonAndUncheckingRunNothing) {
    options[0]->Checked = true;
    options[0]->Checked = true;
    // Unchecking from code can leave the group with no button checked, and the log still holds
    // only the 0 of the first check.
    options[0]->Checked = false;
    options[1]->Checked = false;
    EXPECT_EQ(log, "0");
    EXPECT_EQ(marks(), (std::vector<bool>(4, false)));
}

TEST_F(Toolkit, DisabledButtonTakesNoClick) {
    options[2]->Enabled = false;
    clickFarRight(options[2]);
    EXPECT_EQ(log, "");
    EXPECT_FALSE(options[2]->Checked);
}

// Assigning Checked runs the other handler before the assignment returns: 0 is logged, then 1 from
// inside, then a. The inner choice stands when the outer handler ends.
TEST_F(Toolkit, HandlerThatChecksAnotherRunsItInsideAndEndsUnchecked) {
    onClick[0] = [this] {
        options[1]->Checked = true;
        log += "a";
    };
    clickFarRight(options[0]);
    EXPECT_EQ(log, "01a");
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false, false}));
}

// The exception leaves three nested handlers, so neither a nor b is logged, and it is reported
// once, not once per level. The marks are not rolled back to what they were before the click.
TEST_F(Toolkit, ErrorPassesOutThroughNestedChecksToOneErrorBox) {
    onClick[0] = [this] {
        options[1]->Checked = true;
        log += "a"; // not reached
    };
    onClick[1] = [this] {
        options[2]->Checked = true;
        log += "b"; // not reached
    };
    onClick[2] = [] { throw model::NumericError("Floating point overflow"); };
    clickFarRight(options[0]);
    EXPECT_EQ(log, "012");
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true, false}))
        << "the failing button stays checked";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "Floating point overflow.");
    EXPECT_EQ(errors[0].title, "window_tests");

    clickFarRight(options[3]);
    EXPECT_EQ(log, "0123") << "the program goes on";
    EXPECT_EQ(errors.size(), 1u);
}

// The handler reads Checked itself, so the + or - also proves that the new state is already set
// when it runs.
TEST_F(Toolkit, CheckBoxRunsOnEveryChangeOnly) {
    box->Checked = false;
    EXPECT_EQ(log, "");
    box->Checked = true;
    box->Checked = true;
    EXPECT_EQ(log, "+");
    clickFarRight(box);
    EXPECT_EQ(log, "+-");
    EXPECT_FALSE(box->Checked);
    EXPECT_FALSE(widgetOf(box)->property("checked").toBool());
    clickFarRight(box);
    EXPECT_EQ(log, "+-+");
    EXPECT_TRUE(widgetOf(box)->property("checked").toBool());
}

// Only the last character counts: a stop is added when its code is above that of the full stop
// (46). The slash (47) and the digit 5 (53) get one, the minus (45) and the apostrophe (39) do
// not. An empty message stays empty.
TEST(ErrorBox, AppendsAFullStopAfterCharactersAboveIt) {
    struct Case {
        const char* message;
        const char* shown;
    };
    // clang-format off
    for (const Case& c : {Case{"",                         ""},
                          Case{"Floating point overflow", "Floating point overflow."},
                          Case{"Ends with a stop.",       "Ends with a stop."},
                          Case{"'a' is bad'",             "'a' is bad'"},
                          Case{"minus -",                 "minus -"},
                          Case{"slash /",                 "slash /."},
                          Case{"digit 5",                 "digit 5."}}) {
        EXPECT_EQ(errorBoxText(c.message), c.shown) << c.message;
    }
    // clang-format on
}

// The title is the last part of the path up to its first dot, so my.prog.bin gives my, not
// my.prog. The first letter keeps its case and the rest become lower case: LADDER turns into
// Ladder, while my stays my.
TEST(ErrorBox, TitleComesFromTheProgramFileName) {
    struct Case {
        const char* path;
        const char* title;
    };
    // clang-format off
    for (const Case& c : {Case{"/usr/bin/Ladder",           "Ladder"},
                          Case{"C:/Programs/LADDER.EXE",    "Ladder"},
                          Case{"/opt/tools/my.prog.bin",    "my"},
                          Case{"/home/x/MixedCase",         "Mixedcase"}}) {
        EXPECT_EQ(titleFromProgramPath(c.path), c.title) << c.path;
    }
    // clang-format on
}
