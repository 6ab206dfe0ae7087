// The program's own extended type: the same bits as the 80-bit x87 format
// for every operation and every store, on every machine. Where this machine
// has that hardware, every case is compared with it bit for bit; elsewhere
// the fixed expectations and the digest of a long random run, both taken
// from runs checked against the hardware, say the results are the same.

#include "model/arithmetic.h"
#include "model/powers_of_ten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

using model::Extended;

namespace {

Extended bits(bool negative, std::uint16_t exponent, std::uint64_t significand) {
    return Extended::fromBits(negative, exponent, significand);
}

std::string show(const Extended& x) {
    char text[64];
    std::snprintf(text, sizeof text, "%c%04X:%016llX", x.negative() ? '-' : '+',
                  static_cast<unsigned>(x.biasedExponent()),
                  static_cast<unsigned long long>(x.significand()));
    return text;
}

bool sameBits(const Extended& a, const Extended& b) {
    return a.negative() == b.negative() && a.biasedExponent() == b.biasedExponent() &&
           a.significand() == b.significand();
}

std::uint64_t doubleBits(double d) {
    std::uint64_t b = 0;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// The four operations by name, so a table row can name one.
enum class Op { Add, Sub, Mul, Div };
[[maybe_unused]] const char* const kOpNames[] = {"+", "-", "*", "/"};

Extended apply(Op op, const Extended& a, const Extended& b) {
    switch (op) {
    case Op::Add:
        return a + b;
    case Op::Sub:
        return a - b;
    case Op::Mul:
        return a * b;
    case Op::Div:
        return a / b;
    }
    return {};
}

// ------------------------------------------------------------ the hardware

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
long double toHardware(const Extended& x) {
    unsigned char raw[sizeof(long double)] = {};
    const std::uint64_t significand = x.significand();
    const auto signAndExponent =
        static_cast<std::uint16_t>((x.negative() ? 0x8000 : 0) | x.biasedExponent());
    std::memcpy(raw, &significand, 8);
    std::memcpy(raw + 8, &signAndExponent, 2);
    long double value = 0;
    std::memcpy(&value, raw, sizeof value);
    return value;
}

Extended fromHardware(long double value) {
    unsigned char raw[sizeof(long double)];
    std::memcpy(raw, &value, sizeof value);
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, raw, 8);
    std::memcpy(&signAndExponent, raw + 8, 2);
    return bits((signAndExponent & 0x8000) != 0, signAndExponent & 0x7FFF, significand);
}

// The x87 unit with its default control word: 64-bit precision, to nearest.
// volatile keeps the compiler from folding or reordering the operation.
Extended hardware(Op op, const Extended& a, const Extended& b) {
    volatile long double x = toHardware(a);
    volatile long double y = toHardware(b);
    volatile long double r = 0;
    switch (op) {
    case Op::Add:
        r = x + y;
        break;
    case Op::Sub:
        r = x - y;
        break;
    case Op::Mul:
        r = x * y;
        break;
    case Op::Div:
        r = x / y;
        break;
    }
    return fromHardware(r);
}

double hardwareStore(const Extended& a) {
    volatile long double x = toHardware(a);
    volatile double d = static_cast<double>(x);
    return d;
}
#endif

// Compares every operation on (a, b) and the store of a and of each result
// with the hardware; returns the number of differences, reported as failures.
int compareWithHardware([[maybe_unused]] const Extended& a, [[maybe_unused]] const Extended& b) {
    int differences = 0;
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
    for (Op op : {Op::Add, Op::Sub, Op::Mul, Op::Div}) {
        const Extended ours = apply(op, a, b);
        const Extended theirs = hardware(op, a, b);
        if (!sameBits(ours, theirs)) {
            ADD_FAILURE() << show(a) << " " << kOpNames[static_cast<int>(op)] << " " << show(b)
                          << ": ours " << show(ours) << ", hardware " << show(theirs);
            ++differences;
        }
        if (!ours.isNaN() && doubleBits(ours.toDouble()) != doubleBits(hardwareStore(ours))) {
            ADD_FAILURE() << "store of " << show(ours) << ": ours " << ours.toDouble()
                          << ", hardware " << hardwareStore(ours);
            ++differences;
        }
    }
#endif
    return differences;
}

// ------------------------------------------------------------ edge classes

const std::vector<Extended>& edgeClasses() {
    static const std::vector<Extended> values = [] {
        std::vector<Extended> v;
        // clang-format off
        const double doubles[] = {
            0.0, 1.0, 3.0, 0.1, 1.0 / 3, 2.0 / 3, 0.5, 1.5, 10.0,
            1E308, 1E-300, DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 3 * DBL_TRUE_MIN, DBL_MIN - DBL_TRUE_MIN,
            0x1.0000000000001p0, 0x1.fffffffffffffp0, 0x1p-1022 * 0x1.8p0, 0x1p1023, 0x1p-1060,
            18.0, 12.0, 9.1, 5.1, 22.0, 6.8, 8.2, 4.7, 3.9, 13.7,   // the factory ladder
            INFINITY};
        // clang-format on
        for (double d : doubles) {
            v.push_back(d);
            v.push_back(-d);
        }
        const Extended extendedOnly[] = {
            bits(false, 0x7FFE, ~std::uint64_t{0}),      // the largest finite
            bits(false, 0x0001, std::uint64_t{1} << 63), // the smallest normal
            bits(false, 0x0000, 1),                      // the smallest subnormal
            bits(false, 0x0000, 3),                      // three times that
            bits(false, 0x0000, std::uint64_t{1} << 62), // a subnormal half the smallest normal
            bits(false, 0x0000, ~std::uint64_t{0} >> 1), // the largest subnormal
            bits(false, 0x3FFF, (std::uint64_t{1} << 63) | 1), // 1 + 2^-63
            bits(false, 0x3FFE, ~std::uint64_t{0}),            // 1 - 2^-64
            bits(false, 0x3FFF, ~std::uint64_t{0}),            // 2 - 2^-63
            bits(false, 0x3FBF, std::uint64_t{1} << 63),       // 2^-64: a tie against 1
            bits(false, 0x3FBF, 0x8000000000000001), // just above that tie, by one bit far below
            bits(false, 0x3FC0, std::uint64_t{1} << 63), // 2^-63
            bits(false, 0x3FBE, std::uint64_t{1} << 63), // 2^-65
            bits(false, 0x3FFF, 0xC000000000000001),     // 1.5 + 2^-63
            bits(false, 0x43FE, 0xFFFFFFFFFFFFF800),     // the largest double's bits
            bits(false, 0x43FE, 0xFFFFFFFFFFFFFC00),     // halfway above the largest double
            bits(false, 0x43FE, 0xFFFFFFFFFFFFFBFF),     // just below that
            bits(false, 0x3BCD, 0x8000000000000400),     // a tie at the double subnormal grid
            bits(false, 0x3BCC, std::uint64_t{1} << 63), // half the smallest double subnormal
            bits(false, 0x3BCB, 0xC000000000000000),     // three quarters of that
            bits(false, 0x4000, 0xAAAAAAAAAAAAAAAB),
            bits(false, 0x3FFD, 0xCCCCCCCCCCCCCCCD),
            bits(false, 0x7FFE, std::uint64_t{1} << 63), // 2^16383
            bits(false, 0x0002, 0x8000000000000001),
        };
        for (const Extended& x : extendedOnly) {
            v.push_back(x);
            v.push_back(-x);
        }
        return v;
    }();
    return values;
}

// ------------------------------------------------------------ random operands

// Operands drawn from the whole format and from the circuit's own range, with
// significands that are random, short or runs of ones, and pairs whose
// exponents are close (cancellation, ties) or far apart.
class RandomOperands {
public:
    explicit RandomOperands(std::uint64_t seed) : engine_(seed) {}

