#include "app/vcl/form.h"

#include "app/vcl/widgets.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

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
    controls_.clear();
    delete window_;
}

void TForm::SetCaption(const QString& caption) {
    window_->setWindowTitle(caption);
}

void TForm::SetClientSize(int width, int height) {
    window_->setFixedSize(width, height);
}

void TForm::SetColor(TColor color) {
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    window_->setPalette(palette);
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    window_->setFont(toQFont(font));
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
