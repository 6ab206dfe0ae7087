// Entering values and reducing the ladder step by step, as a student does it.

#include "tests/window/window_fixture.h"

#include <QLineEdit>
#include <QStatusBar>

using namespace vcl;

namespace {

// Takes typed source and resistor texts into the circuit and folds the ladder, one equivalent at a
// time from the load end, down to a total resistance and a source current. A transfer parses the
// entry boxes, fills the drawing, locks the boxes and offers the first reduction; each finished
// step offers the next. Selecting a value reverses this: it unlocks that box and clears the
// computations, so a new transfer has to follow. The cases check texts, colours, visibility and
// stored numbers together, and use bad text, a comma separator and zero resistances to show what
// is already done when a step fails.
class Reduction : public WindowTest {};

} // namespace

TEST_F(Reduction, FactoryValuesWalkThroughTransferAndTheFiveSteps) {
    click(f->btnTransfer);
    // Exact equality holds because parsing "9.1" and the literal 9.1 give the same nearest double.
    EXPECT_EQ(f->circuit.R2, 9.1);
    EXPECT_EQ(text(f->nmeSource), "18 V");
    EXPECT_EQ(text(f->nmeR1), "12 K");
    EXPECT_EQ(text(f->nmeR2), "9.1 K");
    EXPECT_EQ(text(f->nmeRL), "3.9 K");
    // Yellow marks a resistor in the drawing; lime marks an entry box that has been transferred
    // and locked.
    EXPECT_EQ(colour(f->nmeR5), qcolor(clYellow));
    EXPECT_EQ(colour(f->sR8), qcolor(clLime));
    EXPECT_TRUE(f->sR8->ReadOnly);
    EXPECT_TRUE(shown(f->btnCompute_Req1));
    EXPECT_EQ(checkedButton(), "btnTransfer");

    click(f->btnCompute_Req1);
    // R3, RL and R8 in series: 5.1 + 3.9 + 4.7 = 13.7 K. The boxes it replaces disappear from the
    // drawing.
    EXPECT_EQ(text(f->nmeReq1), "13.7 K");
    EXPECT_EQ(colour(f->nmeReq1), qcolor(clLime));
    EXPECT_FALSE(shown(f->nmeR3) || shown(f->nmeRL) || shown(f->nmeR8) || shown(f->lblRL));
    EXPECT_TRUE(shown(f->btnCompute_Req1));
    // A finished step stays visible but cannot be clicked, so the row of buttons shows the
    // progress.
    EXPECT_FALSE(widgetOf(f->btnCompute_Req1)->isEnabled());
    // The load's second field is already filled here, before any equivalent-circuit step has been
    // clicked.
    EXPECT_EQ(f->circuit.RL2, 3.9);

    click(f->btnCompute_Req2);
    // Req1 in parallel with R5: 13.7 x 6.8 / 20.5 = 4.544 K.
    EXPECT_EQ(text(f->nmeReq2), "4.544 K");
    EXPECT_FALSE(shown(f->nmeReq1) || shown(f->nmeR5));

    click(f->btnCompute_Req3);
    // In series again: 9.1 + 4.544 + 8.2 = 21.844 K.
    EXPECT_EQ(text(f->nmeReq3), "21.844 K");
    EXPECT_FALSE(shown(f->nmeReq2) || shown(f->nmeR2) || shown(f->nmeR7));

    click(f->btnCompute_Req4);
    // In parallel with R4: 21.844 x 22 / 43.844 = 10.961 K.
    EXPECT_EQ(text(f->nmeReq4), "10.961 K");
    EXPECT_FALSE(shown(f->nmeReq3) || shown(f->nmeR4));

    click(f->btnCompute_RT);
    // 12 + 10.961 + 18 = 40.961 K, and 18 V over that gives .439 ma.
    EXPECT_EQ(text(f->nmeRT), "40.961 K");
    EXPECT_EQ(text(f->nmeSourceCurrent), ".439 ma");
    // Two fields hold the same current and must agree to the last bit.
    EXPECT_EQ(f->circuit.IT, f->circuit.SourceCurrent);
    EXPECT_TRUE(shown(f->nmeSourceCurrent) && shown(f->btnExpand_RT));
    EXPECT_FALSE(shown(f->lblSourceCurrent)) << "its unit label stays hidden";
    // Everything folded into RT must be gone, the intermediate equivalents included, leaving the
    // source and RT.
    for (TEdit* box : {f->nmeR1, f->nmeR2, f->nmeR3, f->nmeR4, f->nmeR5, f->nmeR6, f->nmeR7,
                       f->nmeR8, f->nmeRL, f->nmeReq1, f->nmeReq2, f->nmeReq3, f->nmeReq4}) {
        EXPECT_FALSE(shown(box)) << box->Name();
    }
    EXPECT_TRUE(shown(f->nmeSource) && shown(f->nmeRT));
    EXPECT_EQ(checkedButton(), "btnCompute_RT");
    for (TRadioButton* step : {f->btnCompute_Req1, f->btnCompute_Req2, f->btnCompute_Req3,
                               f->btnCompute_Req4, f->btnCompute_RT}) {
        EXPECT_TRUE(shown(step));
        EXPECT_FALSE(widgetOf(step)->isEnabled());
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Reduction, SelectorUnlocksOneBoxAndTheNewValueTransfers) {
    click(f->btnTransfer);
    click(f->btnCompute_Req1);
    // The selector comes first because the transfer made the box read-only. Its click also clears
    // the reduction begun above.
    enter(f->btnR1, f->sR1, "10");
    EXPECT_EQ(colour(f->sR1), qcolor(clSilver));
    EXPECT_FALSE(f->sR1->ReadOnly);
    EXPECT_TRUE(f->sR2->ReadOnly);
    EXPECT_EQ(colour(f->sR2), qcolor(clLime)) << "the other boxes keep their colour";
    EXPECT_EQ(checkedButton(), "btnClearALLComputations");
    EXPECT_FALSE(shown(f->btnCompute_Req1)) << "the drawing was cleared";
    EXPECT_TRUE(f->ckEnable_Comments->Checked);
    EXPECT_TRUE(shown(f->nmeBuffer1) && shown(f->nmeBuffer2));
    EXPECT_EQ(text(f->nmeBuffer1), "Changing R1");
    EXPECT_EQ(text(f->nmeBuffer2), "Press \"Transfer Source Values\" after Change");

    enter(f->btnRL, f->sRL, "2");
    EXPECT_EQ(text(f->nmeBuffer1), "Changing RL");
    // Selections add up: several values can be changed before one transfer takes them all.
    EXPECT_FALSE(f->sR1->ReadOnly) << "an earlier selection stays unlocked";

    click(f->btnTransfer);
    EXPECT_EQ(f->circuit.R1, 10);
    EXPECT_EQ(text(f->nmeR1), "10 K");
    EXPECT_EQ(text(f->nmeRL), "2 K");
    EXPECT_TRUE(f->sR1->ReadOnly && f->sRL->ReadOnly);
    // The step was disabled when it ran above. It has to be usable again, or the changed values
    // could not be reduced.
    EXPECT_TRUE(shown(f->btnCompute_Req1) && widgetOf(f->btnCompute_Req1)->isEnabled());

    // The selector had switched the comments on, so this first click switches them off.
    click(f->ckEnable_Comments);
    EXPECT_FALSE(shown(f->nmeBuffer1) || shown(f->nmeBuffer2));
    click(f->ckEnable_Comments);
    EXPECT_EQ(text(f->nmeBuffer1), "Changing RL") << "hiding keeps the prompts";
}

TEST_F(Reduction, RestoreUnderACommaSeparatorGivesTextsThatTransfer) {
    model::setDecimalSeparator(",");
    click(f->btnTransfer);
    // The factory texts use a point, so under a comma the very first row fails and the source
    // keeps its 0.
    EXPECT_EQ(errors, std::vector<std::string>{"'18.0' is not a valid floating point value."});
    EXPECT_EQ(f->circuit.Source, 0) << "nothing stored";

    click(f->btnRestore_Originals);
    // Restoring writes numbers formatted with the current separator instead of the factory texts,
    // so "18.0" becomes "18" and "9.1" becomes "9,1". It also stores the values directly, but
    // leaves the drawing alone.
    EXPECT_EQ(text(f->sVolts), "18");
    EXPECT_EQ(text(f->sR2), "9,1");
    EXPECT_EQ(colour(f->sR2), qcolor(clGray));
    EXPECT_EQ(f->circuit.R2, 9.1);
    EXPECT_EQ(text(f->nmeR2), "") << "restoring does not transfer";

    // Runs although the transfer button was clicked before, because the restore came in between.
    // The error count stays at the one from the first attempt.
    click(f->btnTransfer);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(text(f->nmeR2), "9,1 K");
    click(f->btnCompute_Req1);
    click(f->btnCompute_Req2);
    EXPECT_EQ(text(f->nmeReq2), "4,544 K");
}

TEST_F(Reduction, ParseFailureStopsAtTheBoxAndLeavesItEditable) {
    enter(f->btnR3, f->sR3, " 5.1 K ");
    click(f->btnTransfer);
    // The message quotes the text as typed, surrounding blanks included.
    EXPECT_EQ(errors, std::vector<std::string>{"' 5.1 K ' is not a valid floating point value."});
    EXPECT_EQ(errorTitles, std::vector<std::string>{"window_tests"});
    // Rows are stored one by one as they parse, so a failure leaves a mix: Source and R2 are new,
    // R3 and R4 still hold their initial 0. The drawing is written only once the rows have parsed,
    // hence the empty box below.
    EXPECT_EQ(f->circuit.Source, 18);
    EXPECT_EQ(f->circuit.R2, 9.1);
    EXPECT_EQ(f->circuit.R3, 0) << "the failing row keeps its value";
    EXPECT_EQ(f->circuit.R4, 0);
    EXPECT_EQ(text(f->nmeSource), "") << "nothing shown";
    EXPECT_EQ(colour(f->sVolts), qcolor(clSilver));
    EXPECT_FALSE(f->sR3->ReadOnly);
    EXPECT_FALSE(shown(f->btnCompute_Req1));
    EXPECT_EQ(checkedButton(), "btnTransfer");

    click(f->btnTransfer);
    EXPECT_EQ(errors.size(), 1u) << "the checked button runs nothing";

    type(f->sR3, "5.1");
    // Needed to move the check away from btnTransfer, since a checked button ignores the next
    // click. The text was already corrected by the line above.
    click(f->btnR3);
    click(f->btnTransfer);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(text(f->nmeR3), "5.1 K");
    EXPECT_TRUE(f->sR3->ReadOnly);
}

// After a text that does not parse, the keyboard is in the box at fault with
// its text selected, so the correction types over it; the status bar names
// the box; its selector hands the keyboard over again however often it is
// clicked; and a good transfer clears the note.
TEST_F(Reduction, AnInputErrorHandsTheKeyboardToTheBoxAtFault) {
    // Keyboard focus is only reported for a widget in the active window.
    activate();
    auto status = [this] {
        return static_cast<QStatusBar*>(widgetOf(f->StatusBar1))->currentMessage().toStdString();
    };
    auto selected = [](TEdit* box) {
        return static_cast<QLineEdit*>(widgetOf(box))->selectedText().toStdString();
    };
    enter(f->btnR2, f->sR2, "9,1");
    click(f->btnTransfer);
    ASSERT_EQ(errors, std::vector<std::string>{"'9,1' is not a valid floating point value."});
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(f->sR2));
    EXPECT_EQ(selected(f->sR2), "9,1");
    EXPECT_EQ(status(), "Check R2 input");

    // Focus is moved away first, otherwise the next checks would pass even if the selector did
    // nothing.
    widgetOf(f->btnTransfer)->setFocus();
    click(f->btnR2); // the selector again, its box already open
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(f->sR2));
    EXPECT_EQ(selected(f->sR2), "9,1");
    // The keys go to the widget directly, without clearing it. The result is "9.1" only because
    // the old text is selected and gets overwritten.
    QTest::keyClicks(widgetOf(f->sR2), "9.1");
    click(f->btnTransfer);
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_EQ(text(f->nmeR2), "9.1 K");
    EXPECT_EQ(status(), "") << "the note outlived the correction";
}