    std::pair<Extended, Extended> next() {
        const Extended a = draw();
        Extended b = draw();
        if (below(3) == 0 && !a.isZero()) { // an exponent near a's
            const int offset = static_cast<int>(below(140)) - 70;
            const bool negative = below(2) != 0;
            const auto e = std::clamp(int{a.biasedExponent()} + offset, 1, 0x7FFE);
            b = bits(negative, static_cast<std::uint16_t>(e), significand());
        }
        return {a, b};
    }

private:
    // Each draw is its own statement: the order of the engine's outputs must
    // be the same under every compiler.
    std::uint64_t below(std::uint64_t n) { return engine_() % n; }

    std::uint64_t significand() {
        switch (below(5)) {
        case 4: // a one far below the top: just off a tie when shifted out
            return (std::uint64_t{1} << 63) | below(4);
        case 0: { // few significant bits: exact sums and products, ties
            const std::uint64_t low = engine_() & 0xFFFF;
            return (std::uint64_t{1} << 63) | (low << below(48));
        }
        case 1: // a run of ones below the top: round-ups that carry
            return ~std::uint64_t{0} << below(12);
        default:
            return engine_() | (std::uint64_t{1} << 63);
        }
    }

    Extended draw() {
        const auto kind = below(4);
        const bool negative = below(2) != 0;
        switch (kind) {
        case 0: { // a double of ordinary circuit size
            const std::uint64_t sig = engine_() >> 11;
            const int scale = static_cast<int>(below(40)) - 50;
            const double d = std::ldexp(static_cast<double>(sig), scale);
            return negative ? -Extended(d) : Extended(d);
        }
        case 1: { // any double, subnormals included
            std::uint64_t raw = engine_();
            if (((raw >> 52) & 0x7FF) == 0x7FF) {
                raw ^= std::uint64_t{1} << 62;
            }
            double d = 0;
            std::memcpy(&d, &raw, sizeof d);
            return d;
        }
        case 2: { // anywhere in the extended range
            const auto e = static_cast<std::uint16_t>(1 + below(0x7FFE));
            return bits(negative, e, significand());
        }
        default: // extended subnormals and the bottom of the range
            if (below(2) != 0) {
                const std::uint64_t raw = engine_();
                return bits(negative, 0, raw >> (1 + below(63))); // top bit clear
            }
            const auto e = static_cast<std::uint16_t>(1 + below(80));
            return bits(negative, e, significand());
        }
    }

