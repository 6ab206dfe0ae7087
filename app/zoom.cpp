#include "app/zoom.h"

#include "app/i18n.h"
#include "model/value_text.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace app {

namespace {

constexpr double kNearlyEqual = 0.001;

int percentOf(double zoom) {
    return static_cast<int>(std::lround(zoom * 100));
}

} // namespace

void ZoomFollower::zoomIn() {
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

void ZoomFollower::zoomOut() {
    const double zoom = form_.Zoom();
    for (auto step = std::rbegin(kZoomSteps); step != std::rend(kZoomSteps); ++step) {
        if (*step < zoom - kNearlyEqual) {
            choose(*step);
            return;
        }
    }
}

void ZoomFollower::choose(double zoom) {
    chosen_ = zoom;
    remember(percentOf(zoom));
    apply();
}

// The largest zoom at which the window and its frame fit in the screen's
// available area.
double ZoomFollower::screenLimit() const {
    const std::optional<Screen> room = screen();
    if (!room) {
        return std::numeric_limits<double>::infinity();
    }
    return std::min(double(room->available.width - room->frameWidth) / form_.ClientWidth(),
                    double(room->available.height - room->frameHeight) / form_.ClientHeight());
}

void ZoomFollower::apply() {
    const double zoom = std::min(chosen_, screenLimit());
    form_.SetZoom(zoom);
    const std::string told = i18n::tr(N_("Zoom %1% (Ctrl+Plus, Ctrl+Minus, Ctrl+0)"),
                                      {model::generalForm(percentOf(zoom))});
    showTip(told);
    statusBar_.Describe(statusBar_.AccessibleName(), told);
    keepOnScreen();
}

} // namespace app
