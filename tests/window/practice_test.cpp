// Practice, driven as a student drives it: switched on from the context
// menu, each computing step leaves its result boxes empty and open, the
// student types and presses Enter, right answers show the program's own
// text and colour, wrong ones stay open in red and are named, never their
// values; Escape shows the step and the working; the status bar keeps the
// tally. After every step, answered or shown, the window is the window the
// same step gives outside practice.

#include "app/command_line.h"
#include "app/start_values.h"
#include "tests/window/window_fixture.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>

#include <map>

namespace {

class Practice : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        activate();
    }
    void TearDown() override {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == "workingWindow") {
                widget->close();
            }
        }
        app::setStartInPractice(false);
        WindowTest::TearDown();
    }

    // Chooses a command of the window's context menu, as a right click opens it.
    void choose(const QString& command) {
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(700, 760),
                                     windowOf(f)->mapToGlobal(QPoint(700, 760)));
        QApplication::sendEvent(windowOf(f), &rightClick);
        QMenu* menu = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* m = qobject_cast<QMenu*>(widget); m && m->isVisible()) {
                menu = m;
            }
        }
        ASSERT_NE(menu, nullptr) << "no context menu";
        for (QAction* action : menu->actions()) {
            if (action->text() == command) {
                ASSERT_TRUE(action->isEnabled()) << command.toStdString() << " is greyed out";
                menu->close();
                action->trigger();
                QTest::qWait(20);
                activate();
                return;
            }
        }
        menu->close();
        FAIL() << "no " << command.toStdString() << " in the context menu";
    }

    QString status() const {
        return static_cast<QStatusBar*>(widgetOf(f->StatusBar1))->currentMessage();
    }

    // The boxes waiting for the student's answers now, as a screen reader
    // tells them, in the window's order.
    std::vector<vcl::TEdit*> openBoxes() const {
        std::vector<vcl::TEdit*> open;
        for (const auto& control : f->controls()) {
            auto* box = dynamic_cast<vcl::TEdit*>(control.get());
            QWidget* w = box ? widgetOf(box) : nullptr;
            const QString description = w ? w->accessibleDescription() : QString();
            if (w && w->isVisible() && !static_cast<QLineEdit*>(w)->isReadOnly() &&
                (description == "Your answer; Enter checks it" ||
                 description == "Not right yet; try again")) {
                open.push_back(box);
            }
        }
        return open;
    }

    // Types the answer into the box and presses Enter there.
    static void answer(vcl::TEdit* box, const QString& text) {
        type(box, text);
        QTest::keyClick(widgetOf(box), Qt::Key_Return);
    }

    // What the student sees of every control.
    std::map<std::string, std::string> seen() const {
        std::map<std::string, std::string> state;
        for (const auto& control : f->controls()) {
            QWidget* w = widgetOf(control.get());
            std::string s =
                std::string(w->isVisible() ? "shown" : "hidden") + (w->isEnabled() ? "" : " grey");
            if (dynamic_cast<vcl::TEdit*>(control.get()) != nullptr) {
                auto* edit = static_cast<QLineEdit*>(w);
                s += " '" + edit->text().toStdString() + "' " +
                     edit->palette().color(QPalette::Base).name().toStdString() +
                     (edit->isReadOnly() ? " read-only" : " open");
            } else if (auto* option = dynamic_cast<vcl::TRadioButton*>(control.get())) {
                s += option->Checked ? " checked" : "";
            }
            state[control->Name()] = s;
        }
        state["keyboard on"] = keyboardOn();
        return state;
    }

    // The control of the window that has the keyboard (or will have it
    // when the window is active again).
    std::string keyboardOn() const {
        for (const auto& control : f->controls()) {
            if (widgetOf(control.get()) == windowOf(f)->focusWidget()) {
                return control->Name();
            }
        }
        return "none";
    }

    // A placeholder as the student sees it.
    static std::string placeholder(vcl::TEdit* box) {
        return static_cast<QLineEdit*>(widgetOf(box))->placeholderText().toStdString();
    }
};

