// A lesson without a mouse, and what a screen reader is told.

#include "tests/window/window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <tuple>

using namespace vcl;

namespace {

class Access : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        QApplication::setActiveWindow(windowOf(f));
        ASSERT_TRUE(QTest::qWaitForWindowActive(windowOf(f)));
        widgetOf(f->nmeSource)->setFocus(Qt::TabFocusReason);
    }

    static QWidget* focused() { return QApplication::focusWidget(); }

    // Presses Tab until the keyboard is on `control`; a failure if it never gets there.
    static void tabTo(TControl* control) {
        for (int i = 0; i < 130 && focused() != widgetOf(control); ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
        ASSERT_EQ(focused(), widgetOf(control)) << control->Name();
    }

    static void press(Qt::Key key) { QTest::keyClick(focused(), key); }

    static QAccessibleInterface* reader(TControl* control) {
        return QAccessible::queryAccessibleInterface(widgetOf(control));
    }
};

std::string said(QAccessibleInterface* face, QAccessible::Text what) {
    return face->text(what).toStdString();
}

} // namespace

TEST_F(Access, ControlsTellTheirNamesRolesAndValues) {
    click(f->btnComputeALL);
    struct Case {
        TControl* control;
        QAccessible::Role role;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {f->nmeER1, QAccessible::EditableText, "R1 voltage", "5.273 V"},
        {f->nmeIRL, QAccessible::EditableText, "RL current", ".073 ma"},
        {f->nmeR2, QAccessible::EditableText, "R2", "9.1 K"},
        {f->nmeReq2, QAccessible::EditableText, "R(eq2)", "4.544 K"},
        {f->nmeSourceCurrent, QAccessible::EditableText, "Source current", ".439 ma"},
        {f->sVolts, QAccessible::EditableText, "Source voltage input", "18.0"},
        {f->sR3, QAccessible::EditableText, "R3 input", "5.1"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* face = reader(c.control);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), c.role) << c.name;
        EXPECT_EQ(said(face, QAccessible::Name), c.name);
        EXPECT_EQ(said(face, QAccessible::Value), c.value) << c.name;
    }
    EXPECT_EQ(said(reader(f->sVolts), QAccessible::Description),
              "In volts. Read-only until Change source voltage is selected.");

    EXPECT_EQ(reader(f->btnTransfer)->role(), QAccessible::RadioButton);
    EXPECT_EQ(said(reader(f->btnTransfer), QAccessible::Name), "Transfer Source Values");
    EXPECT_EQ(said(reader(f->btnR1), QAccessible::Name), "Change R1");
    EXPECT_EQ(said(reader(f->btnSource), QAccessible::Name), "Change source voltage");
    EXPECT_EQ(reader(f->ckEnable_Comments)->role(), QAccessible::CheckBox);
    EXPECT_EQ(said(reader(f->ckEnable_Comments), QAccessible::Name), "Enable Comments");
    EXPECT_EQ(reader(f->nmeEXIT)->role(), QAccessible::Button);
    EXPECT_EQ(said(reader(f->lblReq1), QAccessible::Name), "R(eq1)");
    EXPECT_TRUE(reader(f->btnExpand_Req1)->state().disabled);
    EXPECT_TRUE(reader(f->btnComputeALL)->state().checkable);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(windowOf(f));
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(said(window, QAccessible::Name), "Ladder Circuit Computatios:");
}

TEST_F(Access, KeyboardWalksTheReductionLikeTheMouse) {
    tabTo(f->btnTransfer);
    press(Qt::Key_Space);
    EXPECT_EQ(text(f->nmeR1), "12 K");
    EXPECT_TRUE(f->btnTransfer->Checked);
    // The keyboard goes on to the step the transfer revealed, not to a result.
    EXPECT_EQ(focused(), widgetOf(f->btnCompute_Req1));

    QTest::keyClick(focused(), Qt::Key_Backtab);
    EXPECT_EQ(focused(), widgetOf(f->btnTransfer)) << "Shift+Tab goes back";
    f->circuit.Source = 99; // would be read again if the transfer ran
    press(Qt::Key_Space);
    EXPECT_EQ(f->circuit.Source, 99) << "Space on the checked button runs nothing";
    f->circuit.Source = 18;
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    EXPECT_EQ(text(f->nmeReq1), "13.7 K");
    // The step greyed itself out; the keyboard goes on to the step it revealed.
    EXPECT_EQ(focused(), widgetOf(f->btnCompute_Req2));
    press(Qt::Key_Space);
    EXPECT_EQ(text(f->nmeReq2), "4.544 K");
    press(Qt::Key_Space);
    EXPECT_EQ(text(f->nmeReq3), "21.844 K");
    press(Qt::Key_Space);
    EXPECT_EQ(text(f->nmeReq4), "10.961 K");
    EXPECT_EQ(focused(), widgetOf(f->btnCompute_RT));
    press(Qt::Key_Space);
    EXPECT_EQ(text(f->nmeRT), "40.961 K");
    EXPECT_EQ(text(f->nmeSourceCurrent), ".439 ma");

    tabTo(f->btnExpand_RT);
    press(Qt::Key_Space);
    EXPECT_EQ(text(f->nmeER1), "5.273 V");
    EXPECT_TRUE(errors.empty());
}

