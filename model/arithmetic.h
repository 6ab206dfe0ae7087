#pragma once

// Every formula of the program is evaluated with a 64-bit significand and
// rounded to double once, when its result is stored. That rounding decides the
// last bit of what the student sees, so it is not left to the compiler:
//
//   store(v.Req1, ext(v.R3) + v.RL + v.R8);   // (R3 + RL) + R8, one rounding
//
// Division by zero, 0/0 and a stored result too large for a double are faults:
// they throw NumericError with the message the student sees, and the variable
// being assigned keeps its previous value.

#include <limits>
#include <stdexcept>
#include <string>

namespace model {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the circuit arithmetic needs an 80-bit long double (x87 extended)");

inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kOverflow = "Floating point overflow";

class NumericError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Widens a circuit value so that the rest of the expression runs in extended.
constexpr Extended ext(double value) {
    return value;
}

// a / b in extended; 0/0 and x/0 are faults. Operands are always finite.
Extended divide(Extended a, Extended b);

// Rounds to double and assigns; a result whose rounding is infinite is an
// overflow fault and leaves target untouched.
void store(double& target, Extended value);

} // namespace model