// Outside practice, after each step of the lesson the keyboard is on the step
// the window has just revealed (so Space goes on), or on the step itself
// where it reveals none; the expansion's last step hands over to the powers.
TEST_F(Practice, TheKeyboardGoesToTheStepTheWindowRevealed) {
    struct Row {
        vcl::TRadioButton* step;
        vcl::TRadioButton* then;
    };
    const Row rows[] = {
        {f->btnTransfer, f->btnCompute_Req1},
        {f->btnCompute_Req1, f->btnCompute_Req2},
        {f->btnCompute_Req2, f->btnCompute_Req3},
        {f->btnCompute_Req3, f->btnCompute_Req4},
        {f->btnCompute_Req4, f->btnCompute_RT},
        {f->btnCompute_RT, f->btnExpand_RT},
        {f->btnExpand_RT, f->btnSeparate_Req3_from_R4},
        {f->btnSeparate_Req3_from_R4, f->btnExpand_Req3},
        {f->btnExpand_Req3, f->btnSeparate_Req1_from_R5},
        {f->btnSeparate_Req1_from_R5, f->btnExpand_Req1},
        {f->btnExpand_Req1, f->btnShow_Power_Values},
        {f->btnShow_Power_Values, f->btnShow_Power_Values},
        {f->btnCompute_EOC, f->btnCompute_R_Thev},
        {f->btnCompute_R_Thev, f->btnComputeRL_Values},
        {f->btnComputeRL_Values, f->btnComputeRL_Values},
        {f->btnShow_ISC, f->btnCompute_R_Nort},
        {f->btnCompute_R_Nort, f->btnCompute_Nort_RL_Values},
        {f->btnCompute_Nort_RL_Values, f->btnCompute_Nort_RL_Values},
    };
    widgetOf(f->btnTransfer)->setFocus();
    for (const Row& row : rows) {
        if (keyboardOn() == row.step->Name()) {
            QTest::keyClick(widgetOf(row.step), Qt::Key_Space); // as a keyboard user goes on
        } else {
            click(row.step);
        }
        EXPECT_EQ(keyboardOn(), row.then->Name()) << "after " << row.step->Name();
    }
    EXPECT_TRUE(errors.empty());
}

// An answer is right within a unit of the box's last digit or 1% of its
// value, whichever is larger, written as the input boxes take numbers (the
// box's unit may follow).
TEST(PracticeAnswers, RightWithinAUnitOfTheLastDigitOrOnePercent) {
    struct Case {
        const char* separator;
        const char* typed;
        const char* shown;
        bool right;
    };
    const Case cases[] = {
        {".", "13.7", "13.7 K", true},    {".", "13.6 k", "13.7 K", true},
        {".", "13.83", "13.7 K", true},   {".", "13.84", "13.7 K", false},
        {".", "1.37E1", "13.7 K", true},  {".", "13.5", "13.7 K", false},
        {".", "0.06", "0.05 ma", true},   {".", "0.07", "0.05 ma", false},
        {".", ".439", " .439 ma", true},  {".", "0.44", " .439 ma", true},
        {".", "0", " K", true},           {".", "0.9", " K", true},
        {".", "-4.8", "-4.817 V", true},  {".", "4.8", "-4.817 V", false},
        {".", "", "13.7 K", false},       {".", "13,7", "13.7 K", false},
        {".", "13.7 V", "13.7 K", false}, {".", "thirteen", "13.7 K", false},
        {",", "13,7", "13,7 K", true},    {",", "13.7", "13,7 K", false},
        {",", "0,439", " ,439 ma", true}, {",", "1E3", "1000 mw", true},
    };
    for (const Case& c : cases) {
        model::setDecimalSeparator(c.separator);
        EXPECT_EQ(app::rightAnswer(c.typed, c.shown), c.right)
            << "'" << c.typed << "' for '" << c.shown << "' under '" << c.separator << "'";
    }
    model::setDecimalSeparator(".");
}

