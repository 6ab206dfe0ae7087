// The window as the student first sees it, and how it ends.

#include "tests/window/window_fixture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

using namespace vcl;

// Each test here gets its own running window from the fixture, reads or drives it through `f`, and
// has it torn down afterwards, so a box typed into or a window closed in one test never reaches
// the next. The checks go through the real Qt widgets that `windowOf` and `widgetOf` return, so
// they judge what is on screen as well as the controls' own properties. They first pin the
// untouched window, its frame, visible controls, texts and colours, then use keys and clicks to
// try read-only input, the Tab order, the single option group and the two ways of ending.
TEST_F(WindowTest, FrameHasItsCaptionFixedSizeAndColour) {
    QWidget* window = windowOf(f);
    EXPECT_EQ(window->windowTitle(), "Ladder Circuit Computatios:");
    EXPECT_EQ(window->size(), QSize(1400, 800));
    // Equal minimum and maximum sizes are what stops a Qt window from being resized; the line
    // before only pins its present size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "no sizing";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window->palette().color(QPalette::Window), qcolor(clSkyBlue));
    // Qt gives -1 here for a font set in points, so this also requires a size in pixels, which
    // does not change with the screen's resolution.
    EXPECT_EQ(window->font().pixelSize(), 13);
    EXPECT_TRUE(window->font().bold());
    // The bar spans the full width and ends on the bottom edge: 781 + 19 = 800.
    EXPECT_EQ(widgetOf(f->StatusBar1)->geometry(), QRect(0, 781, 1400, 19));
    // The status bar says where the working, practice and worksheets are.
    EXPECT_EQ(qobject_cast<QStatusBar*>(widgetOf(f->StatusBar1))->currentMessage(),
              "Right-click or Shift+F10: the working, practice, worksheets · F1: the guide");
    EXPECT_EQ(qobject_cast<QLabel*>(widgetOf(f->lblDate))->text(), "ZORBEL - 12/26/2020");
    EXPECT_FALSE(window->windowIcon().pixmap(32, 32).isNull()) << "the window carries its icon";
}

// The two sets must match exactly, so a control that shows too early fails the test just as a
// missing one does. A control newly shown at start has to be added to the list.
TEST_F(WindowTest, AtStartOnlyTheCircuitInputsAndFirstActionsShow) {
    const std::set<std::string> expected = {
        // frame
        "lblLadder_Circuit_Computations", "lblDate", "lblStep_by_Step", "StatusBar1", "nmeEXIT",
        // the ten value boxes with their names and the source's unit
        "nmeSource", "nmeR1", "nmeR2", "nmeR3", "nmeR4", "nmeR5", "nmeR6", "nmeR7", "nmeR8",
        "nmeRL", "lblSource", "lblR1", "lblR2", "lblR3", "lblR4", "lblR5", "lblR6", "lblR7",
        "lblR8", "lblRL", "Label11",
        // the input column
        "sVolts", "sR1", "sR2", "sR3", "sR4", "sR5", "sR6", "sR7", "sR8", "sRL", "Label25",
        "Label12", "Label13", "Label15", "Label26", "Label17", "Label18", "Label23", "Label24",
        "Label1", "btnSource", "btnR1", "btnR2", "btnR3", "btnR4", "btnR5", "btnR6", "btnR7",
        "btnR8", "btnRL",
        // the actions that start a lesson
        "btnRestore_Originals", "btnTransfer", "btnComputeALLtoRT", "btnComputeALL",
        "btnExpandALLtoRL", "btnTurnONReqs", "btnTurnOFFReqs", "btnShow_Power_Values",
        "btnTurnOFFPowerValues", "btnCompute_EOC", "btnShow_ISC", "ckEnable_Comments"};
    EXPECT_EQ(visibleControls(), expected);
    EXPECT_EQ(checkedButton(), "");
    EXPECT_FALSE(f->ckEnable_Comments->Checked);
}

TEST_F(WindowTest, ValueBoxesStartEmptyGreyAndInputsSilverReadOnly) {
    for (TEdit* box : {f->nmeSource, f->nmeR1, f->nmeR2, f->nmeR3, f->nmeR4, f->nmeR5, f->nmeR6,
                       f->nmeR7, f->nmeR8, f->nmeRL}) {
        EXPECT_EQ(text(box), "") << box->Name();
        // `Base` is the palette role behind the text of an edit box; the button further down is
        // checked by `Window`, the role of a general background.
        EXPECT_EQ(widgetOf(box)->palette().color(QPalette::Base), qcolor(clGray));
        EXPECT_TRUE(box->ReadOnly);
    }
    // These are compared as text and not as numbers, so "18.0" and "22" must each keep their own
    // form. The points rely on the fixture setting "." before it makes the window.
    const std::vector<std::pair<TEdit*, std::string>> inputs = {
        {f->sVolts, "18.0"}, {f->sR1, "12.0"}, {f->sR2, "9.1"}, {f->sR3, "5.1"}, {f->sR4, "22"},
        {f->sR5, "6.8"},     {f->sR6, "18.0"}, {f->sR7, "8.2"}, {f->sR8, "4.7"}, {f->sRL, "3.9"}};
    for (const auto& [box, expected] : inputs) {
        EXPECT_EQ(text(box), expected);
        EXPECT_EQ(widgetOf(box)->palette().color(QPalette::Base), qcolor(clSilver));
        EXPECT_TRUE(box->ReadOnly);
    }
    EXPECT_EQ(widgetOf(f->btnTransfer)->palette().color(QPalette::Window), qcolor(clLime));
}

