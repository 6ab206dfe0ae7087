// Practice: the steps' results asked of the student before they show
// (app/practice.h).

#include "app/practice.h"

#include "app/accessibility.h"
#include "app/form2.h"
#include "app/i18n.h"
#include "app/start_values.h"
#include "model/value_text.h"

#include <algorithm>
#include <cctype>

namespace app {

namespace {

using model::Extended;

// Asks empties a step's results for the student to fill in; OneShot leaves them shown but counts
// the step as taken; Other runs the click with no practice at all.
enum class Kind { Asks, OneShot, Other };

// The steps that compute ask; the one-shot actions show all they compute.
Kind kindOf(const TForm2& f, const vcl::TRadioButton* button) {
    if (button == f.btnComputeALL || button == f.btnComputeALLtoRT ||
        button == f.btnExpandALLtoRL) {
        return Kind::OneShot;
    }
    TForm2::Steps asking = f.reductionSteps();
    const TForm2::Steps expansion = f.expansionSteps();
    asking.insert(asking.end(), expansion.begin(), expansion.end());
    asking.insert(asking.end(), {f.btnShow_Power_Values, f.btnCompute_EOC, f.btnCompute_R_Thev,
                                 f.btnComputeRL_Values, f.btnShow_ISC, f.btnCompute_R_Nort,
                                 f.btnCompute_Nort_RL_Values});
    return std::find(asking.begin(), asking.end(), button) != asking.end() ? Kind::Asks
                                                                           : Kind::Other;
}

// The panel's boxes that repeat a result of the ladder's.
struct Repeat {
    vcl::TEdit* TForm2::*box;
    vcl::TEdit* TForm2::*of;
};
const Repeat kRepeats[] = {{&TForm2::nmeEOC2, &TForm2::nmeEOC},
                           {&TForm2::nmeR_Thev2, &TForm2::nmeR_Thev},
                           {&TForm2::nmeISC2, &TForm2::nmeISC}};

std::string trimmed(const std::string& text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) {
        return {};
    }
    return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

bool endsWithUnit(const std::string& text, const std::string& unit) {
    if (unit.empty() || text.size() < unit.size()) {
        return false;
    }
    return std::equal(unit.begin(), unit.end(), text.end() - static_cast<long>(unit.size()),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// The unit a box's text ends with ("K" of "13.7 K"; none for "18").
std::string unitOf(const std::string& shown) {
    const std::string text = trimmed(shown);
    // Walks back over letters from the end: in "13.7 K" it stops at the space and gives "K"; in
    // "18" it stops at once and gives nothing.
    std::size_t start = text.size();
    while (start > 0 && std::isalpha(static_cast<unsigned char>(text[start - 1]))) {
        --start;
    }
    return text.substr(start);
}

Extended magnitude(const Extended& x) {
    return x.negative() ? -x : x;
}

// What a box asks for: its symbol ("E(R4)"), else its name.
std::string symbolOf(const TForm2& form, const vcl::TEdit* box) {
    const std::string symbol = resultSymbol(form, box);
    return symbol.empty() ? box->AccessibleName() : symbol;
}

// The boxes' symbols, joined for a sentence.
std::string names(const TForm2& form, const std::vector<const vcl::TEdit*>& boxes) {
    std::string out;
    for (const vcl::TEdit* box : boxes) {
        out += (out.empty() ? "" : ", ") + symbolOf(form, box);
    }
    return out;
}

// The boxes that hold a step's main result, asked first where a step fills
// several (RT before the source current it gives).
bool isMainResult(const TForm2& f, const vcl::TEdit* box) {
    for (const vcl::TEdit* main : {f.nmeReq1, f.nmeReq2, f.nmeReq3, f.nmeReq4, f.nmeRT, f.nmeEOC,
                                   f.nmeR_Thev, f.nmeISC, f.nmeR_Nort, f.nmeRT2}) {
        if (box == main) {
            return true;
        }
    }
    return false;
}

// The answer with the other decimal separator, where it has that one and
// not the student's own ("4.544" under a comma); else empty.
std::string withOtherSeparator(const std::string& answer) {
    const std::string& own = model::decimalSeparator();
    const std::string other = own == "," ? "." : ",";
    if (answer.find(other) == std::string::npos || answer.find(own) != std::string::npos) {
        return {};
    }
    return withSeparator(answer, other, own);
}

} // namespace

// Accepts a number within one per cent of the shown one or within one unit of its last digit,
// whichever is wider, the limit included. With 13.7 shown and a half of 0.05 the room is the
// larger of 0.137 and 0.1, so 13.6 is right and 13.5 is not. With 0.5 shown the last digit rules,
// 0.1 against 0.005, so 0.58 is right. The unit may be left out or typed in either case.
bool rightAnswer(const std::string& answer, const std::string& shown) {
    std::string number = trimmed(answer);
    if (!number.empty() && number == trimmed(shown)) {
        return true; // the box's own text, even where it has no digits (" V" for 0)
    }
    const std::string unit = unitOf(shown);
    if (endsWithUnit(number, unit)) {
        number = trimmed(number.substr(0, number.size() - unit.size()));
    }
    if (number.empty()) {
        return false;
    }
    Extended value, shownValue, half;
    // Text that is no number is a wrong answer, not an error, so the student can try again.
    try {
        value = model::parseValue(number);
    } catch (const model::NumericError&) {
        return false;
    }
    shownNumber(shown, shownValue, half);
    const Extended unitOfLastDigit = half + half;
    const Extended onePercent = magnitude(shownValue) / Extended(100.0);
    const Extended room = onePercent < unitOfLastDigit ? unitOfLastDigit : onePercent;
    return !(room < magnitude(value - shownValue));
}

std::string Practice::tally() const {
    return i18n::tr(N_("Practice: %1 of %2 steps right at the first try"),
                    {std::to_string(right_), std::to_string(taken_)});
}

std::string Practice::status() const {
    if (!on_) {
        return {};
    }
    std::string out = tally();
    if (!feedback_.empty()) {
        out += ". " + feedback_;
    }
    return out;
}

void Practice::tell(TForm2& form, const std::string& feedback) {
    // Stored first, since status() reads it. Empty feedback leaves just the tally in the status
    // bar, or nothing with practice off, and is not passed to Tell.
    feedback_ = feedback;
    form.StatusBar1->SimpleText = status();
    if (vcl::Application != nullptr && !feedback.empty()) {
        vcl::Application->Tell(feedback);
    }
}

// A step still waiting is finished before practice goes off, so that its emptied boxes get their
// results back and the held working is released. The counts are left alone here, so the tally goes
// on when practice is turned on again.
void Practice::turn(TForm2& form, bool on) {
    if (!on && waiting()) {
        finish(form);
    }
    on_ = on;
    answered_.clear();
    feedback_.clear();
    tell(form, on ? i18n::tr(N_("Practice is on: try each step first")) : std::string());
}

// Wraps a button's click. The click runs as usual, and the boxes' state before and after it tells
// which results it produced; those are then emptied and asked for.
void Practice::run(TForm2& form, vcl::TRadioButton* button, const std::function<void()>& click) {
    // The guard lowers depth_ on each way out, a throw included. A click made from within another
    // finds depth_ above 1 and runs straight through, so the outer one is practised as a whole.
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth{++depth_};
    if (depth_ > 1 || !on_) {
        click();
        return;
    }
    // Ahead of the snapshot and the click: both would otherwise meet the boxes emptied for answers
    // instead of their results.
    if (waiting()) {
        finish(form); // another click: the step in progress counts as shown
    }
    if (button == form.btnTransfer || button == form.btnClearALLComputations) {
        answered_.clear(); // a new pass through the lesson
    }
    const Kind kind = kindOf(form, button);
    if (kind == Kind::Other) {
        click();
        return;
    }
    struct Before {
        vcl::TEdit* box;
        bool visible;
        std::string text;
    };
    std::vector<Before> before;
    for (const auto& control : form.controls()) {
        if (auto* box = dynamic_cast<vcl::TEdit*>(control.get())) {
            before.push_back({box, box->Visible, box->Text});
        }
    }
    // From here the working has to be released on each path: in the catch, where nothing is to be
    // asked, after a one-shot, and otherwise in finish, once the step is answered or shown.
    form.working.hold();
    try {
        click();
    } catch (...) {
        form.working.release();
        throw;
    }
    // The result boxes the step filled or showed, and the panel's repeats of them.
    std::vector<vcl::TEdit*> filled, repeats;
    for (const Before& b : before) {
        const std::string text = b.box->Text;
        // New means visible and not blank, and either hidden before or with another text, so a
        // repeated step that changes nothing asks nothing.
        const bool isNew =
            b.box->Visible && !trimmed(text).empty() && (!b.visible || text != b.text);
        bool wasAnswered = false;
        for (const Asked& a : answered_) {
            // The text is compared too: a box answered earlier is asked again if its value has
            // changed since.
            wasAnswered = wasAnswered || (a.box == b.box && a.text == text);
        }
        if (isNew && !wasAnswered && isResultBox(form, b.box)) {
            filled.push_back(b.box);
        }
    }
    for (const Repeat& r : kRepeats) {
        vcl::TEdit* box = form.*r.box;
        const auto was = std::find_if(before.begin(), before.end(),
                                      [box](const Before& b) { return b.box == box; });
        const bool isNew = box->Visible && (!was->visible || was->text != std::string(box->Text));
        // Taken where its source is about to be asked: left filled, the panel would give the
        // answer away.
        if (isNew && std::find(filled.begin(), filled.end(), form.*r.of) != filled.end()) {
            repeats.push_back(box);
        }
    }
    if (filled.empty()) {
        form.working.release();
        return;
    }
    // A one-shot is counted too but adds nothing to right_, so 2 of 2 becomes 2 of 3. A click that
    // filled nothing new is not counted.
    ++taken_;
    if (kind == Kind::OneShot) {
        for (vcl::TEdit* box : filled) {
            answered_.push_back({box, box->Text, box->Color, box->ReadOnly, false});
        }
        form.working.release();
        tell(form, i18n::tr(N_("Shown: that step counts as shown")));
        return;
    }
    step_ = button;
    // Looked up before the boxes open and take the keyboard; finish uses it to put the focus back.
    next_ = vcl::Application != nullptr ? vcl::Application->KeyboardPlace(button) : nullptr;
    firstTry_ = true;
    ask(form, filled, repeats);
}

void Practice::ask(TForm2& form, const std::vector<vcl::TEdit*>& boxes,
                   const std::vector<vcl::TEdit*>& repeats) {
    for (const bool main : {true, false}) { // the main result first
        for (vcl::TEdit* box : boxes) {
            if (isMainResult(form, box) == main) {
                asked_.push_back({box, box->Text, box->Color, box->ReadOnly, true});
            }
        }
    }
    for (vcl::TEdit* box : repeats) {
        // Kept with open false: the box is emptied and restored with the rest, but cycle and check
        // pass over it.
        asked_.push_back({box, box->Text, box->Color, box->ReadOnly, false});
        box->Text = "";
    }
    // Opened from the last to the first: the keyboard goes to the box opened
    // last, the first.
    const std::string description = i18n::tr(N_("Your answer; Enter checks it"));
    for (auto a = asked_.rbegin(); a != asked_.rend(); ++a) {
        if (a->open) {
            a->box->Text = "";
            a->box->Color = vcl::clWindow;
            a->box->ReadOnly = false;
            a->box->Describe(a->box->AccessibleName(), description);
            a->box->SetPlaceholder(symbolOf(form, a->box));
            form.NoteChange(a->box, vcl::TChange::Unlocked);
        }
    }
    tell(form, i18n::tr(N_("Type the results in the empty boxes, then press Enter (Escape "
                           "shows them)")));
}

// The box as the step left it.
void Practice::show(Asked& asked) {
    // Also undoes what ask and check set: the colour, the description and the placeholder. With
    // open false, check and cycle leave the box alone.
    asked.box->Text = asked.text;
    asked.box->Color = asked.color;
    asked.box->ReadOnly = asked.readOnly;
    asked.box->Describe(asked.box->AccessibleName(), accessibleDescription(asked.box->Name()));
    asked.box->SetPlaceholder({});
    asked.open = false;
}

// Right boxes are closed as they are found, so the next try covers just the wrong ones. The step
// adds to right_ if its first check finds no wrong box; one wrong box clears firstTry_ for the
// whole step.
void Practice::check(TForm2& form) {
    if (!waiting()) {
        return;
    }
    std::vector<const vcl::TEdit*> wrong;
    std::string separatorHint;
    const std::string description = i18n::tr(N_("Not right yet; try again"));
    for (Asked& a : asked_) {
        if (!a.open) {
            continue;
        }
        if (rightAnswer(a.box->Text, a.text)) {
            show(a);
            continue;
        }
        a.box->Color = vcl::clRed;
        a.box->Describe(a.box->AccessibleName(), description);
        wrong.push_back(a.box);
        // The wrong separator stays a wrong answer but earns a hint: under a comma, "4.544" is
        // tried as "4,544", and if that is right the student is told how to write it. One hint is
        // kept, from the first such box.
        const std::string other = withOtherSeparator(a.box->Text);
        if (separatorHint.empty() && !other.empty() && rightAnswer(other, a.text)) {
            separatorHint = i18n::tr(model::decimalSeparator() == "," ? N_("Use a comma: %1")
                                                                      : N_("Use a point: %1"),
                                     {trimmed(other)});
        }
    }
    if (wrong.empty()) {
        right_ += firstTry_ ? 1 : 0;
        finish(form);
        tell(form, i18n::tr(N_("Right")));
        return;
    }
    firstTry_ = false;
    const_cast<vcl::TEdit*>(wrong.front())->SetFocus();
    std::string feedback =
        wrong.size() == 1
            ? i18n::tr(N_("Not right yet: %1"), {names(form, wrong)})
            : i18n::tr(N_("%1 boxes not right yet: %2"),
                       {std::to_string(static_cast<int>(wrong.size())), names(form, wrong)});
    if (!separatorHint.empty()) {
        feedback += ". " + separatorHint;
    }
    tell(form, feedback);
}

// Moves the focus among the open boxes and wraps at both ends; false means that none is open and
// nothing moved. With three open, back from the first is (0 + 2) % 3 = 2; adding size - 1 avoids
// taking 1 from an unsigned 0. With the focus elsewhere it enters at the first box, or at the last
// going backwards.
bool Practice::cycle(bool backwards) {
    std::vector<vcl::TEdit*> open;
    for (const Asked& a : asked_) {
        if (a.open) {
            open.push_back(a.box);
        }
    }
    if (open.empty()) {
        return false;
    }
    const vcl::TControl* focused =
        vcl::Application != nullptr ? vcl::Application->FocusedControl() : nullptr;
    const auto at = std::find(open.begin(), open.end(), focused);
    std::size_t next = 0;
    if (at != open.end()) {
        const auto here = static_cast<std::size_t>(at - open.begin());
        next = (here + (backwards ? open.size() - 1 : 1)) % open.size();
    } else if (backwards) {
        next = open.size() - 1;
    }
    open[next]->SetFocus();
    return true;
}

void Practice::showMe(TForm2& form) {
    if (!waiting()) {
        return;
    }
    // Finished first, so that the step's lines are released before the working is opened. The step
    // stays in taken_ without a gain in right_.
    finish(form);
    tell(form, i18n::tr(N_("Shown: the working holds the step's lines")));
    if (showWorking) {
        showWorking();
    }
}

// Every box of the step as the step left it, its lines into the working, and
// the keyboard back to the step (or the next button, where the step greyed
// itself out).
void Practice::finish(TForm2& form) {
    for (Asked& a : asked_) {
        show(a);
        answered_.push_back(a);
    }
    asked_.clear();
    form.working.release();
    if (step_ == nullptr) {
        return;
    }
    // The place found when the step was run comes first; without one, the step's own button is
    // tried.
    vcl::TControl* place = next_ != nullptr ? next_ : step_;
    next_ = nullptr;
    if (place->Visible && place->Enabled) {
        place->SetFocus();
        step_ = nullptr;
        return;
    }
    const std::vector<vcl::TControl*>& order = form.TabOrder();
    auto at = std::find(order.begin(), order.end(), step_);
    // Searches the tab order from the step itself, wrapping: with 10 controls and the step at 8 it
    // looks at 8, 9, 0, 1 and so on, each at most once. It stops at the first button that is
    // visible and enabled; if there is none, or the step is not in the order, the focus is not
    // moved.
    for (std::size_t i = 0; at != order.end() && i < order.size(); ++i) {
        vcl::TControl* next =
            order[(static_cast<std::size_t>(at - order.begin()) + i) % order.size()];
        if (dynamic_cast<vcl::TButtonControl*>(next) != nullptr && next->Visible && next->Enabled) {
            next->SetFocus();
            break;
        }
    }
    step_ = nullptr;
}

} // namespace app