TEST_F(Practice, AStepAsksForItsResultAndChecksEachAnswer) {
    choose("Practice: try each step first");
    EXPECT_TRUE(status().startsWith("Practice: 0 of 0 steps right at the first try"))
        << status().toStdString();
    clickAll({f->btnTransfer, f->btnCompute_Req1});

    // The box the step fills is empty, white and open, with the keyboard in it.
    ASSERT_EQ(openBoxes(), std::vector<vcl::TEdit*>{f->nmeReq1});
    EXPECT_EQ(text(f->nmeReq1), "");
    EXPECT_EQ(colour(f->nmeReq1), QColor(Qt::white));
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(f->nmeReq1));
    EXPECT_TRUE(status().contains("press Enter")) << status().toStdString();

    // R(eq1) is 13.7 K: a unit of its last digit is 0.1, 1% is 0.137.
    struct Case {
        const char* typed;
        bool right;
    };
    for (const Case& c :
         {Case{"abc", false}, Case{"", false}, Case{"13.5", false}, Case{"13.9", false}}) {
        answer(f->nmeReq1, c.typed);
        EXPECT_EQ(text(f->nmeReq1), c.typed) << "a wrong answer was replaced";
        EXPECT_EQ(colour(f->nmeReq1), QColor(Qt::red)) << c.typed;
        EXPECT_FALSE(static_cast<QLineEdit*>(widgetOf(f->nmeReq1))->isReadOnly());
        EXPECT_TRUE(status().endsWith("Not right yet: R(eq1)")) << status().toStdString();
        EXPECT_FALSE(status().contains("13.7")) << "the feedback gave the value away";
    }
    answer(f->nmeReq1, "13.6 K"); // within 1%, with the box's unit
    EXPECT_EQ(text(f->nmeReq1), "13.7 K");
    EXPECT_EQ(colour(f->nmeReq1), QColor(Qt::green));
    EXPECT_TRUE(openBoxes().empty()) << openBoxes().front()->Name();
    EXPECT_EQ(status(), "Practice: 0 of 1 steps right at the first try. Right");
    EXPECT_EQ(f->working.lines().back().text(),
              "R(eq1) = R3 + RL + R8 = 5.1 K + 3.9 K + 4.7 K = 13.7 K");

    // Right at the first try, within a unit of the last digit.
    click(f->btnCompute_Req2);
    ASSERT_EQ(openBoxes(), std::vector<vcl::TEdit*>{f->nmeReq2});
    answer(f->nmeReq2, "4.545"); // R(eq2) is 4.544 K
    EXPECT_EQ(status(), "Practice: 1 of 2 steps right at the first try. Right");
}