TEST_F(Access, SpaceTogglesTheCheckBoxAndTypingNeedsAnUnlockedBox) {
    tabTo(f->ckEnable_Comments);
    press(Qt::Key_Space);
    EXPECT_TRUE(f->ckEnable_Comments->Checked);
    EXPECT_TRUE(shown(f->nmeBuffer1));
    press(Qt::Key_Space);
    EXPECT_FALSE(shown(f->nmeBuffer1));

    tabTo(f->sR1);
    QTest::keyClicks(focused(), "77");
    EXPECT_EQ(text(f->sR1), "12.0") << "read-only until its Change button is selected";

    tabTo(f->btnR1);
    press(Qt::Key_Space);
    EXPECT_FALSE(f->sR1->ReadOnly);
    ASSERT_EQ(focused(), widgetOf(f->sR1)) << "the selector hands the keyboard to its box";
    QTest::keyClicks(focused(), "47"); // over the whole old text
    EXPECT_EQ(text(f->sR1), "47");
    tabTo(f->sR2);
    tabTo(f->sR1);
    QTest::keyClicks(focused(), "77"); // a Tab into a box selects its text
    EXPECT_EQ(text(f->sR1), "77");
}

// A student clicks the small selector beside a box and types: the typing
// replaces the box's text, and the box keeps its colour. A click into the
// box itself then puts the caret where it lands.
TEST_F(Access, SelectorClickHandsTheKeyboardToItsBoxToTypeOver) {
    for (const auto& [selector, box] :
         {std::pair{f->btnR2, f->sR2}, std::pair{f->btnSource, f->sVolts},
          std::pair{f->btnRL, f->sRL}}) {
        click(selector);
        ASSERT_EQ(focused(), widgetOf(box)) << box->Name();
        QTest::keyClicks(focused(), "47");
        EXPECT_EQ(text(box), "47") << box->Name();
        EXPECT_EQ(colour(box), qcolor(clSilver)) << box->Name();
    }
    auto* edit = qobject_cast<QLineEdit*>(widgetOf(f->sR2));
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
    QTest::keyClicks(focused(), "1");
    EXPECT_EQ(text(f->sR2), "471") << "a click into the box places the caret";
}

TEST_F(Access, ArrowKeysNeverRunAnAction) {
    tabTo(f->btnTurnONReqs);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
        press(key);
    }
    EXPECT_EQ(checkedButton(), "");
    EXPECT_FALSE(shown(f->nmeReq1));
}

// The box is an alert to a screen reader (Qt also raises the alert event
// when it shows, which only a live accessibility bus receives).
TEST_F(Access, ErrorBoxIsAnnouncedAsAnAlert) {
    useRealErrorBox();
    enter(f->btnR4, f->sR4, "22 K");
    QString role, message;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box != nullptr) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
            role = face->role() == QAccessible::AlertMessage ? "alert" : "other";
            message = static_cast<QMessageBox*>(box)->text();
            box->close();
        }
    });
    click(f->btnTransfer);

    EXPECT_EQ(role, "alert");
    EXPECT_EQ(message, "'22 K' is not a valid floating point value.");
}

// A step that hides its own focused button and reveals no next step hands
// the keyboard to the next button in the tab order, not to a display box;
// and a display box the student tabs onto keeps its colour (no selection).
TEST_F(Access, FocusLeavingAHiddenStepGoesToAButtonAndBoxesKeepTheirColour) {
    clickAll({f->btnComputeALLtoRT, f->btnShow_Power_Values});
    ASSERT_TRUE(shown(f->nmePR1));
    tabTo(f->btnExpandALLtoRL);
    press(Qt::Key_Space);
    EXPECT_EQ(text(f->nmeERL), ".285 V");
    EXPECT_FALSE(shown(f->btnExpandALLtoRL));
    ASSERT_NE(focused(), nullptr);
    EXPECT_NE(qobject_cast<QAbstractButton*>(focused()), nullptr)
        << "the focus went to " << focused()->objectName().toStdString();
    EXPECT_FALSE(qobject_cast<QLineEdit*>(widgetOf(f->nmePR1))->hasSelectedText());

    tabTo(f->nmePR1);
    EXPECT_FALSE(qobject_cast<QLineEdit*>(widgetOf(f->nmePR1))->hasSelectedText())
        << "painted in the selection's blue";
    EXPECT_EQ(colour(f->nmePR1), qcolor(clFuchsia));
    tabTo(f->sVolts);
    EXPECT_TRUE(qobject_cast<QLineEdit*>(widgetOf(f->sVolts))->isReadOnly() ||
                qobject_cast<QLineEdit*>(widgetOf(f->sVolts))->hasSelectedText())
        << "a box the student can type in is still selected whole on Tab";
}
