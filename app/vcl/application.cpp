/*
 * Owns the forms, starts and ends the native side, and runs user actions so that an exception ends
 * in an error box and not in the message loop. The box's text and title are tidied by the two free
 * functions at the end.
 */
#include "app/vcl/application.h"

#include <cctype>
#include <exception>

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
    // Another application object made since then has taken over the global pointer, and it stays.
    if (Application == this) {
        Application = nullptr;
    }
}

void TApplication::Initialize() {
    native::initialize();
}

void TApplication::Run() {
    if (mainForm_ != nullptr) {
        native::run(mainForm_->window());
    }
}

void TApplication::HandleUserEvent(const std::function<void()>& event) {
    // The focus is noted before the event, which may hide or disable the focused widget. The list
    // of revealed widgets is emptied first so that it holds this event's alone, and the keyboard's
    // place is settled even after an error.
    native::Widget* focused = native::focusedWidget();
    revealed_.clear();
    try {
        event();
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("Unknown error");
    }
    native::keepKeyboardPlace(focused, revealed_);
    revealed_.clear();
}

void TApplication::NoteRevealed(native::Widget* widget) {
    revealed_.push_back(widget);
}

void TApplication::ShowException(const std::string& message) {
    const std::string text = errorBoxText(message);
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
    // Compares character codes: "Bad value" gains a full stop, while "Done." and "50%" stay as
    // they are. The cast makes the bytes of non-ASCII letters count as high, not negative.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + '.';
    }
    return message;
}

std::string titleFromProgramPath(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string stem = name.substr(0, name.find('.'));
    // Starts at 1 to keep the first letter's case: "C:\Apps\OHMS.V2.EXE" gives "Ohms", cut at the
    // first dot of the name.
    for (std::size_t i = 1; i < stem.size(); ++i) {
        stem[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(stem[i])));
    }
    return stem;
}

} // namespace vcl
