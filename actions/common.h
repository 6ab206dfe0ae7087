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

inline void setVisible(const std::vector<vcl::TControl*>& controls, bool visible) {
    for (vcl::TControl* control : controls) {
        control->Visible = visible;
    }
}
inline void show(const std::vector<vcl::TControl*>& controls) {
    setVisible(controls, true);
}
inline void hide(const std::vector<vcl::TControl*>& controls) {
    setVisible(controls, false);
}

// Running other actions: each runs by checking its button, exactly as a click
// would, whether the button is shown, enabled or not; a failing step stops
// the run there. What differs is what the buttons are left as, and so
// whether a click on one of them runs it again.
enum class Leave {
    NoneChecked, // each unchecked again before the next: every one runs on a click
    LastChecked, // each checked in turn (unchecking the one before)
    AllDisabled, // each greyed out once it has run, the last one left checked
};

inline void runSteps(const std::vector<vcl::TRadioButton*>& steps, Leave leave) {
    for (vcl::TRadioButton* step : steps) {
        step->Checked = true;
        if (leave == Leave::NoneChecked) {
            step->Checked = false;
        } else if (leave == Leave::AllDisabled) {
            step->Enabled = false;
        }
    }
}

} // namespace actions
