#pragma once

// A fixed-size top-level window that owns its controls. All controls are
// direct children of it, so all its option buttons form one group.

#include "app/vcl/controls.h"

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace vcl {

// Where a window's controls send what the user does: the application that
// created the window, which catches and shows what goes wrong.
class TUserEvents {
public:
    virtual void HandleUserEvent(const std::function<void()>& event) = 0;
    virtual void NoteRevealed(QWidget* widget) = 0;

protected:
    ~TUserEvents() = default;
};

class TForm : public TObject {
public:
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    QWidget* window() const { return window_; }

    // Design-time properties of the window itself.
    void SetCaption(const QString& caption);
    void SetClientSize(int width, int height);
    void SetColor(TColor color);
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }

    void Show();
    // Closes the window at once, without a question; closing the main
    // window ends the program.
    void Close();

    // Creates a control of the window; the form keeps it until it dies.
    template <class Control, class... Args> Control* add(Args&&... args) {
        auto control = std::make_unique<Control>(this, std::forward<Args>(args)...);
        Control* raw = control.get();
        controls_.push_back(std::move(control));
        return raw;
    }

    // What the user does to a control runs through here; the application
    // that created the window sets itself as the receiver.
    void SetUserEvents(TUserEvents* receiver) { userEvents_ = receiver; }
    void HandleUserEvent(const std::function<void()>& event);
    void NoteRevealed(QWidget* widget);

    const std::vector<std::unique_ptr<TControl>>& controls() const { return controls_; }
    const std::vector<TRadioButton*>& radioButtons() const { return radioButtons_; }
    void registerRadioButton(TRadioButton* button) { radioButtons_.push_back(button); }

private:
    QWidget* window_;
    TUserEvents* userEvents_ = nullptr;
    TFont font_;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::vector<TRadioButton*> radioButtons_;
};

} // namespace vcl
