// The reduction of the ladder with the factory values, and the faults of
// degenerate ladders leaving the value being computed as it was.

#include "model/arithmetic.h"
#include "model/ladder_equations.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// Req1 comes to 5.1 + 3.9 + 4.7 = 13.7 here, and Req2 to 6.8 * 13.7 / 20.5, about 4.544. Changing
// any value invalidates the exact doubles expected below.
CircuitValues factoryLadder() {
    CircuitValues v;
    v.Source = 18;
    v.R1 = 12;
    v.R2 = 9.1;
    v.R3 = 5.1;
    v.R4 = 22;
    v.R5 = 6.8;
    v.R6 = 18;
    v.R7 = 8.2;
    v.R8 = 4.7;
    v.RL = 3.9;
    return v;
}

} // namespace

// The expected doubles were worked out independently in double precision,
// which for these inputs lands on the same doubles.
TEST(LadderEquations, FactoryValuesReduceToTheKnownDoubles) {
    CircuitValues v = factoryLadder();
    // The order matters: each step reads what an earlier one stored in v, from the load end back
    // to the source, so Req2 needs Req1 and the current needs RT.
    evaluateReq1(v);
    evaluateReq2(v);
    evaluateReq3(v);
    evaluateReq4(v);
    evaluateRT(v);
    evaluateSourceCurrent(v);
    // EXPECT_EQ compares doubles exactly, so a difference in the last bit fails.
    EXPECT_EQ(v.Req1, 13.7);
    EXPECT_EQ(v.Req2, 0x1.22d74a2d74a2dp+2);
    EXPECT_EQ(v.Req3, 0x1.5d829f5829f58p+4);
    EXPECT_EQ(v.Req4, 0x1.5ec02e1e43dc8p+3);
    EXPECT_EQ(v.RT, 0x1.47b00b8790f72p+5);
    EXPECT_EQ(v.SourceCurrent, 0x1.c1fd4d2ec883fp-2);
    EXPECT_EQ(v.IT, v.SourceCurrent);
}

TEST(LadderEquations, LoadLoopIsOneRoundedSum) {
    CircuitValues v;
    v.R3 = 0.1;
    v.RL = 0.2;
    v.R8 = 0.3;
    evaluateReq1(v);
    // Rounding to double after each addition would give 0x1.3333333333334p-1, one bit higher.
    EXPECT_EQ(v.Req1, 0x1.3333333333333p-1);
}

TEST(LadderEquations, FaultsLeaveTheComputedValueAsItWas) {
    struct Case {
        const char* name;
        void (*prepare)(CircuitValues&);
        void (*equation)(CircuitValues&);
        double CircuitValues::*result;
        const char* message;
    };
    // With R5 and Req1 zero the quotient is 0 / 0, hence invalid; with 5 and -5 it is -25 / 0,
    // hence division by zero. 1E308 + 1E308 exceeds DBL_MAX, so it overflows.
    const Case cases[] = {
        {"R5 and Req1 both zero", [](CircuitValues&) {}, evaluateReq2, &CircuitValues::Req2,
         "Invalid floating point operation"},
        {"R5 opposite to Req1", [](CircuitValues& v) { v.Req1 = 5, v.R5 = -5; }, evaluateReq2,
         &CircuitValues::Req2, "Floating point division by zero"},
        {"R4 opposite to Req3", [](CircuitValues& v) { v.Req3 = 2, v.R4 = -2; }, evaluateReq4,
         &CircuitValues::Req4, "Floating point division by zero"},
        {"load loop too large", [](CircuitValues& v) { v.R3 = 1E308, v.RL = 1E308; }, evaluateReq1,
         &CircuitValues::Req1, "Floating point overflow"},
        {"zero RT", [](CircuitValues& v) { v.Source = 18; }, evaluateSourceCurrent,
         &CircuitValues::SourceCurrent, "Floating point division by zero"},
    };
    for (const Case& c : cases) {
        CircuitValues v;
        c.prepare(v);
        // Set after prepare, 99 is a marker that no equation here would produce.
        v.*c.result = 99;
        try {
            c.equation(v);
            ADD_FAILURE() << c.name << ": no fault";
        } catch (const NumericError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.name;
        }
        // Still 99 means the fault came before anything was stored.
        EXPECT_EQ(v.*c.result, 99) << c.name;
    }
}
