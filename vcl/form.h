#pragma once

// A fixed-size top-level window that owns its controls. All controls are
// direct children of it, so all its option buttons form one group.

#include "controls.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vcl {

// What an action did to a control that the application may act on when the
// action ends: where the keyboard goes next.
enum class TChange {
    Revealed,    // shown
    Unlocked,    // an edit box the student can now type into
    TextChanged, // an edit box's text
};

// Where a window's controls send what the user does: the application that
// created the window, which catches and shows what goes wrong.
class TUserEvents {
public:
    virtual void HandleUserEvent(const std::function<void()>& event) = 0;
    virtual void NoteChange(TControl* control, TChange change) = 0;

protected:
    ~TUserEvents() = default;
};

class TForm : public TObject {
public:
    // A detached window has no native window nor widgets: it holds its
    // controls' properties and runs their events, and is never shown (a
    // window computed in the background).
    explicit TForm(bool detached = false);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    native::Widget* window() const { return window_; }

    // Design-time properties of the window itself.
    void SetCaption(const std::string& caption);
    void SetClientSize(int width, int height);
    void SetColor(TColor color);
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }

    // The scale at which the whole window is shown: every place, size, font
    // and frame of the design times this (1, the design itself). Controls
    // are laid out again, so text stays crisp and clicks and screen readers
    // find each control where it is drawn.
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);
    // A rectangle of the design as shown at the zoom: its edges scaled and
    // rounded, so neighbours stay neighbours.
    TRect ScaledRect(const TRect& design) const;
    // How wide a caption may be drawn, at the design size: a label's, or an
    // option button's or check box's that needs more than its control's
    // width, runs on to the right up to the next control on its row, less a
    // gap, never over it; a button whose width holds only its mark (a
    // selector, its caption left outside by design) and a push button keep
    // their width. The same on every edition, so that no edition cuts a
    // caption another shows.
    int CaptionReach(const TControl& control) const;

    // The buttons' captions take the room they need (CaptionReach), once
    // every neighbour is in place: before the window is first shown.
    void FitCaptions();
    // Shows the window, its captions fitted.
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

    // Tab and Shift+Tab go through these controls in this order.
    void SetTabOrder(const std::vector<TControl*>& order);
    const std::vector<TControl*>& TabOrder() const { return tabOrder_; }
    // The control whose native widget this is, if it is one of the window's.
    TControl* ControlOf(const native::Widget* widget) const;

    // What the user does to a control runs through here; the application
    // that created the window sets itself as the receiver.
    void SetUserEvents(TUserEvents* receiver) { userEvents_ = receiver; }
    void HandleUserEvent(const std::function<void()>& event);
    void NoteChange(TControl* control, TChange change);

    const std::vector<std::unique_ptr<TControl>>& controls() const { return controls_; }
    const std::vector<TRadioButton*>& radioButtons() const { return radioButtons_; }
    void registerRadioButton(TRadioButton* button) { radioButtons_.push_back(button); }

private:
    native::Widget* window_;
    TUserEvents* userEvents_ = nullptr;
    TFont font_;
    int clientWidth_ = 0, clientHeight_ = 0;
    double zoom_ = 1;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::vector<TRadioButton*> radioButtons_;
    std::vector<TControl*> tabOrder_;
};

} // namespace vcl
