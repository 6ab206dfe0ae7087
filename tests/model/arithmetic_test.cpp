// The arithmetic every formula runs under: extended intermediates, one
// rounding at the store, and the three faults. Results are compared bit for
// bit; a tolerance would hide a wrong intermediate precision.

#include "model/arithmetic.h"

#include <gtest/gtest.h>

#include <cfloat>

using namespace model;

TEST(Arithmetic, SumOfThreeIsRoundedOnceAtTheStore) {
    double target = 0;
    store(target, ext(0.1) + 0.2 + 0.3);
    EXPECT_EQ(target, 0x1.3333333333333p-1); // the double nearest 0.6
    EXPECT_EQ((0.1 + 0.2) + 0.3, 0x1.3333333333334p-1) << "double throughout lands one above";
}

TEST(Arithmetic, OverflowAtTheStoreKeepsThePreviousValue) {
    double target = 42;
    try {
        store(target, ext(1E308) + 1E308);
        FAIL() << "no fault";
    } catch (const NumericError& error) {
        EXPECT_STREQ(error.what(), "Floating point overflow");
    }
    EXPECT_EQ(target, 42);
}

TEST(Arithmetic, ValueThatRoundsToTheLargestDoubleIsStored) {
    double target = 0;
    store(target, ext(DBL_MAX) + ext(DBL_MAX) * 0x1p-60);
    EXPECT_EQ(target, DBL_MAX);
}

TEST(Arithmetic, DivisionFaultsCarryTheirMessages) {
    struct Case {
        double a, b;
        const char* message;
    };
    for (const Case& c : {Case{0, 0, "Invalid floating point operation"},
                          Case{5, 0, "Floating point division by zero"},
                          Case{-5, 0, "Floating point division by zero"}}) {
        try {
            (void)divide(c.a, c.b);
            ADD_FAILURE() << c.a << "/" << c.b << " did not fault";
        } catch (const NumericError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.a << "/" << c.b;
        }
    }
}

TEST(Arithmetic, UnderflowIsSilentlyZero) {
    double target = 7;
    store(target, ext(1E-300) * 1E-300);
    EXPECT_EQ(target, 0);
}
