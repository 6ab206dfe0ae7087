// Expanding the reduced ladder back to every resistor's voltage, current and
// power, step by step and in one go, and the power display.

#include "tests/window/window_fixture.h"

#include <cstring>
#include <map>

using namespace vcl;

namespace {

// Drives the form's buttons to turn a reduced ladder back into element voltages, currents and
// powers, then reads the results from edit boxes and from the circuit values behind them. The
// cases share a fixture that brings the ladder down to one total resistance, collects box texts
// and names the controls of the power display. Expansion needs the reduction's results and runs
// from the source towards the load. The same results are reached by single steps and by one-shot
// buttons, and the cases compare what each way shows, hides or leaves empty. Failures are provoked
// with bad text and zero resistances to pin down where a run stops.
class Expansion : public WindowTest {
protected:
    // Clicks the transfer and then the five reductions from the load end towards the source. The
    // order matters because each reduction uses the equivalent found before it. Afterwards only
    // the source and RT carry values in the drawing, which is the state btnExpand_RT starts from.
    void reduce() {
        clickAll({f->btnTransfer, f->btnCompute_Req1, f->btnCompute_Req2, f->btnCompute_Req3,
                  f->btnCompute_Req4, f->btnCompute_RT});
    }
    // Visibility is not checked, so texts in hidden boxes count too. The cast skips labels and
    // buttons, and keying by name lets two snapshots be compared with one ==.
    std::map<std::string, std::string> allTexts() const {
        std::map<std::string, std::string> texts;
        for (const auto& control : f->controls()) {
            if (auto* box = dynamic_cast<TEdit*>(control.get())) {
                texts[box->Name()] = box->Text;
            }
        }
        return texts;
    }
    // The powers of the equivalents (nmePReq1 to nmePReq4) are left out because the power display
    // does not show them. The list is built from f on each call, so a loop that restarts the
    // window must ask for it again.
    std::vector<TControl*> powerGroup() const {
        return {f->nmePR1, f->nmePR2, f->nmePR3, f->nmePR4, f->nmePR5, f->nmePR6, f->nmePR7,
                f->nmePR8, f->nmePRT, f->nmeRT,  f->lblPRT, f->lblRT,  f->nmePRL};
    }
};

} // namespace

