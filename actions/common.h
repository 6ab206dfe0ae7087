#pragma once

// What every action file uses: the arithmetic, the text forms and their
// patterns, showing or hiding controls in the order given, and the three ways
// one action runs others.

#include "app/form2.h"
#include "model/arithmetic.h"
#include "model/circuit_values.h"
#include "model/ladder_equations.h"
#include "model/value_text.h"

#include <vector>

namespace actions {

using model::divide;
using model::ext;
using model::store;

// The patterns of the window's values. Those without a blank before the unit
// ("###.###ma", "###.###mw") are how the program has always shown the
// short-circuit current and the load's power: they are not typos.
inline constexpr const char* kVolts = "###.### V";
inline constexpr const char* kMilliamps = "###.### ma";
inline constexpr const char* kMilliwatts = "###.### mw";
inline constexpr const char* kKilohms = "###.### K";
inline constexpr const char* kEquivalentKilohms = "##.### K";
inline constexpr const char* kShortCircuitMilliamps = "###.###ma";
inline constexpr const char* kLoadMilliwatts = "###.###mw";
inline constexpr const char* kZeroVolts = "0.00 V";
inline constexpr const char* kZeroMilliamps = "0.00 ma";
inline constexpr const char* kZeroMilliwatts = "0.00 mw";

inline std::string pattern(const char* format, double value) {
    return model::patternForm(format, value);
}

inline void show(const std::vector<vcl::TControl*>& controls) {
    for (vcl::TControl* control : controls) {
        control->Visible = true;
    }
}

inline void hide(const std::vector<vcl::TControl*>& controls) {
    for (vcl::TControl* control : controls) {
        control->Visible = false;
    }
}

// Running other actions: each runs by checking its button, exactly as a click
// would, whether the button is shown, enabled or not; a failing step stops
// the run there. What differs is what the buttons are left as.

// Each step is unchecked again before the next, so none is left checked and
// a click on any of them runs it again.
inline void runThenUncheck(const std::vector<vcl::TRadioButton*>& steps) {
    for (vcl::TRadioButton* step : steps) {
        step->Checked = true;
        step->Checked = false;
    }
}

// Each step is checked in turn (which unchecks the one before): the last one
// is left checked.
inline void runInTurn(const std::vector<vcl::TRadioButton*>& steps) {
    for (vcl::TRadioButton* step : steps) {
        step->Checked = true;
    }
}

// Each step is greyed out once it has run, the last one left checked.
inline void runThenDisable(const std::vector<vcl::TRadioButton*>& steps) {
    for (vcl::TRadioButton* step : steps) {
        step->Checked = true;
        step->Enabled = false;
    }
}

} // namespace actions