TEST_F(Reduction, ZeroResistancesFaultWhereTheEquationsDivide) {
    // R3, RL, R8 and R5 all zero: the transfer stops at R(eq2) with 0/0.
    for (auto [selector, box] : {std::pair{f->btnR3, f->sR3},
                                 {f->btnRL, f->sRL},
                                 {f->btnR8, f->sR8},
                                 {f->btnR5, f->sR5}}) {
        enter(selector, box, "0");
    }
    click(f->btnTransfer);
    // Req1 is 0 + 0 + 0, so Req2 becomes 0 x 0 / (0 + 0), an invalid operation and not a division
    // by zero.
    EXPECT_EQ(errors, std::vector<std::string>{"Invalid floating point operation."});
    // An entered zero appears as "0 K", while a computed zero appears as " K".
    EXPECT_EQ(text(f->nmeR5), "0 K") << "the inputs were shown";
    EXPECT_EQ(colour(f->nmeR5), qcolor(clYellow));
    EXPECT_FALSE(shown(f->btnCompute_Req1));
    // Locking comes after the calculation, so the values that caused the fault can be edited at
    // once.
    EXPECT_FALSE(f->sR5->ReadOnly) << "no box was locked";
}

TEST_F(Reduction, ComputeRTShowsAZeroRTAndThenFaults) {
    struct Case {
        const char* source;
        const char* message;
    };
    // RT is 0 both times and only the numerator differs: 18/0 is a division by zero, 0/0 is
    // invalid.
    for (const Case& c : {Case{"18", "Floating point division by zero."},
                          Case{"0", "Invalid floating point operation."}}) {
        SCOPED_TRACE(c.source);
        errors.clear();
        // In the second pass this selector click also clears what the first pass left in the
        // drawing, so both passes start from offered, enabled steps.
        enter(f->btnSource, f->sVolts, c.source);
        for (auto [selector, box] :
             {std::pair{f->btnR1, f->sR1}, {f->btnR4, f->sR4}, {f->btnR6, f->sR6}}) {
            enter(selector, box, "0");
        }
        clickAll({f->btnTransfer, f->btnCompute_Req1, f->btnCompute_Req2, f->btnCompute_Req3,
                  f->btnCompute_Req4, f->btnCompute_RT});
        EXPECT_EQ(errors, std::vector<std::string>{c.message});
        // RT is written, shown and the resistors hidden before the current is calculated, so that
        // much survives the fault. What follows the division does not happen: no current, no
        // expansion button, and the step stays enabled.
        EXPECT_EQ(text(f->nmeRT), " K");
        EXPECT_TRUE(shown(f->nmeRT));
        EXPECT_FALSE(shown(f->nmeR1));
        EXPECT_FALSE(shown(f->btnExpand_RT));
        EXPECT_FALSE(shown(f->nmeSourceCurrent));
        EXPECT_EQ(text(f->nmeSourceCurrent), "");
        EXPECT_TRUE(widgetOf(f->btnCompute_RT)->isEnabled());
        EXPECT_EQ(checkedButton(), "btnCompute_RT");
    }
}

