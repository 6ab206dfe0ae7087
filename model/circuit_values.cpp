/*
 * Keeps one program-wide set of ladder values, reset to zeros.
 */
#include "model/circuit_values.h"

namespace model {

CircuitValues ladder;

void resetCircuitValues() {
    ladder = CircuitValues{};
}

} // namespace model
