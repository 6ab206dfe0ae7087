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

#include <set>
#include <string>

namespace {

const std::set<std::string> kE12 = {"1.0", "1.2", "1.5", "1.8", "2.2", "2.7", "3.3", "3.9",
                                    "4.7", "5.6", "6.8", "8.2", "10",  "12",  "15",  "18",
                                    "22",  "27",  "33",  "39",  "47",  "56",  "68",  "82"};

// Every exercise's texts, in order, folded into one number (FNV-1a).
std::uint64_t digestOfAll() {
    std::uint64_t digest = 14695981039346656037ULL;
    for (int n = model::kFirstExercise; n <= model::kLastExercise; ++n) {
        for (const std::string& text : model::exerciseTexts(n)) {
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
              (std::array<std::string, 10>{"10", "3.9", "3.3", "8.2", "5.6", "4.7", "56", "56",
                                           "1.0", "68"}));
    EXPECT_EQ(model::exerciseTexts(99999),
              (std::array<std::string, 10>{"19", "8.2", "18", "56", "15", "1.2", "33", "68", "12",
                                           "5.6"}));
    EXPECT_EQ(digestOfAll(), 0xec61293ee0c440d9ULL);
}

TEST(Exercises, EveryValueInRangeAndEveryStepComputes) {
    std::set<std::string> sources, resistances;
    for (int n = model::kFirstExercise; n <= model::kLastExercise; ++n) {
        const auto texts = model::exerciseTexts(n);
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
