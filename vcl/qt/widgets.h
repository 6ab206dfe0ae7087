#pragma once

// Qt widgets with the look and click behaviour the window's controls need.

#include "native.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vcl {

class BevelEdit : public QLineEdit {
public:
    BevelEdit(TBevel bevel, QWidget* parent);
    int borderWidth() const;
    // The frame's rings are as wide as the window's zoom makes them.
    void setZoom(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    // A read-only box that takes the focus keeps its colour: no selection
    // (the dotted focus frame shows where the keyboard is).
    void focusInEvent(QFocusEvent* event) override;

private:
    int scaled(int pixels) const;
    TBevel bevel_;
    double zoom_ = 1;
};

// An option button or check box that takes a click anywhere on its rectangle
// and never changes its own mark: the control object decides what a click does.
class OptionWidget : public QRadioButton {
    // A class name of its own, so that its accessible interface is ours.
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void nextCheckState() override {}
};

class CheckWidget : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void nextCheckState() override {}
};

// The top-level window of a form; a screen reader meets it as a window.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow() : QWidget(nullptr, Qt::Window) {}
};

// What screen readers meet: option buttons as radio buttons (Qt would call
// them check boxes, since the toolkit rather than Qt keeps them exclusive),
// with their checked state and a press action that clicks them, and each
// form's top-level widget as a window.
void installAccessibility();

} // namespace vcl
