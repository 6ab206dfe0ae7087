#include "app/desktop/zoom.h"
#include "app/i18n.h"

#include "form.h"
#include "qt_backend.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

constexpr double kNearlyEqual = 0.001;
const char* const kSettingsKey = "window/zoomPercent";

// Before the window manager has framed the window, assume a common frame: a
// title bar and thin borders.
constexpr int kGuessedFrameWidth = 16, kGuessedFrameHeight = 40;

QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "laddercircuit", "Ladder");
}

class ZoomFollower : public QObject {
public:
    ZoomFollower(vcl::TForm& form, vcl::TStatusBar& statusBar)
        : QObject(vcl::qt::widget(form.window())), form_(form), statusBar_(statusBar) {
        const int percent = settings().value(kSettingsKey, 100).toInt();
        chosen_ = std::clamp(percent / 100.0, kZoomSteps[0], std::end(kZoomSteps)[-1]);

        QWidget* window = vcl::qt::widget(form.window());
        auto addKey = [&](const QKeySequence& key, void (ZoomFollower::*step)()) {
            auto* shortcut = new QShortcut(key, window);
            connect(shortcut, &QShortcut::activated, this, step);
        };
        addKey(QKeySequence::ZoomIn, &ZoomFollower::zoomIn);
        addKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), &ZoomFollower::zoomIn);
        addKey(QKeySequence::ZoomOut, &ZoomFollower::zoomOut);
        addKey(QKeySequence(Qt::CTRL | Qt::Key_0), &ZoomFollower::reset);
        qApp->installEventFilter(this);
        apply();
    }

    void zoomIn() {
        const double zoom = form_.Zoom();
        for (double step : kZoomSteps) {
            if (step > zoom + kNearlyEqual) {
                if (step <= screenLimit() + kNearlyEqual) {
                    choose(step);
                }
                return;
            }
        }
    }

    void zoomOut() {
        const double zoom = form_.Zoom();
        for (auto step = std::rbegin(kZoomSteps); step != std::rend(kZoomSteps); ++step) {
            if (*step < zoom - kNearlyEqual) {
                choose(*step);
                return;
            }
        }
    }

    void reset() { choose(1.0); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QWidget* window = vcl::qt::widget(form_.window());
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->window() != window) {
            return false;
        }
        if (event->type() == QEvent::Wheel) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if ((wheel->modifiers() & Qt::ControlModifier) != 0 && wheel->angleDelta().y() != 0) {
                wheel->angleDelta().y() > 0 ? zoomIn() : zoomOut();
                return true;
            }
        } else if (watched == window && event->type() == QEvent::Show) {
            // Once framed and on its screen, the window may need to fit again.
            QTimer::singleShot(0, this, &ZoomFollower::apply);
            if (QWindow* handle = window->windowHandle(); handle != nullptr && !screenFollowed_) {
                connect(handle, &QWindow::screenChanged, this, &ZoomFollower::apply);
                screenFollowed_ = true;
            }
        }
        return false;
    }

private:
    void choose(double zoom) {
        chosen_ = zoom;
        settings().setValue(kSettingsKey, static_cast<int>(std::lround(zoom * 100)));
        apply();
    }

    // The largest zoom at which the window and its frame fit in the screen's
    // available area; none on the offscreen platform.
    double screenLimit() const {
        if (QGuiApplication::platformName() == "offscreen") {
            return std::numeric_limits<double>::infinity();
        }
        const QWidget* window = vcl::qt::widget(form_.window());
        const QScreen* screen = window->screen();
        if (screen == nullptr) {
            return std::numeric_limits<double>::infinity();
        }
        const QRect available = screen->availableGeometry();
        int frameWidth = kGuessedFrameWidth, frameHeight = kGuessedFrameHeight;
        if (window->isVisible()) {
            frameWidth = window->frameGeometry().width() - window->width();
            frameHeight = window->frameGeometry().height() - window->height();
        }
        return std::min(double(available.width() - frameWidth) / form_.ClientWidth(),
                        double(available.height() - frameHeight) / form_.ClientHeight());
    }

    void apply() {
        const double zoom = std::min(chosen_, screenLimit());
        form_.SetZoom(zoom);
        const QString told =
            QString::fromStdString(i18n::tr(N_("Zoom %1% (Ctrl+Plus, Ctrl+Minus, Ctrl+0)"),
                                            {std::to_string(std::lround(zoom * 100))}));
        vcl::qt::widget(statusBar_.widget())->setToolTip(told);
        vcl::qt::widget(statusBar_.widget())->setAccessibleDescription(told);
        keepOnScreen();
    }

    // A window that grew past the screen's edge moves back inside it.
    void keepOnScreen() {
        QWidget* window = vcl::qt::widget(form_.window());
        if (!window->isVisible() || window->screen() == nullptr ||
            QGuiApplication::platformName() == "offscreen") {
            return;
        }
        const QRect available = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        const int left = std::max(available.left(),
                                  std::min(frame.left(), available.right() + 1 - frame.width()));
        const int top = std::max(available.top(),
                                 std::min(frame.top(), available.bottom() + 1 - frame.height()));
        if (left != frame.left() || top != frame.top()) {
            window->move(left, top);
        }
    }

    vcl::TForm& form_;
    vcl::TStatusBar& statusBar_;
    double chosen_ = 1.0;
    bool screenFollowed_ = false;
};

} // namespace

void followZoom(vcl::TForm& form, vcl::TStatusBar& statusBar) {
    new ZoomFollower(form, statusBar);
}

} // namespace app
