#pragma once

// The application object: start-up, the message loop, and the one place where
// an error that left an action is caught and shown.

#include "form.h"

#include <functional>
#include <string>
#include <vector>

namespace vcl {

class TApplication : public TObject, public TUserEvents {
public:
    TApplication();
    ~TApplication() override;

    void Initialize();

    // Creates a window into `reference`; the first one created is the main
    // window. The application owns its windows: when it goes, they go, and
    // every reference it filled is set back to null.
    template <class Form> void CreateForm(Form*& reference) {
        reference = new Form();
        reference->SetUserEvents(this);
        forms_.push_back({reference, [&reference] { reference = nullptr; }});
        if (mainForm_ == nullptr) {
            mainForm_ = reference;
        }
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main window and dispatches user events until it closes.
    void Run();

    // Runs what a user's event starts. An exception that leaves it is shown
    // in the error box, and the program goes on; the keyboard then goes to
    // KeyboardPlace.
    void HandleUserEvent(const std::function<void()>& event) override;
    // Where the keyboard goes when the user's event that is running ends,
    // after what it has changed so far, from the control it was on (null:
    // it stays where it is). An edit box the event unlocked takes it for
    // typing; else a control of the same kind that the event revealed (the
    // next step), the first after it in the tab order; else, where the
    // event greyed out or hid that control, the step its window names as
    // following it, then the next button, then the next control at all.
    TControl* KeyboardPlace(TControl* focused) const;
    // The control of one of the application's windows that has the keyboard.
    TControl* FocusedControl() const;
    // What a user's event did to a control (where the keyboard may go).
    void NoteChange(TControl* control, TChange change) override;
    void ShowException(const std::string& message);
    // Something a screen reader hears first when the user's event ends,
    // before what the event changed (after the error, where it ends in one).
    void Tell(const std::string& message) { told_ = message; }

    // The error box: a stop icon, one OK button, the message as its text and
    // the application's title as its caption. Tests put a recorder here.
    using ErrorBox = std::function<void(const std::string& title, const std::string& text)>;
    void SetErrorBox(ErrorBox box) { errorBox_ = std::move(box); }
    // What an error's message says in the error box (its own words without).
    using MessageText = std::function<std::string(const std::string& message)>;
    void SetMessageText(MessageText text) { messageText_ = std::move(text); }

    std::string Title() const;

private:
    struct OwnedForm {
        TForm* form;
        std::function<void()> clearReference;
    };
    std::vector<OwnedForm> forms_;
    TForm* mainForm_ = nullptr;
    void keepKeyboardPlace(TControl* focused);
    void announceChanges();
    bool wasChanged(TControl* control, TChange change) const;
    TControl* unlockedBox() const;
    std::vector<std::pair<TControl*, TChange>> changes_;
    std::string shownError_; // the error box's text, where the event ended in one
    std::string told_;       // what the event asked to be told first
    ErrorBox errorBox_;
    MessageText messageText_;
};

extern TApplication* Application;

// The message as the error box shows it: "." appended when the message is not
// empty and its last character comes after "." in the character codes.
std::string errorBoxText(const std::string& message);

// The title the program never sets: the program file's name without folder,
// cut at its first ".", every character after the first in lower case.
std::string titleFromProgramPath(const std::string& path);

// What a screen reader is told after an action: its error, else what it
// showed or wrote, each box by its name and text in the order the action did
// it, then the buttons it showed, the next step ("R(eq1) 13.7 K, Compute
// R(eq2)"), each control once; the boxes' list cut after about 150
// characters, the steps never; nothing when it changed nothing.
std::string announcement(const std::vector<std::pair<TControl*, TChange>>& changes,
                         const std::string& error);

} // namespace vcl
