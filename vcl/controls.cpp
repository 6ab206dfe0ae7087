/*
 * Keeps each control's properties in its own fields and passes every write on to the native
 * widget, which is null when the owner had no native window at construction. Setters that can move
 * the keyboard or need announcing tell the owner through NoteChange. User clicks go through the
 * owner's HandleUserEvent to UserClick, which for option buttons and check boxes ends in the same
 * setter the program uses. Places and fonts are stored as designed and scaled only on the way to
 * the widget.
 */
#include "controls.h"

#include "form.h"

#include <cstdlib>
#include <utility>

namespace vcl {

// ------------------------------------------------------------ TControl

TControl::TControl(TForm* owner, const std::string& name, native::Kind kind,
                   const std::string& caption, TBevel bevel, native::Clicked clicked)
    : owner_(owner), name_(name),
      widget_(owner->window() == nullptr
                  ? nullptr
                  : native::createControl(owner->window(), kind, name, caption, bevel,
                                          std::move(clicked))) {}

TControl::~TControl() {
    if (widget_ != nullptr) {
        native::destroy(widget_);
    }
}

void TControl::setVisible(bool visible) {
    // Only the step from hidden to shown is noted, so the test must come before visible_ is
    // overwritten.
    if (visible && !visible_) {
        owner_->NoteChange(this, TChange::Revealed);
    }
    visible_ = visible;
    if (widget_ != nullptr) {
        native::setVisible(widget_, visible);
    }
}

void TControl::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (widget_ != nullptr) {
        native::setEnabled(widget_, enabled);
    }
}

// ApplyZoom is virtual, so a label placed through here also runs its own override.
void TControl::SetBounds(int left, int top, int width, int height) {
    designBounds_ = TRect{left, top, width, height};
    ApplyZoom();
}

void TControl::SetFont(const TFont& font) {
    designFont_ = font;
    if (widget_ != nullptr) {
        native::setFont(widget_, font, owner_->Zoom());
    }
}

void TControl::Describe(const std::string& name, const std::string& description) {
    accessibleName_ = name;
    if (widget_ != nullptr) {
        native::describe(widget_, name, description);
    }
}

void TControl::SetFocus() {
    if (widget_ == nullptr) {
        return;
    }
    const auto* edit = dynamic_cast<const TEdit*>(this);
    if (edit != nullptr && !edit->ReadOnly) {
        native::focusForTyping(widget_);
    } else {
        native::setFocus(widget_);
    }
}

TRect TControl::DesignBounds() const {
    // A label stores a size of 1 by 1, so its height has to be worked out from its own font or
    // else the window's.
    if (dynamic_cast<const TLabel*>(this) == nullptr) {
        return designBounds_;
    }
    const TFont& font = designFont_ ? *designFont_ : owner_->Font();
    // Adding 19 before dividing by 20 rounds up: a Height of -16 gives (368 + 19) / 20 = 19, where
    // the exact value is 18.4.
    const int line = (std::abs(font.Height) * 23 + 19) / 20; // the line is 1.15 characters high
    return TRect{designBounds_.left, designBounds_.top, 1, line};
}

void TControl::ApplyZoom() {
    if (widget_ == nullptr) {
        return;
    }
    const double zoom = owner_->Zoom();
    if (designFont_) {
        native::setFont(widget_, *designFont_, zoom);
    }
    // Bounds still empty mean that SetBounds has not placed the control yet.
    if (!designBounds_.empty()) {
        native::setBounds(widget_, owner_->ScaledRect(designBounds_), zoom);
    }
}

// ------------------------------------------------------------ TEdit

TEdit::TEdit(TForm* owner, const std::string& name, TBevel bevel)
    : TControl(owner, name, native::Kind::Edit, {}, bevel) {}

// The user types into the widget, so its text counts; text_ can be behind it and serves only
// without a widget.
std::string TEdit::getText() const {
    return widget() != nullptr ? native::text(widget()) : text_;
}

void TEdit::setText(const std::string& text) {
    // Compares with what the box shows, not with text_: after the program writes "4" and the user
    // types "5", writing "4" again is a change. It must run before the new text is stored.
    if (text != getText()) {
        Owner()->NoteChange(this, TChange::TextChanged);
    }
    text_ = text;
    if (widget() != nullptr) {
        native::setText(widget(), text);
    }
    if (OnWrite) {
        OnWrite(this);
    }
}

