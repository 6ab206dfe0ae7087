// The Thevenin and Norton equivalents of the load side, and the load's values
// from each, in the drawing and the equivalent-circuit panel.

#include "tests/window/window_fixture.h"

using namespace vcl;

namespace {

// Replaces all that the load sees by one source and one resistance, in both the series and the
// parallel form, and checks that the load's voltage, current and power come out as in the full
// ladder. The open-circuit step takes in the inputs itself, so a chain can start in a fresh
// window, and the short-circuit step also runs the open-circuit and resistance steps it depends
// on. Results go to the drawing and to a separate panel whose load box is later read back as
// input. Both chains reuse the boxes of R3 and R8, so colours and powers there must follow the
// latest step.
class Equivalents : public WindowTest {};

} // namespace

TEST_F(Equivalents, TheveninChainWithTheFactoryValues) {
    const model::CircuitValues& v = f->circuit;
    click(f->btnCompute_EOC);
    // With the load open, R2 + R5 + R7 = 24.1 K lies across R4, giving 11.501 K and 41.501 K in
    // total. That puts 4.988 V on R4, of which 6.8 / 24.1 falls on R5: 1.407 V.
    EXPECT_NEAR(v.EOC, 1.407485, 5e-7);
    EXPECT_EQ(text(f->nmeEOC), "1.407 V");
    EXPECT_EQ(text(f->nmeEOC2), "1.407 V");
    // No current flows through R3 and R8, so the full R5 voltage appears at the open terminals.
    EXPECT_EQ(text(f->nmeER5), "1.407 V");
    // No unit here, because a later step parses this text as a number.
    EXPECT_EQ(text(f->nmeRL2), "3.9");
    // The open-load step writes zeros as "0.00", whereas a zero that was calculated prints no
    // digits.
    EXPECT_EQ(text(f->nmeER3), "0.00 V");
    EXPECT_EQ(text(f->nmeIR8), "0.00 ma");
    EXPECT_EQ(colour(f->nmeER3), qcolor(clSkyBlue));
    EXPECT_EQ(colour(f->nmeIR8), qcolor(clSkyBlue));
    EXPECT_TRUE(shown(f->nmeEOC) && shown(f->lblEOC) && shown(f->nmeEOC2) && shown(f->nmeR5) &&
                shown(f->nmeER3) && shown(f->btnCompute_R_Thev));
    EXPECT_FALSE(shown(f->nmeRL) || shown(f->nmeReq2) || shown(f->nmeRL2));
    EXPECT_EQ(checkedButton(), "btnSeparate_Req1_from_R5");

    click(f->btnCompute_R_Thev);
    // Seen from the load with the source shorted: 30 K in parallel with 22 K is 12.692 K, plus 9.1
    // and 8.2 is 29.992 K, in parallel with 6.8 K is 5.543 K, plus 5.1 and 4.7 is 15.343 K.
    EXPECT_NEAR(v.RThev, 15.343216, 5e-7);
    EXPECT_EQ(text(f->nmeR_Thev), "15.343 K");
    EXPECT_EQ(text(f->nmeR_Thev2), "15.343 K");
    EXPECT_TRUE(shown(f->nmeR_Thev2) && shown(f->nmeRL2) && shown(f->btnComputeRL_Values));
    EXPECT_EQ(colour(f->nmeRL2), qcolor(clYellow));

    click(f->btnComputeRL_Values);
    // In series with the load: 15.343 + 3.9 = 19.243 K.
    EXPECT_EQ(text(f->nmeRT2), "19.243 K");
    EXPECT_EQ(text(f->nmeERL2), ".285 V");
    EXPECT_EQ(text(f->nmeIRL2), ".073 ma");
    EXPECT_EQ(text(f->nmePRL2), ".021 mw");
    EXPECT_TRUE(shown(f->lblRT) && shown(f->lblPRT) && shown(f->nmePRL2));
    EXPECT_FALSE(shown(f->nmeRT) || shown(f->nmePRT) || shown(f->lblParallel));
    EXPECT_NEAR(v.RT2, 19.243216, 5e-7);
    EXPECT_NEAR(v.IRL2, 0.073142, 5e-7);
    EXPECT_NEAR(v.ERL2, 0.285253, 5e-7);
    EXPECT_NEAR(v.PRL2, 0.020864, 5e-7);

    // The full ladder gives the same load values.
    const double current = v.IRL2, voltage = v.ERL2, power = v.PRL2;
    click(f->btnComputeALL);
    EXPECT_NEAR(v.IRL, current, 1e-15);
    EXPECT_NEAR(v.ERL, voltage, 1e-15);
    EXPECT_NEAR(v.PRL, power, 1e-15);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Equivalents, NortonChainRightAfterStart) {
    const model::CircuitValues& v = f->circuit;
    click(f->btnShow_ISC);
    // 1.407485 V / 15.343216 K = .091733 ma. Through 5.1 K and 4.7 K this current gives the .468 V
    // and .431 V below.
    EXPECT_NEAR(v.ISC, 0.091733, 5e-7);
    EXPECT_EQ(text(f->nmeISC), ".092ma");
    EXPECT_EQ(text(f->nmeISC2), ".092ma");
    EXPECT_EQ(text(f->nmeIR3), ".092ma");
    EXPECT_EQ(text(f->nmeER3), ".468 V");
    EXPECT_EQ(text(f->nmeER8), ".431 V");
    EXPECT_EQ(colour(f->nmeIR3), qcolor(clAqua));
    EXPECT_EQ(colour(f->nmeER8), qcolor(clAqua));
    EXPECT_TRUE(shown(f->nmeR_Nort) && shown(f->nmeISC) && shown(f->btnCompute_R_Nort));
    EXPECT_EQ(text(f->nmeR_Nort), "") << "shown before its first computation";
    EXPECT_FALSE(shown(f->nmeEOC2) || shown(f->nmeR_Thev2) || shown(f->btnCompute_R_Thev));
    // The check rests on the resistance step, a trace of the Thevenin steps that ran first.
    EXPECT_EQ(checkedButton(), "btnCompute_R_Thev");
    // RNort already has its value although its box is still empty.
    EXPECT_NEAR(v.ISC * v.RNort, v.EOC, 1e-15);

    click(f->btnCompute_R_Nort);
    EXPECT_EQ(text(f->nmeR_Nort), "15.343 K");
    EXPECT_TRUE(shown(f->btnCompute_Nort_RL_Values));

    click(f->btnCompute_Nort_RL_Values);
    // The resistance is now in parallel with the load: 15.343 x 3.9 / 19.243 = 3.11 K.
    EXPECT_NEAR(v.RT2, 3.109592, 5e-7);
    EXPECT_EQ(text(f->nmeRT2), "3.11 K");
    EXPECT_EQ(text(f->nmeERL2), ".285 V");
    EXPECT_EQ(text(f->nmeIRL2), ".073 ma");
    EXPECT_EQ(text(f->nmePRL2), ".021 mw");
    EXPECT_TRUE(shown(f->lblParallel) && shown(f->nmePRL2) && shown(f->nmeRT2));
    EXPECT_FALSE(shown(f->lblSeries) || shown(f->lblRT) || shown(f->nmeEOC2));
    EXPECT_NEAR(v.IRL2, 0.073142, 5e-7);
    EXPECT_NEAR(v.PRL2, 0.020864, 5e-7);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Equivalents, SecondClickOnComputeRThevRunsNothing) {
    click(f->btnCompute_EOC);
    click(f->btnCompute_R_Thev);
    // Changed behind the window's back, so only a repeated calculation would reveal it.
    f->circuit.R1 = 100; // would change R_Thev if the step ran again
    click(f->btnCompute_R_Thev);
    EXPECT_EQ(text(f->nmeR_Thev), "15.343 K");

    click(f->btnCompute_EOC); // always runs: it transfers the inputs again
    EXPECT_EQ(f->circuit.R1, 12);
    EXPECT_EQ(checkedButton(), "btnSeparate_Req1_from_R5");
}