    std::mt19937_64 engine_;
};

// Folds the bits of every result and its store into one number, order
// included.
class Digest {
public:
    void add(const Extended& a, const Extended& b) {
        for (Op op : {Op::Add, Op::Sub, Op::Mul, Op::Div}) {
            const Extended r = apply(op, a, b);
            fold(r.significand());
            fold((r.negative() ? 0x8000u : 0u) | r.biasedExponent());
            fold(doubleBits(r.toDouble()));
        }
    }
    std::uint64_t value() const { return value_; }

private:
    void fold(std::uint64_t word) { value_ = (value_ ^ word) * 0x100000001b3; }
    std::uint64_t value_ = 0xcbf29ce484222325;
};

// The digests of the runs below, taken where every one of their results was
// compared with the x87 hardware and found equal; on other machines they say
// that the same operands gave the same bits.
constexpr std::uint64_t kEdgeDigest = 0xd33faf541c0b54f1;
constexpr int kRandomPairs = 200000;
constexpr std::uint64_t kRandomSeed = 20261215;
constexpr std::uint64_t kRandomDigest = 0x26494df4cd5f17d1;

} // namespace

TEST(Extended, EveryOperationAndStoreOfTheEdgeClassesGivesTheHardwaresBits) {
    const auto& values = edgeClasses();
    int differences = 0;
    Digest digest;
    for (const Extended& a : values) {
        for (const Extended& b : values) {
            if (differences < 20) {
                differences += compareWithHardware(a, b);
            }
            digest.add(a, b);
        }
    }
    EXPECT_EQ(digest.value(), kEdgeDigest) << std::hex << "digest 0x" << digest.value();
}

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
TEST(Extended, ConversionFromDoubleMatchesTheHardware) {
    std::mt19937_64 engine(7);
    for (int i = 0; i < 100000; ++i) {
        std::uint64_t raw = engine();
        if (i % 4 == 0) {
            raw &= 0x800FFFFFFFFFFFFF; // subnormal doubles
        }
        double d = 0;
        std::memcpy(&d, &raw, sizeof d);
        if (std::isnan(d)) {
            continue;
        }
        ASSERT_TRUE(sameBits(Extended(d), fromHardware(d))) << d;
    }
}
#endif

TEST(Extended, RandomOperandsGiveTheHardwaresBits) {
    RandomOperands operands(kRandomSeed);
    int differences = 0;
    Digest digest;
    for (int i = 0; i < kRandomPairs; ++i) {
        const auto [a, b] = operands.next();
        if (differences < 20) {
            differences += compareWithHardware(a, b);
        }
        digest.add(a, b);
    }
    EXPECT_EQ(digest.value(), kRandomDigest) << std::hex << "digest 0x" << digest.value();
}

