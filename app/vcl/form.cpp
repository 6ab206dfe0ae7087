/*
 * Keeps a fixed-size window with its design size, font and zoom, and works out the shown sizes
 * from these. Controls take the zoom and their scaled rectangles from here, and their user actions
 * and newly shown widgets pass through here to the receiver given to SetUserEvents.
 */
#include "app/vcl/form.h"

#include "app/vcl/widgets.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vcl {

TForm::TForm() : window_(new FormWindow) {
    // A dialog frame: title, system menu and close box; no minimise or
    // maximise box and, with the fixed size, no sizing border.
    window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window_->setAutoFillBackground(true);
    // Alt+F4 closes the window even where no window manager provides it.
    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), window_);
    QObject::connect(closeKey, &QShortcut::activated, window_, [this] { Close(); });
}

TForm::~TForm() {
    // The controls go first because each deletes its own widget, a child of the window. Deleting
    // the window first would delete those widgets too, and the controls would then delete them
    // again.
    controls_.clear();
    delete window_;
}

void TForm::SetCaption(const QString& caption) {
    window_->setWindowTitle(caption);
}

void TForm::SetClientSize(int width, int height) {
    clientSize_ = QSize(width, height);
    window_->setFixedSize(ScaledRect(QRect(QPoint(0, 0), clientSize_)).size());
}

// Scales the edges, not the width and height, so that rectangles that touch in the design still
// touch. At zoom 1.5, left 1 with width 1 runs from 2 to 3, and a neighbour designed at left 2
// starts at 3. The right edge is left plus width because QRect::right() is one less. No side
// shrinks below one pixel.
QRect TForm::ScaledRect(const QRect& design) const {
    auto scale = [this](int pixels) { return static_cast<int>(std::lround(pixels * zoom_)); };
    const int left = scale(design.left()), top = scale(design.top());
    const int right = scale(design.left() + design.width());
    const int bottom = scale(design.top() + design.height());
    return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

void TForm::SetZoom(double zoom) {
    if (zoom == zoom_) {
        return;
    }
    // The new zoom must be stored first, since ScaledRect and the controls' ApplyZoom read it. The
    // client size passed on is the design size, so zooming back restores the same pixels.
    zoom_ = zoom;
    window_->setFont(toQFont(font_, zoom_));
    SetClientSize(clientSize_.width(), clientSize_.height());
    for (const auto& control : controls_) {
        control->ApplyZoom();
    }
}

void TForm::SetColor(TColor color) {
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    window_->setPalette(palette);
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    window_->setFont(toQFont(font, zoom_));
    QPalette palette = window_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, toQColor(font.Color));
    }
    // Greyed-out captions stay legible on the window's colour.
    const QColor grey(109, 109, 109);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    window_->setPalette(palette);
}

void TForm::HandleUserEvent(const std::function<void()>& event) {
    if (userEvents_ != nullptr) {
        userEvents_->HandleUserEvent(event);
    } else {
        event(); // a window no application created: nothing to show errors with
    }
}

void TForm::NoteRevealed(QWidget* widget) {
    // Without a receiver nobody tracks the keyboard's place, so the note is dropped.
    if (userEvents_ != nullptr) {
        userEvents_->NoteRevealed(widget);
    }
}

void TForm::Show() {
    window_->show();
}

void TForm::Close() {
    window_->close();
}

} // namespace vcl