TEST_F(Equivalents, ParseFailureEndsComputeEOCAfterShowingItsBox) {
    enter(f->btnR2, f->sR2, "9,1");
    click(f->btnCompute_EOC);
    EXPECT_EQ(errors, std::vector<std::string>{"'9,1' is not a valid floating point value."});
    // The box is made visible before the inputs are parsed, so it stays on screen, empty, after
    // the failure.
    EXPECT_TRUE(shown(f->nmeEOC));
    EXPECT_EQ(text(f->nmeEOC), "");
    EXPECT_FALSE(shown(f->btnCompute_R_Thev) || shown(f->nmeEOC2));
    EXPECT_EQ(checkedButton(), "btnTransfer");
    click(f->btnTransfer);
    EXPECT_EQ(errors.size(), 1u) << "the checked transfer button runs nothing";
}

TEST_F(Equivalents, ComputeAllValuesGivesR3AndR8TheirColoursBack) {
    // Both steps recolour the boxes of R3 and R8, aqua and then sky blue, so the full computation
    // has two layers of colour to replace.
    click(f->btnShow_ISC);
    click(f->btnCompute_EOC);
    EXPECT_EQ(colour(f->nmeER3), qcolor(clSkyBlue));
    click(f->btnComputeALL);
    for (TEdit* box : {f->nmeER3, f->nmeIR3, f->nmeER8, f->nmeIR8, f->nmeERL, f->nmeIRL}) {
        EXPECT_EQ(colour(box), qcolor(clMoneyGreen)) << box->Name();
    }
    EXPECT_EQ(text(f->nmeER3), ".373 V");
}

