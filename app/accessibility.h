#pragma once

// What a screen reader announces for each control, in plain words built from
// the circuit: "R1 voltage" for nmeER1, "R(eq2)" for nmeReq2, "Source voltage
// input" for sVolts, "Change R1" for the selector beside sR1. Buttons and the
// check box are announced by their captions, labels by their texts, and an
// edit box's value is its text ("R1 voltage, 5.273 V").

#include <QString>

namespace app {

QString accessibleName(const QString& control, const QString& caption);
QString accessibleDescription(const QString& control);

} // namespace app
