#pragma once

// Practice: the student works each step out before the window shows it.
//
// While practice is on, a step that computes (each reduction, expansion,
// power, Thevenin and Norton step) runs as always, and then the result boxes
// it filled appear empty and open for typing, each showing the symbol of what
// it asks for ("RT", "IT", "E(R4)"), the keyboard in the step's main result
// (a box that only repeats one of them, the panel's EOC, R_Thev or ISC,
// waits empty; a box the student has already answered in this pass through
// the lesson is not asked again). Tab and Shift+Tab go round the open boxes. Enter checks every
// open box: an answer is right when it is a number (the input boxes' rules; the box's own unit may
// follow) within one unit of the last digit the box shows, or 1% of the value, whichever is larger,
// or the box's own text. A right answer shows the program's own text and colour at once; a wrong or
// missing one stays open, marked red, and the feedback names the boxes still wrong, never their
// values; an answer that is right with the other decimal separator gets a hint naming the one to
// use. Escape or "Show me" gives up on the step: its results show as outside practice, and the
// working shows its lines as the hint.
//
// The answers never reach the circuit: the window after a step is the window
// outside practice. Any other click first shows the step in progress (it
// counts as shown); a one-shot action (Compute ALL and the like) shows what
// it computed and counts as one step shown. The status bar keeps the tally,
// steps right at the first try out of steps taken, with the feedback after
// it; a screen reader hears the feedback (the open boxes' descriptions, and
// the page's live region).

#include <functional>
#include <string>
#include <vector>

class TForm2;
namespace vcl {
class TControl;
class TEdit;
class TRadioButton;
enum class TColor;
} // namespace vcl

namespace app {

// Whether an answer typed for a box is right for what the box shows.
bool rightAnswer(const std::string& answer, const std::string& shown);

class Practice {
public:
    bool on() const { return on_; }
    // Practice on or off; off shows a step in progress.
    void turn(TForm2& form, bool on);

    // The student's click on an action button (and every click the action
    // makes in turn, which run as they are).
    void run(TForm2& form, vcl::TRadioButton* button, const std::function<void()>& click);

    // A step's results are waiting for the student's answers.
    bool waiting() const { return !asked_.empty(); }
    // Enter: checks the answers in the open boxes.
    void check(TForm2& form);
    // Escape and "Show me": the step's results, and the working as the hint.
    void showMe(TForm2& form);
    // Tab (Shift+Tab: backwards) while a step waits: the keyboard to the
    // next open box, round from the last to the first. False when no step
    // waits, and Tab goes its usual way.
    bool cycle(bool backwards);

    // What the status bar shows: the tally, then the last feedback.
    std::string status() const;
    // The tally alone ("Practice: 3 of 5 steps right at the first try").
    std::string tally() const;

    // Shows the working (the edition's view of it), for the hint.
    std::function<void()> showWorking;

private:
    struct Asked {
        vcl::TEdit* box;
        std::string text;
        vcl::TColor color;
        bool readOnly;
        bool open; // waiting for the student's answer; else waiting to show
    };
    void ask(TForm2& form, const std::vector<vcl::TEdit*>& boxes,
             const std::vector<vcl::TEdit*>& repeats);
    void show(Asked& asked);
    void finish(TForm2& form);
    void tell(TForm2& form, const std::string& feedback);

    bool on_ = false;
    int depth_ = 0;
    std::vector<Asked> asked_;
    vcl::TRadioButton* step_ = nullptr; // the step the student answers
    vcl::TControl* next_ = nullptr;     // where the keyboard goes after it, as without practice
    // The boxes answered or shown in this pass through the lesson, with
    // their texts: a step that shows one again does not ask for it.
    std::vector<Asked> answered_; // (their boxes and texts)
    bool firstTry_ = true;
    int right_ = 0, taken_ = 0;
    std::string feedback_;
};

} // namespace app
