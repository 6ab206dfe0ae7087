#pragma once

// The elements of the drawing whose voltage, current and power the expansion
// and the equivalent-circuit steps compute: each with its four circuit values
// and the boxes that show them. A step reads as the list of elements it
// touches; the helpers below are the per-element formulas and texts.

#include "actions/common.h"

namespace actions {

struct Element {
    using Value = double model::CircuitValues::*;
    using Box = vcl::TEdit* TForm2::*;
    Value resistance, voltage, current, power;
    Box resistanceBox, voltageBox, currentBox, powerBox;
};

// Every element follows the same naming: its resistance X, its voltage EX,
// current IX and power PX, shown in the boxes nmeX, nmeEX, nmeIX and nmePX.
// clang-format off
#define LADDER_ELEMENT(X)                                                          \
    Element{&model::CircuitValues::X, &model::CircuitValues::E##X,                   \
            &model::CircuitValues::I##X, &model::CircuitValues::P##X,                \
            &TForm2::nme##X, &TForm2::nmeE##X, &TForm2::nmeI##X, &TForm2::nmeP##X}
// clang-format on
namespace element {
inline constexpr Element R1 = LADDER_ELEMENT(R1), R2 = LADDER_ELEMENT(R2), R3 = LADDER_ELEMENT(R3),
                         R4 = LADDER_ELEMENT(R4), R5 = LADDER_ELEMENT(R5), R6 = LADDER_ELEMENT(R6),
                         R7 = LADDER_ELEMENT(R7), R8 = LADDER_ELEMENT(R8), RL = LADDER_ELEMENT(RL);
inline constexpr Element Req1 = LADDER_ELEMENT(Req1), Req2 = LADDER_ELEMENT(Req2),
                         Req3 = LADDER_ELEMENT(Req3), Req4 = LADDER_ELEMENT(Req4);
} // namespace element
#undef LADDER_ELEMENT

using Elements = std::vector<Element>;

// An element of a series chain: E := I x R, then P := I x E.
inline void seriesValues(model::CircuitValues& v, const Element& e) {
    store(v.*e.voltage, ext(v.*e.current) * v.*e.resistance);
    store(v.*e.power, ext(v.*e.current) * v.*e.voltage);
}

// A branch of a parallel pair, which has the pair's voltage: I := E / R.
inline void currentFromVoltage(model::CircuitValues& v, const Element& e) {
    store(v.*e.current, divide(v.*e.voltage, v.*e.resistance));
}

// P := I x E.
inline void powerValue(model::CircuitValues& v, const Element& e) {
    store(v.*e.power, ext(v.*e.current) * v.*e.voltage);
}

// The voltage, current and power boxes, in that order.
inline void writeValueTexts(TForm2& f, const Element& e, const char* power = kMilliwatts) {
    const model::CircuitValues& v = f.circuit;
    (f.*e.voltageBox)->Text = pattern(kVolts, v.*e.voltage);
    (f.*e.currentBox)->Text = pattern(kMilliamps, v.*e.current);
    (f.*e.powerBox)->Text = pattern(power, v.*e.power);
}

// The resistance box again, then the voltage, current and power boxes.
inline void writeAllTexts(TForm2& f, const Element& e) {
    (f.*e.resistanceBox)->Text = pattern(kKilohms, f.circuit.*e.resistance);
    writeValueTexts(f, e);
}

} // namespace actions