void TEdit::setColor(TColor color) {
    color_ = color;
    if (widget() != nullptr) {
        native::setEditColor(widget(), color);
    }
}

void TEdit::setReadOnly(bool readOnly) {
    // A new box starts writable, so setting false on it notes nothing; only true to false counts
    // as unlocking.
    if (readOnly_ && !readOnly) {
        Owner()->NoteChange(this, TChange::Unlocked);
    }
    readOnly_ = readOnly;
    if (widget() != nullptr) {
        native::setReadOnly(widget(), readOnly);
    }
}

void TEdit::SetPlaceholder(const std::string& text) {
    if (widget() != nullptr) {
        native::setPlaceholder(widget(), text);
    }
}

// ------------------------------------------------------------ TLabel

TLabel::TLabel(TForm* owner, const std::string& name, const std::string& caption)
    : TControl(owner, name, native::Kind::Label, caption) {}

void TLabel::SetPosition(int left, int top) {
    SetBounds(left, top, 1, 1); // the size follows the caption
}

void TLabel::ApplyZoom() {
    TControl::ApplyZoom();
    // Only the scaled corner is used; the stored 1 by 1 size is ignored here.
    const TRect shown = Owner()->ScaledRect(designBounds());
    if (widget() != nullptr) {
        native::placeLabel(widget(), shown.left, shown.top, Owner()->Zoom());
    }
}

// ------------------------------------------------------------ buttons

// Every button's clicks, on every platform, come in here.
TButtonControl::TButtonControl(TForm* owner, const std::string& name, native::Kind kind,
                               const std::string& caption)
    : TControl(owner, name, kind, caption, TBevel::None,
               [this] { Owner()->HandleUserEvent([this] { UserClick(); }); }) {}

void TButtonControl::SetColor(TColor color) {
    if (widget() != nullptr) {
        native::setButtonColor(widget(), color);
    }
}

TRadioButton::TRadioButton(TForm* owner, const std::string& name, const std::string& caption)
    : TButtonControl(owner, name, native::Kind::Option, caption) {
    // Joins the list that setChecked goes through to clear the siblings.
    owner->registerRadioButton(this);
}

// Stores and draws the mark without running OnClick, so clearing a sibling never starts that
// sibling's action.
void TRadioButton::showMark(bool checked) {
    checked_ = checked;
    if (widget() != nullptr) {
        native::showMark(widget(), checked);
    }
}

void TRadioButton::setChecked(bool checked) {
    // Unchecking leaves the siblings alone, so the group can end with none checked.
    if (!checked) {
        showMark(false);
        return;
    }
    if (checked_) {
        return;
    }
    showMark(true);
    for (TRadioButton* sibling : Owner()->radioButtons()) {
        if (sibling != this) {
            sibling->showMark(false);
        }
    }
    // Runs last, so the handler finds this button checked and its siblings cleared.
    if (OnClick) {
        OnClick(this);
    }
}

void TRadioButton::UserClick() {
    if (!checked_) {
        setChecked(true);
    }
}

TCheckBox::TCheckBox(TForm* owner, const std::string& name, const std::string& caption)
    : TButtonControl(owner, name, native::Kind::Check, caption) {}

void TCheckBox::setChecked(bool checked) {
    if (checked == checked_) {
        return;
    }
    // Stored before OnClick runs, so the handler reads the new value, and writing that same value
    // from inside it returns at once.
    checked_ = checked;
    if (widget() != nullptr) {
        native::showMark(widget(), checked);
    }
    if (OnClick) {
        OnClick(this);
    }
}

void TCheckBox::UserClick() {
    // Toggles the stored value, not the mark on the screen; setChecked then writes the result to
    // the widget.
    setChecked(!checked_);
}

TButton::TButton(TForm* owner, const std::string& name, const std::string& caption)
    : TButtonControl(owner, name, native::Kind::Push, caption) {}

void TButton::UserClick() {
    if (OnClick) {
        OnClick(this);
    }
}

// ------------------------------------------------------------ TStatusBar

TStatusBar::TStatusBar(TForm* owner, const std::string& name)
    : TControl(owner, name, native::Kind::StatusBar) {}

void TStatusBar::setSimpleText(const std::string& text) {
    // The getter reads this copy, never the widget. No change is noted, so status text does not
    // reach the owner's NoteChange.
    text_ = text;
    if (widget() != nullptr) {
        native::setStatusText(widget(), text);
    }
}

} // namespace vcl
