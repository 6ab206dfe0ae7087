/*
 * Wraps Qt widgets in controls that keep their own visibility, enabled state, marks and design
 * measures, and push these to the widget; an edit box's text and read-only state are read from the
 * widget itself. Design bounds and fonts stay unscaled, and ApplyZoom works out what is shown from
 * them and the owner's zoom, so it can be repeated without rounding errors adding up. Clicks go
 * from the Qt signal through the form's HandleUserEvent to UserClick or OnClick.
 */
#include "app/vcl/controls.h"

#include "app/vcl/form.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace vcl {

// ------------------------------------------------------------ TControl

TControl::TControl(TForm* owner, const QString& name, QWidget* widget)
    : owner_(owner), name_(name), widget_(widget) {
    widget_->setObjectName(name);
}

TControl::~TControl() {
    delete widget_;
}

void TControl::setVisible(bool visible) {
    // Only a change from hidden to visible is noted, so this must come before visible_ is
    // overwritten.
    if (visible && !visible_) {
        owner_->NoteRevealed(widget_);
    }
    visible_ = visible;
    widget_->setVisible(visible);
}

void TControl::setEnabled(bool enabled) {
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    designBounds_ = QRect(left, top, width, height);
    ApplyZoom();
}

void TControl::ApplyZoom() {
    const double zoom = owner_->Zoom();
    widget_->setProperty("zoom", zoom);
    if (designFont_) {
        widget_->setFont(toQFont(*designFont_, zoom));
    }
    // Until SetBounds is called the rectangle is invalid, and the widget keeps the geometry it
    // has.
    if (designBounds_.isValid()) {
        widget_->setGeometry(owner_->ScaledRect(designBounds_));
    }
}

void TControl::SetFont(const TFont& font) {
    designFont_ = font;
    widget_->setFont(toQFont(font, owner_->Zoom()));
    // Only the enabled look takes the font's colour; disabled stays grey.
    QPalette palette = widget_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, toQColor(font.Color));
        palette.setColor(group, QPalette::Text, toQColor(font.Color));
        palette.setColor(group, QPalette::ButtonText, toQColor(font.Color));
    }
    widget_->setPalette(palette);
}

// ------------------------------------------------------------ TEdit

TEdit::TEdit(TForm* owner, const QString& name, TBevel bevel)
    : TControl(owner, name, new BevelEdit(bevel, owner->window())) {}

BevelEdit* TEdit::edit() const {
    return static_cast<BevelEdit*>(widget());
}

void TEdit::ApplyZoom() {
    edit()->setZoom(Owner()->Zoom());
    TControl::ApplyZoom();
}

std::string TEdit::getText() const {
    return edit()->text().toStdString();
}

void TEdit::setText(const std::string& text) {
    edit()->setText(QString::fromStdString(text));
    // Setting the text leaves the cursor at its end; moving it back keeps the start of a long text
    // in view.
    edit()->setCursorPosition(0);
}

void TEdit::setColor(TColor color) {
    color_ = color;
    QPalette palette = edit()->palette();
    palette.setColor(QPalette::Base, toQColor(color));
    edit()->setPalette(palette);
}

bool TEdit::getReadOnly() const {
    return edit()->isReadOnly();
}

void TEdit::setReadOnly(bool readOnly) {
    edit()->setReadOnly(readOnly);
}

// ------------------------------------------------------------ TLabel

TLabel::TLabel(TForm* owner, const QString& name, const QString& caption)
    : TControl(owner, name, new QLabel(caption, owner->window())) {
    label()->setTextFormat(Qt::PlainText);
    label()->setMargin(0);
}

QLabel* TLabel::label() const {
    return static_cast<QLabel*>(widget());
}

void TLabel::SetPosition(int left, int top) {
    SetBounds(left, top, 1, 1); // the size follows the caption
}

void TLabel::ApplyZoom() {
    TControl::ApplyZoom();
    // The base class has just applied the scaled 1 by 1 rectangle, so the size is now taken from
    // the caption in the font for this zoom, and the corner is set again. At zoom 1.5 a label
    // designed at (10, 21) lands at (15, 32).
    label()->adjustSize();
    label()->move(Owner()->ScaledRect(designBounds()).topLeft());
}

// ------------------------------------------------------------ buttons

void TButtonControl::SetColor(TColor color) {
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    palette.setColor(QPalette::Button, toQColor(color));
    widget()->setPalette(palette);
    widget()->setAutoFillBackground(true);
}

TRadioButton::TRadioButton(TForm* owner, const QString& name, const QString& caption)
    : TButtonControl(owner, name, new OptionWidget(caption, owner->window())) {
    auto* button = static_cast<OptionWidget*>(widget());
    // Qt's own grouping would keep one button checked and could ignore showMark(false); setChecked
    // keeps the group to one mark instead.
    button->setAutoExclusive(false);
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [this] { Owner()->HandleUserEvent([this] { UserClick(); }); });
    owner->registerRadioButton(this);
}

void TRadioButton::showMark(bool checked) {
    checked_ = checked;
    static_cast<OptionWidget*>(widget())->setChecked(checked);
}

// Clearing takes the mark away without calling OnClick and leaves the siblings alone, so a group
// can have no choice at all. Choosing settles every mark first and then calls OnClick once, for
// this button; the siblings are cleared through showMark, so their handlers do not run.
void TRadioButton::setChecked(bool checked) {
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
    if (OnClick) {
        OnClick(this);
    }
}

void TRadioButton::UserClick() {
    // A click on the option already chosen does not run its handler again.
    if (!checked_) {
        setChecked(true);
    }
}

TCheckBox::TCheckBox(TForm* owner, const QString& name, const QString& caption)
    : TButtonControl(owner, name, new CheckWidget(caption, owner->window())) {
    auto* box = static_cast<CheckWidget*>(widget());
    // Qt emits clicked for a click but not for setChecked, so changes made by code do not come
    // back as user events.
    QObject::connect(box, &QAbstractButton::clicked, box,
                     [this] { Owner()->HandleUserEvent([this] { UserClick(); }); });
}

void TCheckBox::setChecked(bool checked) {
    // Unlike an option button, a check box calls OnClick for clearing too, but only on a real
    // change. As checked_ is updated before the handler runs, a handler that sets the same state
    // again stops here.
    if (checked == checked_) {
        return;
    }
    checked_ = checked;
    static_cast<CheckWidget*>(widget())->setChecked(checked);
    if (OnClick) {
        OnClick(this);
    }
}

void TCheckBox::UserClick() {
    setChecked(!checked_);
}

TButton::TButton(TForm* owner, const QString& name, const QString& caption)
    : TButtonControl(owner, name, new QPushButton(caption, owner->window())) {
    auto* button = static_cast<QPushButton*>(widget());
    // With the button as the connection's context, the connection ends when the widget is deleted,
    // so the captured pointer is not used after that.
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        Owner()->HandleUserEvent([this] {
            if (OnClick) {
                OnClick(this);
            }
        });
    });
}

// ------------------------------------------------------------ TStatusBar

TStatusBar::TStatusBar(TForm* owner, const QString& name)
    : TControl(owner, name, new QStatusBar(owner->window())) {
    statusBar()->setSizeGripEnabled(false);
    QPalette palette = statusBar()->palette();
    palette.setColor(QPalette::Window, QColor(240, 240, 240));
    statusBar()->setPalette(palette);
    statusBar()->setAutoFillBackground(true);
}

QStatusBar* TStatusBar::statusBar() const {
    return static_cast<QStatusBar*>(widget());
}

} // namespace vcl