// A step that fills several boxes: each shows what it asks for, the keyboard
// starts in the step's main result, Tab and Shift+Tab go round the open
// boxes only, a box answered at an earlier step is not asked again, and the
// feedback counts and names the boxes still wrong.
TEST_F(Practice, AStepWithSeveralBoxesAsksForEachByName) {
    // The reduction's results, from the steps without practice.
    auto reduction = [this] {
        return std::vector<std::pair<vcl::TRadioButton*, vcl::TEdit*>>{
            {f->btnCompute_Req1, f->nmeReq1},
            {f->btnCompute_Req2, f->nmeReq2},
            {f->btnCompute_Req3, f->nmeReq3},
            {f->btnCompute_Req4, f->nmeReq4}};
    };
    click(f->btnTransfer);
    std::vector<QString> results;
    for (auto [step, box] : reduction()) {
        click(step);
        results.push_back(QString::fromStdString(text(box)));
    }
    restart();
    activate();
    choose("Practice: try each step first");
    click(f->btnTransfer);
    for (std::size_t i = 0; i < results.size(); ++i) {
        const auto [step, box] = reduction()[i];
        click(step);
        ASSERT_EQ(openBoxes(), std::vector<vcl::TEdit*>{box});
        answer(box, results[i]);
        ASSERT_TRUE(openBoxes().empty()) << status().toStdString();
    }

    click(f->btnCompute_RT);
    ASSERT_EQ(openBoxes(), (std::vector<vcl::TEdit*>{f->nmeSourceCurrent, f->nmeRT}));
    EXPECT_EQ(keyboardOn(), "nmeRT") << "the keyboard starts in the step's main result";
    EXPECT_EQ(placeholder(f->nmeRT), "RT");
    EXPECT_EQ(placeholder(f->nmeSourceCurrent), "IT");
    for (auto [key, to] : {std::pair{Qt::Key_Tab, "nmeSourceCurrent"},
                           {Qt::Key_Tab, "nmeRT"},
                           {Qt::Key_Backtab, "nmeSourceCurrent"},
                           {Qt::Key_Backtab, "nmeRT"}}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(keyboardOn(), to) << "Tab leaves the open boxes";
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(placeholder(f->nmeRT), "") << "a shown box keeps no placeholder";

    click(f->btnExpand_RT);
    const std::vector<vcl::TEdit*> open = openBoxes();
    ASSERT_EQ(open, (std::vector<vcl::TEdit*>{f->nmeER1, f->nmeIR1, f->nmeER6, f->nmeIR6,
                                              f->nmeEReq4, f->nmeIReq4}))
        << "R(eq4), answered at its own step, is asked again";
    EXPECT_EQ(placeholder(f->nmeER6), "E(R6)");
    EXPECT_EQ(placeholder(f->nmeIReq4), "I(eq4)");
    EXPECT_EQ(keyboardOn(), "nmeER1");
    for (vcl::TEdit* box : open) {
        type(box, box == f->nmeIR6 ? "1000" : "");
    }
    QTest::keyClick(widgetOf(open.back()), Qt::Key_Return);
    EXPECT_EQ(openBoxes(), open) << "missing and wrong answers are all still open";
    EXPECT_EQ(keyboardOn(), "nmeER1") << "the keyboard goes to the first box still wrong";
    EXPECT_TRUE(
        status().endsWith("6 boxes not right yet: E(R1), I(R1), E(R6), I(R6), E(eq4), I(eq4)"))
        << status().toStdString();
}

// An answer right but for its decimal separator is told which one to use;
// a wrong one with either separator is only named.
TEST_F(Practice, AnAnswerWithTheOtherSeparatorIsToldTheOneToUse) {
    // The user's regional settings change to a comma, as the desktop
    // announces it while the program runs.
    model::setDecimalSeparator(",");
    f->decimalSeparatorChanged(".");
    choose("Practice: try each step first");
    clickAll({f->btnTransfer, f->btnCompute_Req1});
    answer(f->nmeReq1, "13,7");
    click(f->btnCompute_Req2);
    ASSERT_EQ(openBoxes(), std::vector<vcl::TEdit*>{f->nmeReq2});
    answer(f->nmeReq2, "4.6");
    EXPECT_TRUE(status().endsWith("Not right yet: R(eq2)")) << status().toStdString();
    answer(f->nmeReq2, "4.544");
    EXPECT_TRUE(status().endsWith("Not right yet: R(eq2). Use a comma: 4,544"))
        << status().toStdString();
    answer(f->nmeReq2, "4,544");
    EXPECT_EQ(text(f->nmeReq2), "4,544 K");
    EXPECT_TRUE(status().endsWith("Right")) << status().toStdString();
}

TEST_F(Practice, EscapeShowsTheStepAndItsWorking) {
    choose("Practice: try each step first");
    clickAll({f->btnTransfer, f->btnCompute_Req1});
    ASSERT_FALSE(openBoxes().empty());
    QTest::keyClick(widgetOf(f->nmeReq1), Qt::Key_Escape);
    QTest::qWait(50);
    EXPECT_EQ(text(f->nmeReq1), "13.7 K");
    EXPECT_TRUE(openBoxes().empty());
    EXPECT_TRUE(status().startsWith("Practice: 0 of 1 steps right at the first try. Shown"))
        << status().toStdString();
    QListWidget* list = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "workingWindow" && widget->isVisible()) {
            list = widget->findChild<QListWidget*>("workingList");
        }
    }
    ASSERT_NE(list, nullptr) << "Escape showed no working";
    EXPECT_EQ(list->item(list->count() - 1)->text(),
              "R(eq1) = R3 + RL + R8 = 5.1 K + 3.9 K + 4.7 K = 13.7 K");
}

