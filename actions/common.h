#pragma once

// What every action file uses: the circuit values, the arithmetic, the text
// forms, and showing or hiding a list of controls in the order written.

#include "app/form2.h"
#include "model/arithmetic.h"
#include "model/circuit_values.h"
#include "model/ladder_equations.h"
#include "model/value_text.h"

#include <initializer_list>

namespace actions {

using model::divide;
using model::ext;
using model::store;
using namespace vcl;

inline model::CircuitValues& v = model::ladder;

inline void show(std::initializer_list<TControl*> controls) {
    for (TControl* control : controls) {
        control->Visible = true;
    }
}

inline void hide(std::initializer_list<TControl*> controls) {
    for (TControl* control : controls) {
        control->Visible = false;
    }
}

// Runs each step by checking its button and unchecks it again before the next.
inline void runSteps(std::initializer_list<TRadioButton*> steps) {
    for (TRadioButton* step : steps) {
        step->Checked = true;
        step->Checked = false;
    }
}

inline std::string pattern(const char* format, double value) {
    return model::patternForm(format, value);
}

} // namespace actions
