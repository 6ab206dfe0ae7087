#pragma once

// What a screen reader announces for each control, in plain words built from
// the circuit: "R1 voltage" for nmeER1, "R(eq2)" for nmeReq2, "Source voltage
// input" for sVolts, "Change R1" for the selector beside sR1. Buttons and the
// check box are announced by their captions, labels by their texts, and an
// edit box's value is its text ("R1 voltage, 5.273 V"). Every edition
// announces the same.

#include <string>

namespace app {

std::string accessibleName(const std::string& control, const std::string& caption);
std::string accessibleDescription(const std::string& control);

} // namespace app
