#pragma once

// The elements of the drawing whose voltage, current and power the expansion
// and the equivalent-circuit steps compute: each with its four circuit values
// and the boxes that show them. A step reads as the list of elements it
// touches; the helpers below are the per-element formulas and texts.

#include "actions/common.h"

namespace actions {

struct Element {
    double model::CircuitValues::*resistance;
    double model::CircuitValues::*voltage;
    double model::CircuitValues::*current;
    double model::CircuitValues::*power;
    vcl::TEdit* TForm2::*resistanceBox;
    vcl::TEdit* TForm2::*voltageBox;
    vcl::TEdit* TForm2::*currentBox;
    vcl::TEdit* TForm2::*powerBox;
};

namespace element {
using V = model::CircuitValues;
using F = TForm2;
// clang-format off
//                               R         E          I          P          R box         E box          I box          P box
inline constexpr Element R1   = {&V::R1,   &V::ER1,   &V::IR1,   &V::PR1,   &F::nmeR1,    &F::nmeER1,    &F::nmeIR1,    &F::nmePR1};
inline constexpr Element R2   = {&V::R2,   &V::ER2,   &V::IR2,   &V::PR2,   &F::nmeR2,    &F::nmeER2,    &F::nmeIR2,    &F::nmePR2};
inline constexpr Element R3   = {&V::R3,   &V::ER3,   &V::IR3,   &V::PR3,   &F::nmeR3,    &F::nmeER3,    &F::nmeIR3,    &F::nmePR3};
inline constexpr Element R4   = {&V::R4,   &V::ER4,   &V::IR4,   &V::PR4,   &F::nmeR4,    &F::nmeER4,    &F::nmeIR4,    &F::nmePR4};
inline constexpr Element R5   = {&V::R5,   &V::ER5,   &V::IR5,   &V::PR5,   &F::nmeR5,    &F::nmeER5,    &F::nmeIR5,    &F::nmePR5};
inline constexpr Element R6   = {&V::R6,   &V::ER6,   &V::IR6,   &V::PR6,   &F::nmeR6,    &F::nmeER6,    &F::nmeIR6,    &F::nmePR6};
inline constexpr Element R7   = {&V::R7,   &V::ER7,   &V::IR7,   &V::PR7,   &F::nmeR7,    &F::nmeER7,    &F::nmeIR7,    &F::nmePR7};
inline constexpr Element R8   = {&V::R8,   &V::ER8,   &V::IR8,   &V::PR8,   &F::nmeR8,    &F::nmeER8,    &F::nmeIR8,    &F::nmePR8};
inline constexpr Element RL   = {&V::RL,   &V::ERL,   &V::IRL,   &V::PRL,   &F::nmeRL,    &F::nmeERL,    &F::nmeIRL,    &F::nmePRL};
inline constexpr Element Req1 = {&V::Req1, &V::EReq1, &V::IReq1, &V::PReq1, &F::nmeReq1,  &F::nmeEReq1,  &F::nmeIReq1,  &F::nmePReq1};
inline constexpr Element Req2 = {&V::Req2, &V::EReq2, &V::IReq2, &V::PReq2, &F::nmeReq2,  &F::nmeEReq2,  &F::nmeIReq2,  &F::nmePReq2};
inline constexpr Element Req3 = {&V::Req3, &V::EReq3, &V::IReq3, &V::PReq3, &F::nmeReq3,  &F::nmeEReq3,  &F::nmeIReq3,  &F::nmePReq3};
inline constexpr Element Req4 = {&V::Req4, &V::EReq4, &V::IReq4, &V::PReq4, &F::nmeReq4,  &F::nmeEReq4,  &F::nmeIReq4,  &F::nmePReq4};
// clang-format on
} // namespace element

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
