/*
 * Carries ZoomFollower's rule onto Qt. QtZoom turns the zoom keys and Ctrl with the wheel into the
 * follower's steps; the overrides give the follower the room on the screen, store the percentage,
 * show the tip and move the window back into view. They read the window and the settings at the
 * moment of the call and keep no copy. followZoom makes the object, and the window owns it.
 */
#include "app/desktop/zoom.h"

#include "qt_backend.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace app {

namespace {

const char* const kSettingsKey = "window/zoomPercent";

// Before the window manager has framed the window, assume a common frame: a
// title bar and thin borders.
constexpr int kGuessedFrameWidth = 16, kGuessedFrameHeight = 40;

QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "laddercircuit", "Ladder");
}

// Width and height, not right() and bottom(): QRect's right() is left() + width() - 1, one short
// of the edge.
vcl::TRect rectOf(const QRect& rect) {
    return vcl::TRect{rect.left(), rect.top(), rect.width(), rect.height()};
}

class QtZoom : public QObject, public ZoomFollower {
public:
    // The window is the QObject parent, so Qt deletes this object with it; the status bar is held
    // by reference and has to live as long.
    QtZoom(vcl::TForm& form, vcl::TStatusBar& statusBar)
        : QObject(vcl::qt::widget(form.window())), ZoomFollower(form, statusBar),
          statusBar_(statusBar) {
        QWidget* window = vcl::qt::widget(form.window());
        // (Each step called on the follower itself: Qt would call it through
        // this class, which only inherits it.)
        auto addKey = [&](const QKeySequence& key, void (ZoomFollower::*step)()) {
            auto* shortcut = new QShortcut(key, window);
            connect(shortcut, &QShortcut::activated, this, [this, step] { (this->*step)(); });
        };
        addKey(QKeySequence::ZoomIn, &ZoomFollower::zoomIn);
        addKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), &ZoomFollower::zoomIn);
        addKey(QKeySequence::ZoomOut, &ZoomFollower::zoomOut);
        addKey(QKeySequence(Qt::CTRL | Qt::Key_0), &ZoomFollower::reset);
        // On the application, since a wheel event goes to the child under the pointer, and a
        // filter on the window alone would miss those a child consumes.
        qApp->installEventFilter(this);
        // Last, because start may call the overrides, which need statusBar_ set.
        start(settings().value(kSettingsKey, 100).toInt());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QWidget* window = this->window();
        auto* widget = qobject_cast<QWidget*>(watched);
        // The filter sees the whole program's events; those of other windows pass untouched.
        if (widget == nullptr || widget->window() != window) {
            return false;
        }
        if (event->type() == QEvent::Wheel) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if ((wheel->modifiers() & Qt::ControlModifier) != 0 && wheel->angleDelta().y() != 0) {
                wheel->angleDelta().y() > 0 ? zoomIn() : zoomOut();
                // Consumed, so that the widget under the pointer does not scroll as well.
                return true;
            }
        } else if (watched == window && event->type() == QEvent::Show) {
            // Once framed and on its screen, the window may need to fit again.
            QTimer::singleShot(0, this, [this] { apply(); });
            // The flag keeps a second showing from connecting again, which would apply twice for
            // one change of screen.
            if (QWindow* handle = window->windowHandle(); handle != nullptr && !screenFollowed_) {
                connect(handle, &QWindow::screenChanged, this, [this] { apply(); });
                screenFollowed_ = true;
            }
        }
        return false;
    }

    std::optional<Screen> screen() const override {
        const QWidget* window = this->window();
        if (QGuiApplication::platformName() == "offscreen" || window->screen() == nullptr) {
            return std::nullopt;
        }
        Screen room{rectOf(window->screen()->availableGeometry()), kGuessedFrameWidth,
                    kGuessedFrameHeight};
        // Qt knows the frame once the window is shown: a 1016 x 639 frame around 1000 x 600 gives
        // 16 and 39.
        if (window->isVisible()) {
            room.frameWidth = window->frameGeometry().width() - window->width();
            room.frameHeight = window->frameGeometry().height() - window->height();
        }
        return room;
    }

    void remember(int percent) override { settings().setValue(kSettingsKey, percent); }

    void showTip(const std::string& tip) override {
        vcl::qt::widget(statusBar_.widget())->setToolTip(QString::fromStdString(tip));
    }

    void keepOnScreen() override {
        QWidget* window = this->window();
        const std::optional<Screen> room = screen();
        if (!window->isVisible() || !room) {
            return;
        }
        const vcl::TRect frame = rectOf(window->frameGeometry());
        const vcl::TRect kept = keptInside(frame, room->available);
        // Moved just where keptInside changed something; move() places the frame's corner, which
        // is what frameGeometry measured.
        if (kept.left != frame.left || kept.top != frame.top) {
            window->move(kept.left, kept.top);
        }
    }

private:
    QWidget* window() const { return vcl::qt::widget(form().window()); }

    vcl::TStatusBar& statusBar_;
    bool screenFollowed_ = false;
};

} // namespace

ZoomFollower& followZoom(vcl::TForm& form, vcl::TStatusBar& statusBar) {
    return *new QtZoom(form, statusBar);
}

} // namespace app