TEST_F(Expansion, FactoryValuesExpandStepByStepToTheLoad) {
    reduce();
    // A reference, not a copy, so v follows the circuit through the clicks below.
    const model::CircuitValues& v = f->circuit;

    click(f->btnExpand_RT);
    // K times ma gives V, and ma times V gives mw: 18 V / 40.961 K = .4394 ma, times 12 K = 5.273
    // V, times .4394 ma = 2.317 mw. Texts round to three decimals and drop a leading zero.
    EXPECT_EQ(text(f->nmeER1), "5.273 V");
    EXPECT_EQ(text(f->nmeIR1), ".439 ma");
    EXPECT_EQ(text(f->nmePR1), "2.317 mw");
    EXPECT_EQ(text(f->nmeER6), "7.91 V");
    EXPECT_EQ(text(f->nmePR6), "3.476 mw");
    EXPECT_EQ(text(f->nmeEReq4), "4.817 V");
    EXPECT_TRUE(shown(f->nmeR1) && shown(f->nmeER6) && shown(f->nmeReq4) && shown(f->lblReq4));
    // EXPECT_FALSE over an "or" demands that both are hidden. The power is already computed and
    // written at this point, but its box stays out of sight.
    EXPECT_FALSE(shown(f->nmeRT) || shown(f->nmePR1));
    EXPECT_EQ(text(f->nmeR1), "12 K") << "brought back with the text it had";
    EXPECT_FALSE(widgetOf(f->btnExpand_RT)->isEnabled());
    // Half a unit in the sixth decimal, so this checks the unrounded value far more closely than
    // the three-decimal text does.
    EXPECT_NEAR(v.PR1, 2.317320, 5e-7);
    EXPECT_NEAR(v.PReq4, 2.116671, 5e-7);

    click(f->btnSeparate_Req3_from_R4);
    EXPECT_EQ(text(f->nmeER4), "4.817 V");
    EXPECT_EQ(text(f->nmeIR4), ".219 ma");
    EXPECT_EQ(text(f->nmePR4), "1.055 mw");
    EXPECT_EQ(text(f->nmeIReq3), ".221 ma");
    EXPECT_TRUE(shown(f->nmeReq3) && shown(f->nmeR4) && shown(f->nmeIR4));
    EXPECT_FALSE(shown(f->nmeReq4));
    // R4 and Req3 are in parallel across 4.817 V, so their currents (.219 and .2205 ma) must add
    // up to the .4394 ma that entered Req4. Only rounding error is allowed.
    EXPECT_NEAR(v.IR4 + v.IReq3, v.IReq4, 1e-15);
    EXPECT_NEAR(v.PReq3, 1.062092, 5e-7);

    click(f->btnExpand_Req3);
    EXPECT_EQ(text(f->nmeR2), "9.1 K");
    EXPECT_EQ(text(f->nmeER2), "2.007 V");
    EXPECT_EQ(text(f->nmePR2), ".442 mw");
    EXPECT_EQ(text(f->nmeReq2), "4.544 K");
    EXPECT_EQ(text(f->nmeEReq2), "1.002 V");
    EXPECT_EQ(text(f->nmeER7), "1.808 V");
    EXPECT_EQ(text(f->nmePR7), ".399 mw");
    EXPECT_FALSE(shown(f->nmeReq3));
    // Series parts share the voltage: 2.007 + 1.002 + 1.808 = 4.817 V.
    EXPECT_NEAR(v.ER2 + v.EReq2 + v.ER7, v.EReq3, 1e-14);

    click(f->btnSeparate_Req1_from_R5);
    EXPECT_EQ(text(f->nmeER5), "1.002 V");
    EXPECT_EQ(text(f->nmeIR5), ".147 ma");
    EXPECT_EQ(text(f->nmePR5), ".148 mw");
    EXPECT_EQ(text(f->nmeIReq1), ".073 ma");
    EXPECT_TRUE(shown(f->nmeR5) && shown(f->nmeReq1));
    EXPECT_FALSE(shown(f->nmeReq2));
    // The same split one level further in: 1.002 V across 6.8 K gives .147 ma and across 13.7 K
    // gives .073 ma.
    EXPECT_NEAR(v.IR5 + v.IReq1, v.IReq2, 1e-15);
    EXPECT_NEAR(v.PReq1, 0.073291, 5e-7);

    click(f->btnExpand_Req1);
    EXPECT_EQ(text(f->nmeER3), ".373 V");
    EXPECT_EQ(text(f->nmeIR3), ".073 ma");
    EXPECT_EQ(text(f->nmePR3), ".027 mw");
    EXPECT_EQ(text(f->nmeERL), ".285 V");
    EXPECT_EQ(text(f->nmeIRL), ".073 ma");
    // This box has no space before its unit, unlike the other powers. The text is compared
    // exactly, so the difference matters here and wherever nmePRL is read.
    EXPECT_EQ(text(f->nmePRL), ".021mw");
    EXPECT_EQ(text(f->nmeER8), ".344 V");
    EXPECT_EQ(text(f->nmePR8), ".025 mw");
    // With the last step done there is nothing left to expand, so the one-shot expansion button
    // goes as well.
    EXPECT_FALSE(shown(f->nmeReq1) || shown(f->btnExpandALLtoRL));
    EXPECT_TRUE(shown(f->nmeRL) && shown(f->nmeER3) && shown(f->nmeIR8));
    EXPECT_NEAR(v.ERL, 0.285253, 5e-7);
    EXPECT_NEAR(v.PRL, 0.020864, 5e-7);
    EXPECT_TRUE(errors.empty());
}

