#pragma once

// The controls the window is made of, in the toolkit's shape. Actions read
// and write the properties only:
//
//   nmeReq2->Text = "4.544 K";  nmeReq2->Visible = true;
//   btnCompute_Req2->Enabled = false;  btnTransfer->Checked = true;
//
// The control, not the platform, holds the truth of every property: a hidden
// control on a window not yet shown still reports its own Visible. Each
// control owns one native widget of its platform's backend (native.h).

#include "colors.h"
#include "fonts.h"
#include "native.h"
#include "property.h"

#include <functional>
#include <optional>
#include <string>

namespace vcl {

class TForm;

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TControl : public TObject {
    bool getVisible() const { return visible_; }
    void setVisible(bool visible);
    bool getEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

public:
    // A button passes what the user's click on it does (`clicked`).
    TControl(TForm* owner, const std::string& name, native::Kind kind,
             const std::string& caption = {}, TBevel bevel = TBevel::None,
             native::Clicked clicked = {});
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    Property<TControl, bool, &TControl::getVisible, &TControl::setVisible> Visible{this};
    Property<TControl, bool, &TControl::getEnabled, &TControl::setEnabled> Enabled{this};

    const std::string& Name() const { return name_; }
    TForm* Owner() const { return owner_; }
    native::Widget* widget() const { return widget_; }
    // Place, size and font as designed; the control shows them at its
    // window's zoom.
    void SetBounds(int left, int top, int width, int height);
    void SetFont(const TFont& font);
    // What a screen reader announces for the control.
    void Describe(const std::string& name, const std::string& description);
    const std::string& AccessibleName() const { return accessibleName_; }
    // The keyboard to the control; to an edit box open for typing with its
    // whole text selected.
    void SetFocus();
    // The step that follows this one where this one greys itself out and
    // reveals none (the keyboard goes on there).
    void SetFollowingStep(TControl* following) { following_ = following; }
    TControl* FollowingStep() const { return following_; }
    // Where the design puts the control; a label's size is its caption's
    // line (its width unknown until drawn, its height the font's).
    TRect DesignBounds() const;
    // Shows the design at the window's zoom again (the window calls this when
    // its zoom changes).
    virtual void ApplyZoom();

protected:
    const TRect& designBounds() const { return designBounds_; }

private:
    TForm* owner_;
    std::string name_;
    std::string accessibleName_;
    native::Widget* widget_;
    TRect designBounds_;
    TControl* following_ = nullptr;
    std::optional<TFont> designFont_;
    bool visible_ = true;
    bool enabled_ = true;
};

class TEdit : public TControl {
    std::string getText() const;
    void setText(const std::string& text);
    TColor getColor() const { return color_; }
    void setColor(TColor color);
    bool getReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

public:
    TEdit(TForm* owner, const std::string& name, TBevel bevel);

    Property<TEdit, std::string, &TEdit::getText, &TEdit::setText> Text{this};
    Property<TEdit, TColor, &TEdit::getColor, &TEdit::setColor> Color{this};
    Property<TEdit, bool, &TEdit::getReadOnly, &TEdit::setReadOnly> ReadOnly{this};
    // Runs after the program writes the box's text, the same text or another.
    TNotifyEvent OnWrite;
    // What the box shows, greyed, while it is empty (empty: nothing).
    void SetPlaceholder(const std::string& text);

private:
    TColor color_ = clWindow;
    bool readOnly_ = false; // as the window is made; the catalogue sets it
    std::string text_;      // the text last written (a detached window's only copy)
};

// A caption on the window's colour (labels are transparent).
class TLabel : public TControl {
public:
    TLabel(TForm* owner, const std::string& name, const std::string& caption);
    // A label is as large as its caption needs, at its top-left corner.
    void SetPosition(int left, int top);
    void ApplyZoom() override;
};

class TButtonControl : public TControl {
public:
    // The user's clicks on it run UserClick through the window, which shows
    // any error they end in.
    TButtonControl(TForm* owner, const std::string& name, native::Kind kind,
                   const std::string& caption);
    TNotifyEvent OnClick;
    // A background of its own instead of the window's.
    void SetColor(TColor color);
    // What a user's click (or key) on the control does.
    virtual void UserClick() = 0;
};

// Option buttons of one window form one group. Setting Checked to true on an
// unchecked button marks it, clears every sibling, then runs OnClick and
// returns when that returns, whether the button is visible, enabled or not.
// True on a checked button and false on any run nothing.
class TRadioButton : public TButtonControl {
    bool getChecked() const { return checked_; }
    void setChecked(bool checked);

public:
    TRadioButton(TForm* owner, const std::string& name, const std::string& caption);

    Property<TRadioButton, bool, &TRadioButton::getChecked, &TRadioButton::setChecked> Checked{
        this};

    // What a user's click does: the same as checking it, nothing when checked.
    void UserClick() override;

private:
    void showMark(bool checked);
    bool checked_ = false;
};

// Setting Checked to the other value stores it and runs OnClick; to the same
// value, nothing. A user's click toggles it.
class TCheckBox : public TButtonControl {
    bool getChecked() const { return checked_; }
    void setChecked(bool checked);

public:
    TCheckBox(TForm* owner, const std::string& name, const std::string& caption);

    Property<TCheckBox, bool, &TCheckBox::getChecked, &TCheckBox::setChecked> Checked{this};

    void UserClick() override;

private:
    bool checked_ = false;
};

class TButton : public TButtonControl {
public:
    TButton(TForm* owner, const std::string& name, const std::string& caption);
    void UserClick() override;
};

class TStatusBar : public TControl {
    std::string getSimpleText() const { return text_; }
    void setSimpleText(const std::string& text);

public:
    TStatusBar(TForm* owner, const std::string& name);

    // The bar's one line of text (empty as the window is made).
    Property<TStatusBar, std::string, &TStatusBar::getSimpleText, &TStatusBar::setSimpleText>
        SimpleText{this};

private:
    std::string text_;
};

} // namespace vcl