// Fixed cases that hold everywhere, each a rule of the format.
TEST(Extended, RoundsOnceToNearestEvenWithSignedZerosAndGradualUnderflow) {
    const Extended one = 1.0;
    const Extended tiny = bits(false, 0, 1); // the smallest subnormal
    struct Case {
        const char* rule;
        Extended result, expected;
    };
    // clang-format off
    const Case cases[] = {
        {"x - x is +0",                     Extended(2.5) - 2.5,                 bits(false, 0, 0)},
        {"-0 + -0 is -0",                   Extended(-0.0) + -0.0,               bits(true, 0, 0)},
        {"-0 - +0 is -0",                   Extended(-0.0) - 0.0,                bits(true, 0, 0)},
        {"+0 + -0 is +0",                   Extended(0.0) + -0.0,                bits(false, 0, 0)},
        {"zero times negative is -0",       Extended(0.0) * -3.0,                bits(true, 0, 0)},
        {"a tie at bit 64 goes to even",    one + bits(false, 0x3FBF, 1ull << 63), one},
        {"an odd tie goes up",              bits(false, 0x3FFF, (1ull << 63) | 1) + bits(false, 0x3FBF, 1ull << 63),
                                            bits(false, 0x3FFF, (1ull << 63) | 2)},
        {"a round-up carries to 2",         bits(false, 0x3FFF, ~0ull) + bits(false, 0x3FBF, 1ull << 63),
                                            bits(false, 0x4000, 1ull << 63)},
        {"a tie just below 1 goes up to 1", one - bits(false, 0x3FBE, 1ull << 63), one},
        {"less than half below 1 is dropped", one - bits(false, 0x3FBD, 1ull << 63), one},
        {"more than half below 1 goes down", one - bits(false, 0x3FBE, 3ull << 62), bits(false, 0x3FFE, ~0ull)},
        {"one third, rounded once",         Extended(1.0) / 3.0,                 bits(false, 0x3FFD, 0xAAAAAAAAAAAAAAAB)},
        {"products are exact before rounding", Extended(0x1.fffffffffffffp0) * 0x1.fffffffffffffp0,
                                            bits(false, 0x4000, 0xFFFFFFFFFFFFF000)},
        {"half the smallest subnormal ties to 0", tiny / 2.0,                    bits(false, 0, 0)},
        {"three halves of it round to 2",   tiny * 1.5,                          bits(false, 0, 2)},
        {"a subnormal that rounds up to normal", bits(false, 0, ~0ull >> 1) + tiny, bits(false, 1, 1ull << 63)},
        {"underflow keeps the sign",        Extended(-1E-300) * 1E-300 * 1E-300 * 1E-300 * 1E-300 * 1E-300 * 1E-300 * 1E-300 * 1E-300 * 1E-300 * 1E-300 * 1E-300 * 1E-300 * 1E-300 * 1E-300 * 1E-300 * 1E-300,
                                            bits(true, 0, 0)},
        {"beyond the range is infinite",    bits(false, 0x7FFE, ~0ull) * 2.0,    bits(false, 0x7FFF, 1ull << 63)},
        {"double extremes stay finite",     Extended(DBL_MAX) * DBL_MAX,         bits(false, 0x47FE, 0xFFFFFFFFFFFFF000)},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_TRUE(sameBits(c.result, c.expected))
            << c.rule << ": " << show(c.result) << ", expected " << show(c.expected);
    }
}

TEST(Extended, StoreRoundsToTheNearestEvenDouble) {
    struct Case {
        const char* rule;
        Extended value;
        double expected;
    };
    // clang-format off
    const Case cases[] = {
        {"a tie goes to the even double",   Extended(1.0) + 0x1p-53,                 1.0},
        {"an odd tie goes up",              Extended(0x1.0000000000001p0) + 0x1p-53, 0x1.0000000000002p0},
        {"above half goes up",              Extended(1.0) + 0x1.8p-53,               0x1.0000000000001p0},
        {"a tie at the subnormal grid",     Extended(0x1p-1074) * 0.5,               0.0},
        {"above it rounds to the smallest", Extended(0x1p-1074) * 0.75,              0x1p-1074},
        {"a subnormal sum, exact",          Extended(0x1p-1074) + 0x1p-1073,         0x1.8p-1073},
        {"the largest double, rounded to",  Extended(DBL_MAX) + Extended(DBL_MAX) * 0x1p-60, DBL_MAX},
        {"1E-300 squared is 0",             Extended(1E-300) * 1E-300,               0.0},
        {"the sum of three, once",          Extended(0.1) + 0.2 + 0.3,               0x1.3333333333333p-1},
    };
    // clang-format on
    for (const Case& c : cases) {
        double target = -1;
        model::store(target, c.value);
        EXPECT_EQ(doubleBits(target), doubleBits(c.expected)) << c.rule;
    }
    double target = 5;
    EXPECT_THROW(model::store(target, bits(false, 0x43FE, 0xFFFFFFFFFFFFFC00)), model::NumericError)
        << "halfway above the largest double rounds to infinity";
    EXPECT_EQ(target, 5);
    model::store(target, bits(false, 0x43FE, 0xFFFFFFFFFFFFFBFF));
    EXPECT_EQ(target, DBL_MAX);
}