// The laws the expanded ladder must obey, within rounding.
TEST_F(Expansion, ExpandedLadderObeysKirchhoffsLaws) {
    // The one-shot action is used because the total power PRT is needed below, and the
    // step-by-step way leaves its box empty.
    click(f->btnComputeALL);
    const model::CircuitValues& v = f->circuit;
    const double eps = 1e-13;
    // With the rounded figures: 5.273 + 4.817 + 7.91 = 18 V. The next two lines repeat the check
    // for the loops nested inside R4 and R5.
    EXPECT_NEAR(v.ER1 + v.ER4 + v.ER6, v.Source, eps);
    EXPECT_NEAR(v.ER2 + v.ER5 + v.ER7, v.ER4, eps);
    EXPECT_NEAR(v.ER3 + v.ERL + v.ER8, v.ER5, eps);
    EXPECT_NEAR(v.IR4 + v.IR2, v.IR1, eps);
    EXPECT_NEAR(v.IR5 + v.IRL, v.IR2, eps);
    EXPECT_NEAR(v.IR6, v.IR1, eps);
    EXPECT_NEAR(v.IR3, v.IRL, eps);
    // Nine resistors, with no equivalents among them: counting a Req too would count the power of
    // its parts twice.
    const double powers = v.PR1 + v.PR2 + v.PR3 + v.PR4 + v.PR5 + v.PR6 + v.PR7 + v.PR8 + v.PRL;
    EXPECT_NEAR(powers, v.PRT, eps);
    EXPECT_NEAR(v.PRT, 7.909971, 5e-7);
    EXPECT_EQ(text(f->nmePRT), "7.91 mw");
}

TEST_F(Expansion, ComputeAllValuesRunsEveryStepAndRepeatsTheSame) {
    click(f->btnComputeALL);
    // The check has moved on from btnComputeALL to the last step it ran. That lets the second
    // click below run again, since clicking a button that is already checked runs nothing.
    EXPECT_EQ(checkedButton(), "btnExpand_Req1");
    for (TRadioButton* step :
         {f->btnCompute_Req1, f->btnCompute_Req2, f->btnCompute_Req3, f->btnCompute_Req4,
          f->btnCompute_RT, f->btnExpand_RT, f->btnSeparate_Req3_from_R4, f->btnExpand_Req3,
          f->btnSeparate_Req1_from_R5, f->btnExpand_Req1}) {
        EXPECT_TRUE(shown(step)) << step->Name();
        EXPECT_FALSE(widgetOf(step)->isEnabled()) << step->Name();
    }
    EXPECT_TRUE(shown(f->btnClearALLComputations));
    EXPECT_FALSE(shown(f->btnComputeALLtoRT) || shown(f->btnExpandALLtoRL));
    EXPECT_FALSE(shown(f->nmePRT) || shown(f->nmePR1)) << "powers wait for the power display";
    // Taken by value before the second run, so that run cannot alter what it is compared with.
    const auto first = allTexts();

    click(f->btnComputeALL);
    EXPECT_EQ(allTexts(), first);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Expansion, ComputeAllStopsAtTheFirstFailingStep) {
    enter(f->btnR5, f->sR5, "6.8.");
    click(f->btnComputeALL);
    EXPECT_EQ(errors, std::vector<std::string>{"'6.8.' is not a valid floating point value."});
    // The check stays on the step that failed, which shows how far the run got.
    EXPECT_EQ(checkedButton(), "btnTransfer");
    EXPECT_FALSE(shown(f->btnCompute_Req1) || shown(f->nmeReq1));

    // Messages pile up in errors, so the first failure must be removed before the second is
    // compared.
    errors.clear();
    // No selector click is needed: the failed transfer did not lock the box again.
    type(f->sR5, "6.8");
    // With R4 at 0 the parallel pair Req4 is 0, and with R1 and R6 at 0 so is RT. The run
    // therefore gets through the transfer and four reductions and fails at 18 / 0.
    for (auto [selector, box] :
         {std::pair{f->btnR1, f->sR1}, {f->btnR4, f->sR4}, {f->btnR6, f->sR6}}) {
        enter(selector, box, "0");
    }
    f->btnClearALLComputations->Checked = false; // left checked by the selectors, hidden
    click(f->btnComputeALL);
    EXPECT_EQ(errors, std::vector<std::string>{"Floating point division by zero."});
    EXPECT_EQ(checkedButton(), "btnCompute_RT");
    EXPECT_TRUE(widgetOf(f->btnCompute_RT)->isEnabled());
    EXPECT_FALSE(shown(f->btnExpand_RT));
    EXPECT_EQ(text(f->nmePRT), "");
    // The swap of one-shot buttons belongs to a completed run, so after a failure the old button
    // must still be offered.
    EXPECT_FALSE(shown(f->btnClearALLComputations));
    EXPECT_TRUE(shown(f->btnComputeALLtoRT));
}

