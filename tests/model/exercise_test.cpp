// Numbered exercises: the rule's values for every N, the same on every
// processor and edition (this test runs on each: x86-64, arm64 under qemu,
// WebAssembly in Node.js, Windows under Wine), in range, and a ladder every
// step of the lesson computes.

#include "model/arithmetic.h"
#include "model/circuit_values.h"
#include "model/exercise.h"
#include "model/ladder_equations.h"
#include "model/value_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

const std::set<std::string> kE12 = {"1.0", "1.2", "1.5", "1.8", "2.2", "2.7", "3.3", "3.9",
                                    "4.7", "5.6", "6.8", "8.2", "10",  "12",  "15",  "18",
                                    "22",  "27",  "33",  "39",  "47",  "56",  "68",  "82"};

// Every exercise's texts, from the first: drawn once for all the tests here.
const std::vector<std::array<std::string, 10>>& allExercises() {
    static const std::vector<std::array<std::string, 10>> all = [] {
        std::vector<std::array<std::string, 10>> drawn;
        for (int n = model::kFirstExercise; n <= model::kLastExercise; ++n) {
            drawn.push_back(model::exerciseTexts(n));
        }
        return drawn;
    }();
    return all;
}

// Every exercise's texts, in order, folded into one number (FNV-1a).
std::uint64_t digestOfAll() {
    std::uint64_t digest = 14695981039346656037ULL;
    for (const auto& texts : allExercises()) {
        for (const std::string& text : texts) {
            for (char c : text + ";") {
                digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
            }
        }
    }
    return digest;
}

TEST(Exercises, TheSameValuesOnEveryMachine) {
    // The first and the last, and all of them folded into one number, as the
    // rule written in model/exercise.h gives them (worked out apart from this
    // code, from the rule's words): a machine that drew one value otherwise
    // fails here.
    EXPECT_EQ(model::exerciseTexts(1),
              (std::array<std::string, 10>{"23", "1.5", "4.7", "2.2", "39", "6.8", "10", "47",
                                           "5.6", "3.9"}));
    EXPECT_EQ(model::exerciseTexts(99999),
              (std::array<std::string, 10>{"9", "1.0", "8.2", "5.6", "6.8", "56", "2.2", "10",
                                           "8.2", "2.7"}));
    EXPECT_EQ(digestOfAll(), 0xd47f657948e4cf6bULL);
}

// What a ladder shows in the lesson, from circuit theory in long double:
// every element's current, voltage and power in the whole ladder, with the
// load removed and (R3, R8 and the load) with the load shorted, and the
// equivalents' resistances; the smallest of them in magnitude.
long double smallestShownValue(const std::array<std::string, 10>& texts) {
    std::array<long double, 10> x{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        x[i] = model::parseValue(texts[i], ".").toDouble();
    }
    const long double source = x[0], r1 = x[1], r2 = x[2], r3 = x[3], r4 = x[4], r5 = x[5],
                      r6 = x[6], r7 = x[7], r8 = x[8], load = x[9];
    const auto parallel = [](long double a, long double b) { return a * b / (a + b); };
    long double smallest = HUGE_VALL;
    const auto element = [&smallest](long double current, long double resistance) {
        for (const long double value :
             {current, current * resistance, current * current * resistance}) {
            smallest = std::min(smallest, std::fabs(value));
        }
    };
    // The ladder from the source, with what hangs beyond R5 as `beyond`;
    // gives the voltage across R5.
    const auto ladder = [&](long double beyond) {
        const long double pair = std::isinf(beyond) ? r5 : parallel(r5, beyond);
        const long double middle = r2 + pair + r7;
        const long double total = r1 + parallel(r4, middle) + r6;
        const long double current = source / total;
        const long double across4 = source - current * (r1 + r6);
        const long double middleCurrent = across4 / middle;
        element(current, r1);
        element(current, r6);
        element(across4 / r4, r4);
        element(middleCurrent, r2);
        element(middleCurrent, r7);
        element(current, total); // the source's current and power
        const long double across5 = middleCurrent * pair;
        element(across5 / r5, r5);
        return across5;
    };
    const long double loop = r3 + load + r8;
    const long double across5 = ladder(loop);
    for (const long double r : {r3, load, r8}) {
        element(across5 / loop, r);
    }
    const long double eoc = ladder(HUGE_VALL);
    const long double thevenin = r3 + r8 + parallel(r5, r2 + r7 + parallel(r4, r1 + r6));
    const long double isc = eoc / thevenin;
    element(eoc / (thevenin + load), load);
    element(isc, r3);
    element(isc, r8);
    smallest = std::min({smallest, thevenin, parallel(thevenin, load)});
    return smallest;
}

TEST(Exercises, EveryBoxOfTheLessonShowsTwoDigits) {
    // At three decimals, 0.01 is the least value with two significant digits.
    // A ladder drawn at random often falls short: the first draw from 1's
    // state would show the load's power as .000 mw.
    EXPECT_LT(
        smallestShownValue({"10", "3.9", "3.3", "8.2", "5.6", "4.7", "56", "56", "1.0", "68"}),
        0.0005L);
    int worst = model::kFirstExercise;
    long double least = HUGE_VALL;
    for (int n = model::kFirstExercise; n <= model::kLastExercise; ++n) {
        const long double smallest =
            smallestShownValue(allExercises()[static_cast<std::size_t>(n - model::kFirstExercise)]);
        if (smallest < least) {
            least = smallest;
            worst = n;
        }
    }
    EXPECT_GE(least, 0.01L * (1 - 1e-12L)) << "exercise " << worst;
}

TEST(Exercises, EveryValueInRangeAndEveryStepComputes) {
    std::set<std::string> sources, resistances;
    for (int n = model::kFirstExercise; n <= model::kLastExercise; ++n) {
        const auto& texts = allExercises()[static_cast<std::size_t>(n - model::kFirstExercise)];
        const int source = std::stoi(texts[0]);
        ASSERT_TRUE(source >= 5 && source <= 24 && texts[0] == std::to_string(source)) << n;
        sources.insert(texts[0]);
        model::CircuitValues v;
        double* const values[] = {&v.Source, &v.R1, &v.R2, &v.R3, &v.R4,
                                  &v.R5,     &v.R6, &v.R7, &v.R8, &v.RL};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0) {
                ASSERT_EQ(kE12.count(texts[i]), 1u) << n << ": " << texts[i];
                resistances.insert(texts[i]);
            }
            model::store(*values[i], model::parseValue(texts[i], "."));
        }
        // The reduction, the source current, and the Thevenin resistance:
        // all finite and positive (every resistance is).
        model::evaluateReq1(v);
        model::evaluateReq2(v);
        model::evaluateReq3(v);
        model::evaluateReq4(v);
        model::evaluateRT(v);
        model::evaluateSourceCurrent(v);
        ASSERT_GT(v.RT, 0) << n;
        ASSERT_GT(v.SourceCurrent, 0) << n;
    }
    EXPECT_EQ(sources.size(), 20u) << "every source from 5 V to 24 V drawn";
    EXPECT_EQ(resistances, kE12) << "every E12 value drawn";
}

} // namespace
