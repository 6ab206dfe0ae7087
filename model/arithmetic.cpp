#include "model/arithmetic.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace model {

namespace {

// GCC and Clang on every target we build for (x86-64, arm64, WebAssembly,
// MinGW) have a 128-bit unsigned integer, which holds any exact product of
// two significands.
__extension__ typedef unsigned __int128 U128;

constexpr int kExtendedPrecision = 64;
// Exponent of the last significand bit: of the smallest subnormal, and of the
// largest finite value. value = significand x 2^(biased - 16383 - 63).
constexpr int kExtendedLsbOffset = Extended::kExponentBias + kExtendedPrecision - 1; // 16446
constexpr int kExtendedMinLsb = 1 - kExtendedLsbOffset;
constexpr int kExtendedMaxLsb = Extended::kMaxBiasedExponent - 1 - kExtendedLsbOffset;

constexpr int kDoublePrecision = 53;
constexpr int kDoubleLsbOffset = 1023 + kDoublePrecision - 1; // 1075
constexpr int kDoubleMinLsb = 1 - kDoubleLsbOffset;
constexpr int kDoubleMaxLsb = 0x7FE - kDoubleLsbOffset;

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

Extended infinity(bool negative) {
    return Extended::fromBits(negative, Extended::kMaxBiasedExponent, kTopBit);
}

// What an invalid operation gives on x87 hardware ("real indefinite").
Extended defaultNaN() {
    return Extended::fromBits(true, Extended::kMaxBiasedExponent, kTopBit | (kTopBit >> 1));
}

Extended quieted(const Extended& nan) {
    return Extended::fromBits(nan.negative(), nan.biasedExponent(),
                              nan.significand() | kTopBit | (kTopBit >> 1));
}

bool isSpecial(const Extended& x) {
    return x.biasedExponent() == Extended::kMaxBiasedExponent;
}

// A NaN operand passes on, quieted (the first one if both are).
const Extended* nanOperand(const Extended& a, const Extended& b) {
    return a.isNaN() ? &a : b.isNaN() ? &b : nullptr;
}

// A finite non-zero value as significand x 2^exponent, the significand
// shifted up until its top bit is set (subnormals included).
struct Unpacked {
    bool negative;
    std::uint64_t significand;
    int exponent;
};

Unpacked unpack(const Extended& x) {
    const int biased = x.biasedExponent() == 0 ? 1 : x.biasedExponent();
    const int shift = std::countl_zero(x.significand());
    return {x.negative(), x.significand() << shift, biased - kExtendedLsbOffset - shift};
}

int bitLength(U128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 128 - std::countl_zero(high)
                     : 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// significand x 2^lsbExponent with at most `precision` bits; below
// 2^(precision-1) only where lsbExponent is the smallest the format allows.
struct Rounded {
    std::uint64_t significand;
    int lsbExponent;
};

// Rounds the exact non-zero value sig x 2^exponent once, to nearest with ties
// to even, onto the grid of a format with the given precision whose last bit
// can go no lower than minLsb (gradual underflow). The caller checks the top
// of the range.
Rounded roundExact(U128 sig, int exponent, int precision, int minLsb) {
    int lsb = exponent + bitLength(sig) - precision;
    if (lsb < minLsb) {
        lsb = minLsb;
    }
    const int shift = lsb - exponent;
    if (shift <= 0) {
        return {static_cast<std::uint64_t>(sig << -shift), lsb};
    }
    if (shift > 128) { // less than half of the smallest step
        return {0, lsb};
    }
    const U128 kept = shift == 128 ? 0 : sig >> shift;
    const U128 dropped = shift == 128 ? sig : sig & ((U128{1} << shift) - 1);
    const U128 half = U128{1} << (shift - 1);
    U128 result = kept;
    if (dropped > half || (dropped == half && (result & 1) != 0)) {
        ++result;
        if (result >> precision != 0) { // carried into a new top bit
            result >>= 1;
            ++lsb;
        }
    }
    return {static_cast<std::uint64_t>(result), lsb};
}

// The extended value nearest to sig x 2^exponent (any sig, exact).
Extended pack(bool negative, U128 sig, int exponent) {
    if (sig == 0) {
        return Extended::fromBits(negative, 0, 0);
    }
    const Rounded r = roundExact(sig, exponent, kExtendedPrecision, kExtendedMinLsb);
    if (r.lsbExponent > kExtendedMaxLsb) {
        return infinity(negative);
    }
    if ((r.significand & kTopBit) == 0) { // subnormal, or underflowed to zero
        return Extended::fromBits(negative, 0, r.significand);
    }
    return Extended::fromBits(
        negative, static_cast<std::uint16_t>(r.lsbExponent + kExtendedLsbOffset), r.significand);
}

Extended add(const Extended& a, const Extended& b, bool negateB) {
    const bool bNegative = b.negative() != negateB;
    if (isSpecial(a) || isSpecial(b)) {
        if (const Extended* nan = nanOperand(a, b)) {
            return quieted(*nan);
        }
        if (a.isInfinite() && b.isInfinite() && a.negative() != bNegative) {
            return defaultNaN();
        }
        return a.isInfinite() ? a : infinity(bNegative);
    }
    if (b.isZero()) {
        // -0 + -0 is -0; any other sum of zeros is +0 when rounding to nearest.
        return a.isZero() ? Extended::fromBits(a.negative() && bNegative, 0, 0) : a;
    }
    if (a.isZero()) {
        return Extended::fromBits(bNegative, b.biasedExponent(), b.significand());
    }
    Unpacked x = unpack(a);
    Unpacked y = unpack(b);
    y.negative = bNegative;
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
        std::swap(x, y);
    }
    // The larger operand sits below the top bit (room for a carry), with 63
    // bits under it; the smaller one is shifted into place and every bit that
    // falls off is kept as one sticky bit, which is enough to round the sum
    // or difference exactly.
    const U128 larger = U128{x.significand} << 63;
    U128 smaller = U128{y.significand} << 63;
    const int distance = x.exponent - y.exponent;
    if (distance >= 128) {
        smaller = 1;
    } else if (distance > 0) {
        const bool lost = (smaller & ((U128{1} << distance) - 1)) != 0;
        smaller = (smaller >> distance) | U128{lost};
    }
    if (x.negative == y.negative) {
        return pack(x.negative, larger + smaller, x.exponent - 63);
    }
    const U128 difference = larger - smaller;
    if (difference == 0) {
        return Extended{}; // x - x is +0
    }
    return pack(x.negative, difference, x.exponent - 63);
}

} // namespace