TEST_F(Expansion, ExpandAllBeforeAnyTransferFailsOnZeroOverZero) {
    click(f->btnExpandALLtoRL);
    // Without a transfer both voltage and resistance are 0. Multiplying them in the first step is
    // harmless, while the division for the branch current in the second is 0/0.
    EXPECT_EQ(errors, std::vector<std::string>{"Invalid floating point operation."});
    EXPECT_EQ(checkedButton(), "btnSeparate_Req3_from_R4");
    EXPECT_TRUE(shown(f->btnExpandALLtoRL));
    EXPECT_FALSE(shown(f->btnClearALLComputations));
    // A computed zero prints no digits at all, only the unit, whereas a box that was not written
    // stays empty.
    EXPECT_EQ(text(f->nmeER1), " V") << "Expand RT ran with zeros";
    EXPECT_EQ(text(f->nmeER4), "") << "Separate Req3 from R4 wrote nothing";
    EXPECT_TRUE(shown(f->nmeR4) && shown(f->nmeIR4)) << "its boxes were already shown";
}

TEST_F(Expansion, ExpandAllAfterATransferAloneShowsZeros) {
    click(f->btnTransfer);
    // The transfer leaves usable resistances, but the source current is still 0 because the RT
    // step has not run. The divisions are then 0 over a non-zero value, so zeros spread to the
    // load without an error.
    click(f->btnExpandALLtoRL);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(text(f->nmeIR1), " ma");
    EXPECT_EQ(text(f->nmeERL), " V");
    EXPECT_EQ(text(f->nmePRL), "mw");
    EXPECT_EQ(text(f->nmePR8), " mw");
    EXPECT_EQ(checkedButton(), "btnExpand_Req1");
    EXPECT_FALSE(shown(f->btnExpandALLtoRL));
    EXPECT_TRUE(shown(f->btnClearALLComputations));

    click(f->btnExpand_Req1);
    EXPECT_TRUE(errors.empty()) << "checked and disabled: nothing runs";
}

TEST_F(Expansion, PowerDisplayShowsAndHidesTheGroup) {
    click(f->btnShow_Power_Values);
    EXPECT_TRUE(shown(f->nmePRT));
    EXPECT_EQ(text(f->nmePRT), "") << "nothing computed yet";
    // Switched off again so that the later click on the show button is a real change of state.
    click(f->btnTurnOFFPowerValues);

    click(f->btnComputeALL);
    click(f->btnShow_Power_Values);
    for (TControl* control : powerGroup()) {
        EXPECT_TRUE(shown(control)) << control->Name();
    }
    EXPECT_EQ(text(f->nmePR4), "1.055 mw");
    EXPECT_EQ(text(f->nmePRT), "7.91 mw");
    EXPECT_EQ(text(f->nmeRT), "40.961 K");
    EXPECT_FALSE(shown(f->nmePReq1) || shown(f->nmePReq4));

    click(f->btnTurnOFFPowerValues);
    for (TControl* control : powerGroup()) {
        EXPECT_FALSE(shown(control)) << control->Name();
    }
}