TEST(Extended, ComparesByValue) {
    EXPECT_TRUE(Extended(0.0) == Extended(-0.0));
    EXPECT_FALSE(Extended(-0.0) < Extended(0.0));
    EXPECT_TRUE(Extended(-2.0) < Extended(-1.0));
    EXPECT_TRUE(Extended(-1.0) < bits(false, 0, 1));
    EXPECT_TRUE(Extended(1E308) * 10.0 > Extended(DBL_MAX));
    EXPECT_FALSE(Extended(1.0) / 3.0 == Extended(1.0 / 3));
}

// ------------------------------------------------------------ powers of ten

namespace {

// 10^n exactly, as little-endian 32-bit words.
std::vector<std::uint32_t> exactPowerOfTen(int n) {
    std::vector<std::uint32_t> words{1};
    for (int i = 0; i < n; ++i) {
        std::uint64_t carry = 0;
        for (auto& w : words) {
            const std::uint64_t product = std::uint64_t{w} * 10 + carry;
            w = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            words.push_back(static_cast<std::uint32_t>(carry));
        }
    }
    return words;
}

// The extended value nearest to an exact integer, ties to even.
Extended nearestExtended(const std::vector<std::uint32_t>& words) {
    const int length = static_cast<int>(words.size()) * 32 - __builtin_clz(words.back());
    auto bit = [&](int k) {
        return k >= 0 && ((words[static_cast<std::size_t>(k / 32)] >> (k % 32)) & 1) != 0;
    };
    std::uint64_t significand = 0;
    for (int k = length - 1; k >= length - 64; --k) {
        significand = significand << 1 | std::uint64_t{bit(k)};
    }
    bool rest = false;
    for (int k = length - 66; k >= 0 && !rest; --k) {
        rest = bit(k);
    }
    int exponent = length - 1;
    if (bit(length - 65) && (rest || (significand & 1) != 0)) {
        if (++significand == 0) {
            significand = std::uint64_t{1} << 63;
            ++exponent;
        }
    }
    return bits(false, static_cast<std::uint16_t>(exponent + Extended::kExponentBias), significand);
}

} // namespace

TEST(Extended, PowersOfTenAreTheNearestToTheExactPowers) {
    using namespace model::powers_of_ten;
    auto check = [](const Extended& tabled, int n) {
        const Extended exact = nearestExtended(exactPowerOfTen(n));
        EXPECT_TRUE(sameBits(tabled, exact))
            << "10^" << n << ": " << show(tabled) << ", nearest " << show(exact);
    };
    for (int k = 0; k < 32; ++k) {
        check(kPowersBelow32[static_cast<std::size_t>(k)], k);
    }
    for (int k = 0; k < 16; ++k) {
        check(kPowersOf32[static_cast<std::size_t>(k)], 32 * k);
    }
    for (int k = 0; k < 10; ++k) {
        check(kPowersOf512[static_cast<std::size_t>(k)], 512 * k);
    }
}

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
TEST(Extended, PowersOfTenAreTheHardwaresOwnConstants) {
    using namespace model::powers_of_ten;
    const long double below32[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                                   1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
                                   1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
                                   1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
    const long double of32[] = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
                                1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
    const long double of512[] = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};
    for (std::size_t k = 0; k < 32; ++k) {
        EXPECT_TRUE(sameBits(kPowersBelow32[k], fromHardware(below32[k]))) << "1e" << k;
    }
    for (std::size_t k = 0; k < 16; ++k) {
        EXPECT_TRUE(sameBits(kPowersOf32[k], fromHardware(of32[k]))) << "1e" << 32 * k;
    }
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_TRUE(sameBits(kPowersOf512[k], fromHardware(of512[k]))) << "1e" << 512 * k;
    }
}
#endif