Extended::Extended(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    negative_ = (bits >> 63) != 0;
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        exponent_ = kMaxBiasedExponent;
        significand_ = kTopBit | (fraction << 11);
        return;
    }
    if (biased == 0 && fraction == 0) {
        return;
    }
    const std::uint64_t sig = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    *this = pack(negative_, sig, (biased == 0 ? 1 : biased) - kDoubleLsbOffset);
}

double Extended::toDouble() const {
    std::uint64_t bits = std::uint64_t{negative_} << 63;
    if (exponent_ == kMaxBiasedExponent) {
        const std::uint64_t payload = (significand_ << 1) >> 12;
        bits |= (std::uint64_t{0x7FF} << 52) | (isNaN() ? payload | (std::uint64_t{1} << 51) : 0);
    } else if (!isZero()) {
        const Unpacked u = unpack(*this);
        const Rounded r = roundExact(u.significand, u.exponent, kDoublePrecision, kDoubleMinLsb);
        if (r.lsbExponent > kDoubleMaxLsb) {
            bits |= std::uint64_t{0x7FF} << 52;
        } else if ((r.significand >> 52) != 0) {
            bits |= (static_cast<std::uint64_t>(r.lsbExponent + kDoubleLsbOffset) << 52) |
                    (r.significand & ((std::uint64_t{1} << 52) - 1));
        } else {
            bits |= r.significand; // subnormal, or underflowed to zero
        }
    }
    double result = 0;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

Extended operator+(const Extended& a, const Extended& b) {
    return add(a, b, false);
}

Extended operator-(const Extended& a, const Extended& b) {
    return add(a, b, true);
}

Extended operator*(const Extended& a, const Extended& b) {
    const bool negative = a.negative() != b.negative();
    if (isSpecial(a) || isSpecial(b)) {
        if (const Extended* nan = nanOperand(a, b)) {
            return quieted(*nan);
        }
        return a.isZero() || b.isZero() ? defaultNaN() : infinity(negative);
    }
    if (a.isZero() || b.isZero()) {
        return Extended::fromBits(negative, 0, 0);
    }
    const Unpacked x = unpack(a);
    const Unpacked y = unpack(b);
    return pack(negative, U128{x.significand} * y.significand, x.exponent + y.exponent);
}

Extended operator/(const Extended& a, const Extended& b) {
    const bool negative = a.negative() != b.negative();
    if (isSpecial(a) || isSpecial(b)) {
        if (const Extended* nan = nanOperand(a, b)) {
            return quieted(*nan);
        }
        if (a.isInfinite()) {
            return b.isInfinite() ? defaultNaN() : infinity(negative);
        }
        return Extended::fromBits(negative, 0, 0); // finite / infinity
    }
    if (b.isZero()) {
        return a.isZero() ? defaultNaN() : infinity(negative);
    }
    if (a.isZero()) {
        return Extended::fromBits(negative, 0, 0);
    }
    const Unpacked x = unpack(a);
    const Unpacked y = unpack(b);
    // 64 or 65 quotient bits; the remainder then says exactly where the rest
    // lies against one half, coded in two more bits: 00 nothing, 01 below a
    // half, 10 exactly a half, 11 above.
    const U128 numerator = U128{x.significand} << 64;
    const U128 quotient = numerator / y.significand;
    const U128 twiceRemainder = (numerator - quotient * y.significand) << 1;
    unsigned rest = 0;
    if (twiceRemainder != 0) {
        rest = twiceRemainder < y.significand ? 1 : twiceRemainder == y.significand ? 2 : 3;
    }
    return pack(negative, (quotient << 2) | rest, x.exponent - y.exponent - 66);
}

bool operator==(const Extended& a, const Extended& b) {
    if (a.isNaN() || b.isNaN()) {
        return false;
    }
    if (a.isZero() && b.isZero()) {
        return true;
    }
    return a.negative() == b.negative() && a.biasedExponent() == b.biasedExponent() &&
           a.significand() == b.significand();
}

bool operator<(const Extended& a, const Extended& b) {
    if (a.isNaN() || b.isNaN() || (a.isZero() && b.isZero())) {
        return false;
    }
    if (a.negative() != b.negative()) {
        return a.negative();
    }
    const bool smallerMagnitude =
        a.biasedExponent() < b.biasedExponent() ||
        (a.biasedExponent() == b.biasedExponent() && a.significand() < b.significand());
    const bool largerMagnitude =
        a.biasedExponent() > b.biasedExponent() ||
        (a.biasedExponent() == b.biasedExponent() && a.significand() > b.significand());
    return a.negative() ? largerMagnitude : smallerMagnitude;
}

Extended divide(const Extended& a, const Extended& b) {
    if (b.isZero()) {
        throw NumericError(a.isZero() ? kInvalidOperation : kDivisionByZero);
    }
    return a / b;
}

void store(double& target, const Extended& value) {
    const double rounded = value.toDouble();
    if (std::isinf(rounded)) {
        throw NumericError(kOverflow);
    }
    target = rounded;
}

} // namespace model