// The power display after each way through the ladder: every resistor's power
// and RT either way, the total power only where "Compute ALL Values" computed
// it; the other ways leave its box empty.
TEST_F(Expansion, PowerDisplayHasTheTotalOnlyAfterComputeAllValues) {
    using Step = TRadioButton* TForm2::*;
    struct Case {
        const char* path;
        std::vector<Step> steps;
        // An empty string means the path does not write the total power.
        const char* total;
    };
    const Case cases[] = {
        {"step by step",
         {&TForm2::btnTransfer, &TForm2::btnCompute_Req1, &TForm2::btnCompute_Req2,
          &TForm2::btnCompute_Req3, &TForm2::btnCompute_Req4, &TForm2::btnCompute_RT,
          &TForm2::btnExpand_RT, &TForm2::btnSeparate_Req3_from_R4, &TForm2::btnExpand_Req3,
          &TForm2::btnSeparate_Req1_from_R5, &TForm2::btnExpand_Req1},
         ""},
        {"Compute ALL Values", {&TForm2::btnComputeALL}, "7.91 mw"},
        {"Compute ALL to RT, Expand ALL to RL",
         {&TForm2::btnComputeALLtoRT, &TForm2::btnExpandALLtoRL},
         ""},
    };
    for (const Case& c : cases) {
        // Each path needs a window of its own, because the one-shot buttons hide one another and
        // finished steps stay disabled.
        restart();
        for (Step step : c.steps) {
            click(f->*step);
        }
        click(f->btnShow_Power_Values);
        for (TControl* control : powerGroup()) {
            EXPECT_TRUE(shown(control)) << c.path << ": " << control->Name();
        }
        EXPECT_EQ(text(f->nmePR1), "2.317 mw") << c.path;
        EXPECT_EQ(text(f->nmePR5), ".148 mw") << c.path;
        EXPECT_EQ(text(f->nmePRL), ".021mw") << c.path;
        EXPECT_EQ(text(f->nmeRT), "40.961 K") << c.path;
        EXPECT_EQ(text(f->nmePRT), c.total) << c.path;
        EXPECT_TRUE(errors.empty()) << c.path;
    }
}

TEST_F(Expansion, ClearAllAfterAFullExpansionLeavesTheNineResistors) {
    // Must be read before the first click, as it stands for the window at start.
    std::set<std::string> expected = visibleControls();
    click(f->btnComputeALL);
    click(f->btnShow_Power_Values);
    // A copy this time, because it has to keep the values from before the clear.
    const model::CircuitValues before = f->circuit;
    click(f->btnClearALLComputations);

    // Back to the window at start, with the buttons the one-shot action
    // changed for good.
    expected.erase("btnComputeALLtoRT");
    expected.erase("btnExpandALLtoRL");
    expected.insert("btnClearALLComputations");
    EXPECT_EQ(visibleControls(), expected);
    for (TRadioButton* step : {f->btnCompute_Req1, f->btnExpand_RT, f->btnExpand_Req1}) {
        EXPECT_TRUE(step->Enabled);
    }
    // Comparing the bytes covers the whole structure without naming its fields, so a change to any
    // value would be noticed.
    EXPECT_EQ(std::memcmp(&before, &f->circuit, sizeof before), 0) << "values untouched";
    EXPECT_EQ(text(f->nmeR2), "9.1 K");

    click(f->btnShow_Power_Values);
    EXPECT_EQ(text(f->nmePR1), "2.317 mw") << "the old texts show again";
}

TEST_F(Expansion, ComputeAllToRTLeavesNothingCheckedAndTheExpansionReady) {
    click(f->btnComputeALLtoRT);
    // Unlike the single steps, which leave btnCompute_RT checked, this action ends with no step
    // checked.
    EXPECT_EQ(checkedButton(), "");
    EXPECT_TRUE(shown(f->btnExpand_RT) && widgetOf(f->btnExpand_RT)->isEnabled());
    EXPECT_TRUE(shown(f->btnClearALLComputations));
    EXPECT_FALSE(shown(f->btnComputeALLtoRT));
    EXPECT_EQ(text(f->nmeSourceCurrent), ".439 ma");

    click(f->btnClearALLComputations);
    // The reduction had hidden the resistor boxes and clearing does not bring them back, so only
    // the source remains. After a full expansion the same button leaves the nine resistors in
    // view.
    EXPECT_TRUE(shown(f->nmeSource));
    for (TEdit* box : {f->nmeR1, f->nmeR2, f->nmeR3, f->nmeR4, f->nmeR5, f->nmeR6, f->nmeR7,
                       f->nmeR8, f->nmeRL, f->nmeRT}) {
        EXPECT_FALSE(shown(box)) << box->Name();
    }
}
