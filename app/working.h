#pragma once

// The working: every quantity the window has shown since the last transfer,
// one line each, as exams mark a worked step,
//
//   R(eq1) = R3 + RL + R8 = 5.1 K + 3.9 K + 4.7 K = 13.7 K
//
// the symbol, the formula the program computes, the same formula with the
// numbers it used (the user's decimal separator, the boxes' units, only
// numbers, + − × ÷ and parentheses) and the text the box shows. A carried
// value is written with as many digits as the result needs: NUMBERS,
// evaluated exactly, rounds to the result's last digit.
//
// The working watches the action buttons' clicks (run): after each step,
// nested or not, it notes a line for every result box the step wrote; when
// the student's click is over, the lines of the boxes then shown with that
// text join the working, in the order they were noted. A power box written
// while hidden joins when the power display shows it. A step that fails
// notes nothing; Clear ALL Computations and the student's transfer start
// the working afresh. Each line belongs to one circuit: the whole ladder,
// the ladder with the load removed or shorted, or an equivalent.

#include "model/arithmetic.h"

#include <functional>
#include <string>
#include <vector>

class TForm2;
namespace vcl {
class TEdit;
class TRadioButton;
} // namespace vcl

namespace app {

enum class Circuit { Ladder, LoadRemoved, LoadShorted, Thevenin, Norton };

// The heading of a circuit's lines, in the user's language.
std::string circuitHeading(Circuit circuit);

struct WorkingLine {
    Circuit circuit;
    std::string symbol, formula, numbers, result;
    // "SYMBOL = FORMULA = NUMBERS = RESULT"; a part equal to the one before
    // it is left out ("I(R3) = 0 = 0.00 ma").
    std::string text() const;
};

class Working {
public:
    // One click of an action button: the action runs, and the working notes
    // what it wrote (rethrowing what the action throws).
    void run(TForm2& form, vcl::TRadioButton* button, const std::function<void()>& click);
    // Follows the window's result boxes; once, when the window is made.
    void watch(TForm2& form);

    const std::vector<WorkingLine>& lines() const { return lines_; }
    // The whole working as plain text: each circuit's heading, then its
    // lines, one a line.
    std::string text() const;

    // While held, the lines of the steps the student clicks wait: they join
    // when released, if their boxes then show them (practice asks for a
    // step's results before they show).
    void hold() { held_ = true; }
    void release();

    // Called whenever lines join or the working starts afresh.
    std::function<void()> changed;

private:
    struct Noted {
        vcl::TEdit* box; // null: a value with no box of its own (R(T1) and the like)
        WorkingLine line;
        bool shown; // the box showed it when its step ended
    };
    void note(TForm2& form);
    void commit();
    void clear();
    Circuit circuitNow(const TForm2& form) const;

    std::vector<vcl::TRadioButton*> running_;       // the steps running, the student's first
    std::vector<std::vector<vcl::TEdit*>> written_; // the boxes each running step wrote
    std::vector<Noted> noted_;                      // lines waiting for their boxes to show
    std::vector<WorkingLine> lines_;
    bool held_ = false;
};

// Whether the box shows a result of the program's formulas (an element's
// voltage, current or power, an equivalent, the Thevenin and Norton values).
bool isResultBox(const TForm2& form, const vcl::TEdit* box);
// A result box's symbol in the student's language ("E(R4)", "IT", "R(eq1)").
std::string resultSymbol(const TForm2& form, const vcl::TEdit* box);

// The number a box's text shows ("13.7 K", " .439 ma", "1E-5"; a pattern's
// " K" shows 0) and half a unit of its last digit.
void shownNumber(const std::string& text, model::Extended& value, model::Extended& halfUnit);

} // namespace app
