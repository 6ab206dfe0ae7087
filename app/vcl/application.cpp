#include "app/vcl/application.h"

#include "app/vcl/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <exception>

namespace vcl {

TApplication* Application = nullptr;

namespace {

// Option buttons and the check box with the mark and gap of the original
// look (13-pixel mark, 4 pixels to the caption), so captions fit the widths
// the window was designed with.
class ClassicMarks : public QProxyStyle {
    static constexpr int kMark = 13, kGap = 4;

public:
    ClassicMarks() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // At the window's zoom, which each control carries. The mark rounds
        // down like the text; the caption starts where mark and gap end,
        // rounded up, so a caption the design leaves outside its button (the
        // selectors') stays outside at every zoom.
        const double zoom = widget != nullptr ? widget->property("zoom").toDouble() : 0;
        const auto mark = static_cast<int>(std::floor(kMark * zoom + 1e-9));
        const auto captionStart = static_cast<int>(std::ceil((kMark + kGap) * zoom - 1e-9));
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return zoom > 0 ? std::max(1, mark) : kMark;
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            return zoom > 0 ? captionStart - std::max(1, mark) : kGap;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    // The keyboard's place stays plain to see on every colour of the window:
    // a dotted frame round the whole button.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        const bool button =
            element == CE_RadioButton || element == CE_CheckBox || element == CE_PushButton;
        if (button && (option->state & State_HasFocus) != 0) {
            const int inset = element == CE_PushButton ? 3 : 0;
            painter->save();
            painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(inset, inset, -1 - inset, -1 - inset));
            painter->restore();
        }
    }
};

} // namespace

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
    // Closing the main window ends the message loop.
    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::setStyle(new ClassicMarks);
    installAccessibility();
}

void TApplication::Run() {
    if (mainForm_ == nullptr) {
        return;
    }
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::HandleUserEvent(const std::function<void()>& event) {
    const QPointer<QWidget> focused = QApplication::focusWidget();
    revealed_.clear();
    try {
        event();
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("Unknown error");
    }
    keepKeyboardPlace(focused);
    revealed_.clear();
}

void TApplication::NoteRevealed(QWidget* widget) {
    revealed_.emplace_back(widget);
}

// An action that disables or hides the control the keyboard was on (a step
// button greys itself out) passes the focus on, so that a keyboard user goes
// on from where they were: to the first control of the same kind that the
// action revealed (usually the next step), else to the next button in the
// tab order as the window now stands (something to act with, not a display
// box, where Qt itself would have put it), else to the next control at all.
void TApplication::keepKeyboardPlace(QWidget* focused) {
    if (focused == nullptr || !focused->window()->isVisible() ||
        (focused->isVisible() && focused->isEnabled())) {
        return;
    }
    auto takesFocus = [focused](QWidget* widget) {
        return widget->window() == focused->window() && widget->isVisible() &&
               widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0;
    };
    auto wasRevealed = [this](QWidget* widget) {
        return std::find(revealed_.begin(), revealed_.end(), widget) != revealed_.end();
    };
    const std::function<bool(QWidget*)> preferences[] = {
        [&](QWidget* w) { return wasRevealed(w) && w->metaObject() == focused->metaObject(); },
        [](QWidget* w) { return qobject_cast<QAbstractButton*>(w) != nullptr; },
        [](QWidget*) { return true; },
    };
    for (const auto& preferred : preferences) {
        for (QWidget* next = focused->nextInFocusChain(); next != focused;
             next = next->nextInFocusChain()) {
            if (preferred(next) && takesFocus(next)) {
                next->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }
}

void TApplication::ShowException(const std::string& message) {
    const QString text = errorBoxText(QString::fromStdString(message));
    if (errorBox_) {
        errorBox_(Title(), text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, Title(), text, QMessageBox::Ok,
                    mainForm_ != nullptr ? mainForm_->window() : nullptr);
    box.exec();
}

QString TApplication::Title() const {
    return titleFromProgramPath(QCoreApplication::applicationFilePath());
}

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

QString titleFromProgramPath(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const QString stem = name.left(name.indexOf(u'.'));
    return stem.left(1) + stem.mid(1).toLower();
}

} // namespace vcl
