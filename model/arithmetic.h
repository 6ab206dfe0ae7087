#pragma once

// Every formula of the program is evaluated with a 64-bit significand and
// rounded to double once, when its result is stored. That rounding decides the
// last bit of what the student sees, so it is done by our own type rather
// than left to whatever the compiler's long double happens to be:
//
//   store(v.Req1, ext(v.R3) + v.RL + v.R8);   // (R3 + RL) + R8, one rounding
//
// Division by zero, 0/0 and a stored result too large for a double are faults:
// they throw NumericError with the message the student sees, and the variable
// being assigned keeps its previous value.

#include <cstdint>
#include <stdexcept>

namespace model {

// A binary floating-point number in the 80-bit extended format: a sign, a
// 15-bit biased exponent and a 64-bit significand whose top bit is explicit
// (set for normal numbers, clear for zero and the gradual-underflow range).
// Each of +, -, * and / rounds its exact result once to 64 bits, to nearest
// with ties to even, so the same operands give the same bits on every
// processor and compiler. Results beyond the range are infinite; invalid
// operations on infinities or 0/0 give the format's default NaN (only the
// parse meets infinities, and divide() stops 0/0 before it happens).
class Extended {
public:
    static constexpr int kExponentBias = 16383;
    static constexpr std::uint16_t kMaxBiasedExponent = 0x7FFF; // infinities and NaNs

    constexpr Extended() = default;
    // Exact: every double is an extended value.
    Extended(double value); // NOLINT(google-explicit-constructor): formulas mix both freely

    // The value with exactly these fields; biasedExponent is 15 bits.
    static constexpr Extended fromBits(bool negative, std::uint16_t biasedExponent,
                                       std::uint64_t significand) {
        Extended e;
        e.negative_ = negative;
        e.exponent_ = biasedExponent;
        e.significand_ = significand;
        return e;
    }

    bool negative() const { return negative_; }
    std::uint16_t biasedExponent() const { return exponent_; }
    std::uint64_t significand() const { return significand_; }

    bool isZero() const { return exponent_ == 0 && significand_ == 0; }
    bool isInfinite() const { return exponent_ == kMaxBiasedExponent && (significand_ << 1) == 0; }
    bool isNaN() const { return exponent_ == kMaxBiasedExponent && (significand_ << 1) != 0; }

    // Rounded to the nearest double, ties to even, with gradual underflow;
    // beyond the double range it is infinite.
    double toDouble() const;

    Extended operator-() const { return fromBits(!negative_, exponent_, significand_); }

    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);

    // Numeric comparison: +0 equals -0; NaN compares unequal to everything.
    friend bool operator==(const Extended& a, const Extended& b);
    friend bool operator<(const Extended& a, const Extended& b);
    friend bool operator>(const Extended& a, const Extended& b) { return b < a; }

private:
    bool negative_ = false;
    std::uint16_t exponent_ = 0;
    std::uint64_t significand_ = 0;
};

inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kOverflow = "Floating point overflow";

class NumericError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Widens a circuit value so that the rest of the expression runs in extended.
inline Extended ext(double value) {
    return value;
}

// a / b in extended; 0/0 and x/0 are faults. Operands are always finite.
Extended divide(const Extended& a, const Extended& b);

// Rounds to double and assigns; a result whose rounding is infinite is an
// overflow fault and leaves target untouched.
void store(double& target, const Extended& value);

} // namespace model