TEST_F(Practice, AnotherClickOrAOneShotActionCountsAsShown) {
    choose("Practice: try each step first");
    clickAll({f->btnTransfer, f->btnCompute_Req1});
    ASSERT_FALSE(openBoxes().empty());
    click(f->btnTurnOFFReqs); // a display toggle acts as always, after showing the step
    EXPECT_TRUE(openBoxes().empty());
    EXPECT_EQ(text(f->nmeReq1), "13.7 K");
    click(f->btnComputeALL);
    EXPECT_TRUE(openBoxes().empty()) << "Compute ALL asks nothing";
    EXPECT_TRUE(status().startsWith("Practice: 0 of 2 steps right at the first try"))
        << status().toStdString();

    // Switched off, the status bar is empty again and steps show at once.
    choose("Practice: try each step first");
    EXPECT_EQ(status(), "");
    clickAll({f->btnClearALLComputations, f->btnTransfer, f->btnCompute_Req1});
    EXPECT_EQ(text(f->nmeReq1), "13.7 K");
}

// Every step of the lesson, answered right, answered after a wrong try, or
// shown with Escape: the window after it is the window after the same step
// outside practice, control by control, and so is the working.
TEST_F(Practice, TheWindowAfterAPractisedStepIsTheWindowWithoutPractice) {
    std::vector<std::map<std::string, std::string>> plain;
    for (vcl::TRadioButton* step : lesson(f)) {
        click(step);
        plain.push_back(seen());
    }
    const std::string plainWorking = f->working.text();
    ASSERT_TRUE(errors.empty());

    for (int way = 0; way < 3; ++way) {
        restart();
        activate();
        choose("Practice: try each step first");
        int asked = 0;
        for (std::size_t i = 0; i < lesson(f).size(); ++i) {
            click(lesson(f)[i]);
            const std::vector<vcl::TEdit*> open = openBoxes();
            if (!open.empty()) {
                ++asked;
                if (way == 2) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                } else {
                    for (vcl::TEdit* box : open) {
                        const std::string shown = plain[i].at(box->Name());
                        const std::size_t q = shown.find('\'');
                        type(box, way == 1 ? "wrong"
                                           : QString::fromStdString(shown.substr(
                                                 q + 1, shown.find('\'', q + 1) - q - 1)));
                    }
                    QTest::keyClick(widgetOf(open.front()), Qt::Key_Return);
                    if (way == 1) {
                        for (vcl::TEdit* box : open) {
                            const std::string shown = plain[i].at(box->Name());
                            const std::size_t q = shown.find('\'');
                            type(box, QString::fromStdString(
                                          shown.substr(q + 1, shown.find('\'', q + 1) - q - 1)));
                        }
                        QTest::keyClick(widgetOf(open.front()), Qt::Key_Return);
                    }
                }
                ASSERT_TRUE(openBoxes().empty()) << "step " << i << " still asks";
            }
            const auto now = seen();
            for (const auto& [name, state] : plain[i]) {
                EXPECT_EQ(now.at(name), state) << "step " << i << " way " << way << ": " << name;
            }
            if (HasFailure()) {
                return;
            }
        }
        EXPECT_EQ(asked, 17) << "every step after the transfer asks";
        EXPECT_EQ(f->working.text(), plainWorking);
        const QString tally =
            QString("Practice: %1 of 17 steps right at the first try").arg(way == 0 ? 17 : 0);
        EXPECT_TRUE(status().startsWith(tally)) << status().toStdString();
    }
}

TEST_F(Practice, TheCommandLineStartsIt) {
    const app::CommandLineAnswer answer = app::readCommandLine({"--practice"}, {"en"});
    ASSERT_EQ(answer.status, 0) << answer.error;
    restart();
    EXPECT_TRUE(f->practice.on());
    EXPECT_TRUE(status().startsWith("Practice: 0 of 0")) << status().toStdString();
    app::readCommandLine({}, {"en"});
}

} // namespace