TEST_F(Reduction, ClearAllAfterAReductionResetsTheSteps) {
    clickAll({f->btnTransfer, f->btnCompute_Req1, f->btnCompute_Req2, f->btnCompute_Req3,
              f->btnCompute_Req4, f->btnCompute_RT});
    click(f->btnR2); // selecting a value clears the computations
    for (TRadioButton* step : {f->btnCompute_Req1, f->btnCompute_Req2, f->btnCompute_Req3,
                               f->btnCompute_Req4, f->btnCompute_RT, f->btnExpand_RT}) {
        EXPECT_FALSE(shown(step));
        EXPECT_TRUE(step->Enabled);
    }
    EXPECT_FALSE(shown(f->nmeRT) || shown(f->nmeSourceCurrent));
    // Clearing hides results but does not undo the hiding done by the reduction; the next transfer
    // starts the drawing afresh.
    EXPECT_FALSE(shown(f->nmeR1)) << "value boxes the reduction hid stay hidden";
    EXPECT_TRUE(shown(f->nmeSource));
    EXPECT_EQ(text(f->nmeRT), "40.961 K") << "texts stay";

    click(f->btnTransfer);
    EXPECT_TRUE(shown(f->btnCompute_Req1) && widgetOf(f->btnCompute_Req1)->isEnabled());
    click(f->btnCompute_Req1);
    EXPECT_EQ(text(f->nmeReq1), "13.7 K");
}