// A shorted load: the whole short-circuit current flows in it, with no
// voltage and no power, on both sides.
TEST_F(Equivalents, ShortedLoadGivesTheShortCircuitCurrentOnBothSides) {
    const model::CircuitValues& v = f->circuit;
    enter(f->btnRL, f->sRL, "0");
    clickAll({f->btnCompute_EOC, f->btnCompute_R_Thev, f->btnComputeRL_Values});
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(v.ERL2, 0);
    EXPECT_EQ(v.PRL2, 0);
    // With RL at 0 the series circuit has only RThev left, so the current is EOC / RThev, the
    // short-circuit current.
    EXPECT_NEAR(v.IRL2, v.EOC / v.RThev, 1e-15);
    EXPECT_EQ(text(f->nmeIRL2), ".092 ma");

    clickAll({f->btnShow_ISC, f->btnCompute_R_Nort, f->btnCompute_Nort_RL_Values});
    EXPECT_TRUE(errors.empty());
    // Exact equality: a short beside RNort takes the entire source current, with nothing lost to
    // rounding.
    EXPECT_EQ(v.IRL2, v.ISC);
    EXPECT_EQ(v.ERL2, 0);
    EXPECT_EQ(text(f->nmeIRL2), ".092 ma");
    EXPECT_EQ(text(f->nmeERL2), " V");
    EXPECT_EQ(text(f->nmePRL2), " mw");
}

// Where the equivalent-circuit steps rewrite the voltage and current of R3
// and R8, their powers follow: I x E, in the step's own style.
TEST_F(Equivalents, PowersOfR3AndR8FollowTheEquivalentSteps) {
    const model::CircuitValues& v = f->circuit;
    clickAll({f->btnComputeALL, f->btnShow_Power_Values});
    // Kept as text so that the load's box can be shown to be unchanged after the short-circuit
    // step.
    const std::string powerOfLoad = text(f->nmePRL);
    EXPECT_EQ(text(f->nmePR3), ".027 mw") << "the full ladder's power, before";

    click(f->btnShow_ISC);
    EXPECT_EQ(text(f->nmeER3), ".468 V");
    EXPECT_EQ(text(f->nmeIR3), ".092ma");
    EXPECT_EQ(text(f->nmePR3), ".043 mw");
    EXPECT_EQ(text(f->nmeER8), ".431 V");
    // .0917 ma x .431 V = .0396 mw, which rounds to .040 and loses its trailing zero.
    EXPECT_EQ(text(f->nmePR8), ".04 mw");
    double expected = 0;
    // Uses the model's own helpers instead of a plain double product, since the comparison below
    // allows no difference even in the last bit.
    model::store(expected, model::ext(v.IR3) * v.ER3);
    EXPECT_EQ(v.PR3, expected);
    EXPECT_TRUE(shown(f->nmePR3) && shown(f->nmePR8));
    EXPECT_EQ(text(f->nmePRL), powerOfLoad) << "the load is not an element of these steps";

    click(f->btnCompute_EOC);
    EXPECT_EQ(text(f->nmeER3), "0.00 V");
    EXPECT_EQ(text(f->nmeIR3), "0.00 ma");
    // With the load open no current flows, so both powers drop to zero, in the same fixed "0.00"
    // style.
    EXPECT_EQ(text(f->nmePR3), "0.00 mw");
    EXPECT_EQ(text(f->nmePR8), "0.00 mw");
    EXPECT_EQ(v.PR3, 0);
    EXPECT_EQ(v.PR8, 0);
    EXPECT_TRUE(errors.empty());
}

// The load is read back from its read-only box in the panel; a change of the
// regional settings between writing and reading it must not break that.
TEST_F(Equivalents, LoadReadBackSurvivesAChangeOfSeparator) {
    clickAll({f->btnCompute_EOC, f->btnCompute_R_Thev});
    EXPECT_EQ(text(f->nmeRL2), "3.9");
    model::setDecimalSeparator(","); // what the regional-settings follower does
    click(f->btnComputeRL_Values);
    // errors.front() is evaluated only if the check fails, and then the list is not empty.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(f->circuit.RL2, 3.9);
    EXPECT_EQ(text(f->nmeRT2), "19,243 K");
    EXPECT_EQ(text(f->nmeERL2), ",285 V");

    // Written again under the new separator, it is read back with that one.
    clickAll({f->btnRestore_Originals, f->btnCompute_EOC, f->btnCompute_R_Thev});
    EXPECT_EQ(text(f->nmeRL2), "3,9");
    // The reverse change: "3,9" is in the box while the point is in force, and it must still read
    // as 3.9 for RT2 to come to 19.243 K.
    model::setDecimalSeparator(".");
    click(f->btnComputeRL_Values);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(text(f->nmeRT2), "19.243 K");
}