// No selector is chosen first, so the box is still read-only. `type` sends Ctrl+A and Delete
// before the digits, so the test also shows that the old value cannot be erased.
TEST_F(WindowTest, TypingIntoAReadOnlyInputChangesNothing) {
    type(f->sR1, "99");
    EXPECT_EQ(text(f->sR1), "12.0");
}

TEST_F(WindowTest, TabWalksTheVisibleControlsInDesignOrder) {
    // Without an active window `QApplication::focusWidget()` can be null, and the walk below would
    // dereference it.
    QApplication::setActiveWindow(windowOf(f));
    ASSERT_TRUE(QTest::qWaitForWindowActive(windowOf(f)));
    widgetOf(f->nmeSource)->setFocus();
    // The list has 44 entries, with "nmeSource" at both ends: 43 Tab presses visit 43 different
    // controls and come back to the start. The order does not follow the names, for "btnR2"
    // precedes "btnR1" and "nmeR3" comes after "nmeEXIT".
    const std::vector<std::string> expected = {"nmeSource",
                                               "nmeR1",
                                               "nmeR6",
                                               "nmeR4",
                                               "nmeR2",
                                               "nmeR7",
                                               "nmeR5",
                                               "nmeR8",
                                               "nmeRL",
                                               "sVolts",
                                               "sR1",
                                               "sR2",
                                               "sR3",
                                               "sR4",
                                               "sRL",
                                               "sR5",
                                               "sR6",
                                               "sR7",
                                               "sR8",
                                               "btnSource",
                                               "btnR2",
                                               "btnR1",
                                               "btnR3",
                                               "btnR4",
                                               "btnR5",
                                               "btnR6",
                                               "btnR7",
                                               "btnR8",
                                               "btnRL",
                                               "btnTransfer",
                                               "btnCompute_EOC",
                                               "nmeEXIT",
                                               "nmeR3",
                                               "btnTurnONReqs",
                                               "btnTurnOFFReqs",
                                               "btnComputeALL",
                                               "btnComputeALLtoRT",
                                               "ckEnable_Comments",
                                               "btnShow_ISC",
                                               "btnExpandALLtoRL",
                                               "btnShow_Power_Values",
                                               "btnTurnOFFPowerValues",
                                               "btnRestore_Originals",
                                               "nmeSource"};
    // The starting control is recorded before any key, which is why the loop counts from 1.
    std::vector<std::string> walk = {QApplication::focusWidget()->objectName().toStdString()};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        // Each Tab goes to whichever widget holds the focus by then, since the previous press has
        // moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ(walk, expected);
}

TEST_F(WindowTest, AllOptionButtonsFormOneGroup) {
    ASSERT_EQ(f->radioButtons().size(), 38u);
    for (TRadioButton* button : f->radioButtons()) {
        // Qt by default makes radio buttons exclusive among those with the same parent, so one
        // placed inside another container could stay checked beside the rest.
        EXPECT_EQ(widgetOf(button)->parentWidget(), windowOf(f));
    }
    // These two are not among the controls visible at start, and `click` insists on a visible one,
    // so they are checked through the property. The click below then covers the user's way into
    // the same group.
    f->btnBuffer1->Checked = true;
    f->btnBuffer2->Checked = true;
    EXPECT_EQ(checkedButton(), "btnBuffer2");
    click(f->btnTurnONReqs);
    EXPECT_EQ(checkedButton(), "btnTurnONReqs");
}

TEST_F(WindowTest, ExitEndsAtOnce) {
    click(f->nmeEXIT);
    // The window is read after it has closed, so closing must hide it without destroying it while
    // the test runs.
    EXPECT_FALSE(windowOf(f)->isVisible());
    EXPECT_TRUE(errors.empty());
}

TEST_F(WindowTest, AltF4EndsAtOnceEvenWhileTyping) {
    f->btnR1->Checked = true;
    type(f->sR1, "5");
    // The key goes to the edit box being typed in, not to the window, and as a simulated event it
    // bypasses the desktop's own Alt+F4 handling. The program has to act on it itself, wherever
    // the focus is.
    QTest::keyClick(widgetOf(f->sR1), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(windowOf(f)->isVisible());
}
