// Text to number and number to text, as the student types and sees them.

#include "model/value_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

using namespace model;

namespace {

// Every test starts and ends with "." as the decimal separator.
class ValueText : public ::testing::Test {
protected:
    void SetUp() override { setDecimalSeparator("."); }
    void TearDown() override { setDecimalSeparator("."); }

    static double stored(const std::string& text) {
        double value = 0;
        store(value, parseValue(text));
        return value;
    }
    static std::string parseError(const std::string& text) {
        try {
            (void)parseValue(text);
        } catch (const NumericError& error) {
            return error.what();
        }
        return "no error";
    }
};

} // namespace

TEST_F(ValueText, ParsesWhatTheSyntaxAllows) {
    struct Case {
        const char* text;
        double value;
    };
    // clang-format off
    const Case cases[] = {
        {" 12.5 ",  12.5},
        {"18.0",    18},
        {"+3",      3},
        {"-2.25",   -2.25},
        {".",       0},
        {"5.",      5},
        {".5",      0.5},
        {"5e",      5},
        {"5E+",     5},
        {"2.5E-3",  0.0025},
        {"1e2",     100},
        {"-1E-2",   -0.01},
        {"1E-4999", 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(stored(c.text), c.value) << "'" << c.text << "'";
    }
    EXPECT_TRUE(std::signbit(stored("-."))) << "'-.' is a negative zero";
    // Thousands of digits: the digits beyond the extended range are scaled
    // back down; a power of ten of 5120 or more below one gives zero outright.
    EXPECT_NEAR(stored("1" + std::string(4000, '0') + "E-3990"), 1E10, 1E-3);
    EXPECT_EQ(stored("0." + std::string(4933, '9') + "E-499"), 0);
}

TEST_F(ValueText, RejectsTextOutsideTheSyntaxQuotingItWhole) {
    for (const char* text : {"", " ", "+", "-", "12.5 K", "1,000", "1.2.3", "\t5", "5\t", "abc",
                             "1E5000", "1E4999", "E5", "5 5", "--5", "0x10"}) {
        EXPECT_EQ(parseError(text),
                  "'" + std::string(text) + "' is not a valid floating point value");
    }
}

TEST_F(ValueText, ValueBeyondTheDoubleRangeParsesAndOverflowsAtTheStore) {
    const Extended big = parseValue("1E400");
    EXPECT_GT(big, Extended(DBL_MAX));
    double target = 3;
    EXPECT_THROW(store(target, big), NumericError);
    EXPECT_EQ(target, 3);
}

// The value is built digit by digit and scaled by tabled powers of ten in
// extended precision; the store then rounds it once more. For some texts that
// lands one bit away from the double nearest the decimal number.
TEST_F(ValueText, ExtendedProcedureDecidesTheLastBit) {
    EXPECT_EQ(stored("0.00006529"), 0x1.11d89a8b5c142p-14);
    EXPECT_EQ(stored("0.0009207908"), 0x1.e2c272facb172p-11);
    EXPECT_EQ(stored("9.1"), 9.1);
}

TEST_F(ValueText, GeneralFormIsShortestUpToFifteenDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {13.7,          "13.7"},
        {18,            "18"},
        {0.5,           "0.5"},
        {-2.25,         "-2.25"},
        {0.0001,        "0.0001"},
        {0.00001,       "1E-5"},
        {0.0000125,     "1.25E-5"},
        {1.0 / 3,       "0.333333333333333"},
        {2.0 / 3,       "0.666666666666667"},
        {1E14,          "100000000000000"},
        {1E15,          "1E15"},
        {1.5E20,        "1.5E20"},
        {1E16 / 3,      "3.33333333333333E15"},
        {0,             "0"},
        {-0.0,          "0"},
        {999999999999999.9, "1E15"},
        {-1.5E-300,     "-1.5E-300"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(generalForm(c.value), c.text) << c.value;
    }
    EXPECT_EQ(suffixForm(13.7, " K"), "13.7 K");
    EXPECT_EQ(suffixForm(18, " V"), "18 V");
}

TEST_F(ValueText, PatternFormWritesDigitsUnderThePlaceholders) {
    struct Case {
        double value;
        const char* resistance; // "###.### K"
        const char* volts;      // "0.00 V"
    };
    // clang-format off
    const Case cases[] = {
        {0,          " K",                    "0.00 V"},
        {-0.0,       " K",                    "0.00 V"},
        {0.5,        ".5 K",                  "0.50 V"},
        {1,          "1 K",                   "1.00 V"},
        {12.3456,    "12.346 K",              "12.35 V"},
        {1234.5678,  "1234.568 K",            "1234.57 V"},
        {-2.25,      "-2.25 K",               "-2.25 V"},
        {-0.5,       "-.5 K",                 "-0.50 V"},
        {0.0123,     ".012 K",                "0.01 V"},
        {0.0004,     ".000 K",                "0.00 V"},
        {-0.0004,    ".000 K",                "0.00 V"},
        {0.0005,     ".001 K",                "0.00 V"},
        {0.00004,    " K",                    "0.00 V"},
        {999.9996,   "1000 K",                "1000.00 V"},
        {1E17,       "100000000000000000 K",  "100000000000000000.00 V"},
        {1E18,       "1E18",                  "1E18"},
        {-0.004,     "-.004 K",               "0.00 V"},
        {0.125,      ".125 K",                "0.13 V"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(patternForm("###.### K", c.value), c.resistance) << c.value;
        EXPECT_EQ(patternForm("##.### K", c.value), c.resistance) << c.value;
        EXPECT_EQ(patternForm("0.00 V", c.value), c.volts) << c.value;
    }
    EXPECT_EQ(patternForm("###.###mw", 0.020864), ".021mw");
    EXPECT_EQ(patternForm("###.### ma", 0), " ma");
}

TEST_F(ValueText, UsesTheUsersDecimalSeparatorEverywhere) {
    setDecimalSeparator(",");
    EXPECT_EQ(parseValue("9,1"), parseValue(" 9,1 "));
    double value = 0;
    store(value, parseValue("9,1"));
    EXPECT_EQ(value, 9.1);
    EXPECT_EQ(parseError("18.0"), "'18.0' is not a valid floating point value");
    EXPECT_EQ(parseError("1.000,5"), "'1.000,5' is not a valid floating point value");
    EXPECT_EQ(generalForm(9.1), "9,1");
    EXPECT_EQ(generalForm(1.25E-5), "1,25E-5");
    EXPECT_EQ(patternForm("###.### K", 0.5), ",5 K");
    EXPECT_EQ(patternForm("0.00 V", 1.5), "1,50 V");
}

TEST_F(ValueText, LongSeparatorIsCutToItsFirstCharacter) {
    setDecimalSeparator("\xC2\xB7x"); // a middle dot followed by another character
    EXPECT_EQ(decimalSeparator(), "\xC2\xB7");
    EXPECT_EQ(generalForm(0.5), "0\xC2\xB7"
                                "5");
    EXPECT_EQ(parseValue("0\xC2\xB7"
                         "5"),
              Extended(0.5));
}

// The digits of a value come from the C++ library's to_chars where it has
// one and from the C library's printf where it has not (WebAssembly): both
// must give the same texts. The digest of the texts of many values, taken
// on the desktop, is checked on every machine the tests run on.
TEST_F(ValueText, FormsGiveTheSameTextsOnEveryMachine) {
    std::mt19937_64 engine(1215);
    std::uint64_t digest = 0xcbf29ce484222325;
    auto fold = [&digest](const std::string& text) {
        for (char c : text) {
            digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001b3;
        }
        digest = (digest ^ 0xFF) * 0x100000001b3;
    };
    for (int i = 0; i < 100000; ++i) {
        double value = 0;
        if (i % 2 == 0) { // any finite double
            std::uint64_t bits = engine();
            std::memcpy(&value, &bits, sizeof value);
            if (!std::isfinite(value)) {
                continue;
            }
        } else { // circuit-sized, near the rounding points of three decimals
            const double thousandths = static_cast<double>(engine() % 2000000);
            value = (thousandths + 0.5) / 1000 + static_cast<double>(engine() % 3) * 1e-12 - 1e-12;
        }
        fold(generalForm(value));
        fold(patternForm("###.### K", value));
        fold(patternForm("0.00 V", value));
    }
    EXPECT_EQ(digest, 0x4977241135b42032u) << std::hex << "digest 0x" << digest;
}
