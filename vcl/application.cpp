#include "application.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <typeinfo>
#include <utility>

namespace vcl {

TApplication* Application = nullptr;

TApplication::TApplication() {
    Application = this;
}

TApplication::~TApplication() {
    for (OwnedForm& owned : forms_) {
        delete owned.form;
        owned.clearReference();
    }
    if (Application == this) {
        Application = nullptr;
    }
}

void TApplication::Initialize() {
    native::initialize();
}

void TApplication::Run() {
    if (mainForm_ != nullptr) {
        mainForm_->FitCaptions();
        native::run(mainForm_->window());
    }
}

void TApplication::HandleUserEvent(const std::function<void()>& event) {
    TControl* focused = FocusedControl();
    changes_.clear();
    shownError_.clear();
    told_.clear();
    try {
        event();
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("Unknown error");
    }
    keepKeyboardPlace(focused);
    announceChanges();
    changes_.clear();
}

void TApplication::announceChanges() {
    std::string message = announcement(changes_, shownError_);
    if (!told_.empty() && !shownError_.empty()) {
        message += " " + told_; // the error, then what it concerns
    } else if (!told_.empty()) {
        message = told_ + (message.empty() ? "" : " " + message);
    }
    if (!message.empty() && mainForm_ != nullptr) {
        native::announce(mainForm_->window(), message);
    }
}

std::string announcement(const std::vector<std::pair<TControl*, TChange>>& changes,
                         const std::string& error) {
    if (!error.empty()) {
        return error;
    }
    constexpr std::size_t kLength = 150;
    std::vector<std::string> values;
    std::string steps;
    std::vector<TControl*> told;
    for (const auto& [control, change] : changes) {
        if (change == TChange::Unlocked || !control->Visible ||
            std::find(told.begin(), told.end(), control) != told.end()) {
            continue;
        }
        std::string item = control->AccessibleName();
        if (auto* edit = dynamic_cast<TEdit*>(control)) {
            const std::string text = edit->Text;
            if (text.empty()) {
                continue;
            }
            values.push_back(item + (item.empty() ? "" : " ") + text);
        } else if (dynamic_cast<TButtonControl*>(control) != nullptr && !item.empty()) {
            steps += (steps.empty() ? "" : ", ") + item;
        } else {
            continue;
        }
        told.push_back(control);
    }
    // The values as far as they fit with the steps after them; the steps
    // (what to do next) whole.
    const std::size_t room = kLength - std::min(kLength, steps.size());
    std::string message;
    for (const std::string& value : values) {
        if (message.size() + value.size() > room) {
            message += message.empty() ? "..." : ", ...";
            break;
        }
        message += (message.empty() ? "" : ", ") + value;
    }
    if (!steps.empty()) {
        message += (message.empty() ? "" : ", ") + steps;
    }
    return message;
}

void TApplication::NoteChange(TControl* control, TChange change) {
    changes_.emplace_back(control, change);
}

bool TApplication::wasChanged(TControl* control, TChange change) const {
    return std::find(changes_.begin(), changes_.end(), std::make_pair(control, change)) !=
           changes_.end();
}

TControl* TApplication::FocusedControl() const {
    const native::Widget* widget = native::focusedWidget();
    if (widget == nullptr) {
        return nullptr;
    }
    for (const OwnedForm& owned : forms_) {
        if (TControl* control = owned.form->ControlOf(widget)) {
            return control;
        }
    }
    return nullptr;
}

// An action that unlocks an edit box for typing (a selector beside an input
// box) hands the keyboard to that box with its whole text selected, so that
// what the student types next replaces it, as in any form. An action that
// reveals the next step (a control of the kind the keyboard was on) hands the
// keyboard to it, so that Space, Space, Space walks the lesson. An action
// that disables or hides the control the keyboard was on and reveals no
// step passes the focus on, so that a keyboard user goes on from where they
// were: to the step the window names as following it, else to the next
// button in the tab order as the window now stands (something to act with,
// not a display box, where a platform would put it by itself), else to the
// next control at all. The same on every platform.
TControl* TApplication::unlockedBox() const {
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
        TControl* box = change->first;
        if (change->second == TChange::Unlocked && box->Visible && box->Enabled &&
            !static_cast<TEdit*>(box)->ReadOnly) {
            return box;
        }
    }
    return nullptr;
}

TControl* TApplication::KeyboardPlace(TControl* focused) const {
    if (TControl* box = unlockedBox()) {
        return box;
    }
    if (focused == nullptr) {
        return nullptr;
    }
    const std::vector<TControl*>& order = focused->Owner()->TabOrder();
    const auto at = std::find(order.begin(), order.end(), focused);
    if (at == order.end()) {
        return nullptr;
    }
    const auto start = static_cast<std::size_t>(at - order.begin());
    auto firstAfter = [&](auto preferred) -> TControl* {
        for (std::size_t i = 1; i < order.size(); ++i) {
            TControl* next = order[(start + i) % order.size()];
            if (preferred(next) && next->Visible && next->Enabled) {
                return next;
            }
        }
        return nullptr;
    };
    const bool onButton = dynamic_cast<TButtonControl*>(focused) != nullptr;
    if (TControl* step = firstAfter([&](TControl* c) {
            return onButton && wasChanged(c, TChange::Revealed) && typeid(*c) == typeid(*focused);
        })) {
        return step;
    }
    if (focused->Visible && focused->Enabled) {
        return nullptr;
    }
    TControl* following = focused->FollowingStep();
    if (following != nullptr && following->Visible && following->Enabled) {
        return following;
    }
    if (TControl* button =
            firstAfter([](TControl* c) { return dynamic_cast<TButtonControl*>(c) != nullptr; })) {
        return button;
    }
    return firstAfter([](TControl*) { return true; });
}

void TApplication::keepKeyboardPlace(TControl* focused) {
    if (TControl* box = unlockedBox()) {
        native::focusForTyping(box->widget());
    } else if (TControl* next = KeyboardPlace(focused)) {
        native::setFocus(next->widget());
    }
}

void TApplication::ShowException(const std::string& message) {
    const std::string text = errorBoxText(messageText_ ? messageText_(message) : message);
    shownError_ = text;
    if (errorBox_) {
        errorBox_(Title(), text);
        return;
    }
    native::showErrorBox(mainForm_ != nullptr ? mainForm_->window() : nullptr, Title(), text);
}

std::string TApplication::Title() const {
    return titleFromProgramPath(native::programPath());
}

std::string errorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + '.';
    }
    return message;
}

std::string titleFromProgramPath(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string stem = name.substr(0, name.find('.'));
    for (std::size_t i = 1; i < stem.size(); ++i) {
        stem[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(stem[i])));
    }
    return stem;
}

} // namespace vcl
