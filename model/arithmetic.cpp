#include "model/arithmetic.h"

#include <cmath>

namespace model {

Extended divide(Extended a, Extended b) {
    if (b == 0) {
        throw NumericError(a == 0 ? kInvalidOperation : kDivisionByZero);
    }
    return a / b;
}

void store(double& target, Extended value) {
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded)) {
        throw NumericError(kOverflow);
    }
    target = rounded;
}

} // namespace model