TEST_F(Reduction, ReqTogglesShowAndHideTheEquivalentsTogether) {
    // The list variable keeps its underlying array alive for the whole test, so it can be walked
    // several times.
    const std::initializer_list<TControl*> equivalents = {
        f->nmeReq1,  f->lblReq1,  f->nmeEReq1, f->nmeIReq1, f->nmeReq2,  f->lblReq2,
        f->nmeEReq2, f->nmeIReq2, f->nmeReq3,  f->lblReq3,  f->nmeEReq3, f->nmeIReq3,
        f->nmeReq4,  f->lblReq4,  f->nmeEReq4, f->nmeIReq4, f->nmeRT,    f->lblRT};
    click(f->btnTurnONReqs);
    for (TControl* control : equivalents) {
        EXPECT_TRUE(shown(control)) << control->Name();
    }
    // The toggle controls visibility alone, so before any computation the boxes come up empty.
    EXPECT_EQ(text(f->nmeReq3), "");
    EXPECT_FALSE(shown(f->nmePReq1));
    click(f->btnTurnOFFReqs);
    for (TControl* control : equivalents) {
        EXPECT_FALSE(shown(control)) << control->Name();
    }

    clickAll({f->btnTransfer, f->btnCompute_Req1, f->btnCompute_Req2, f->btnCompute_Req3,
              f->btnCompute_Req4, f->btnCompute_RT, f->btnTurnONReqs});
    // The reduction had hidden these on the way to RT. The toggle brings them back with the text
    // and colour they were given.
    EXPECT_TRUE(shown(f->nmeReq1) && shown(f->nmeReq2));
    EXPECT_EQ(colour(f->nmeReq2), qcolor(clLime));
    EXPECT_EQ(text(f->nmeReq2), "4.544 K");
}
