/*
 * Moves the student's zoom along fixed steps and fits it to the screen. Stepping starts from the
 * form's present zoom divided by the screen's scale, not from the stored choice, so it continues
 * from what a small screen allowed. A choice is stored and remembered before the limit cuts it, so
 * a later apply on a larger screen can show more of it.
 */
#include "app/zoom.h"

#include "app/i18n.h"
#include "model/value_text.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace app {

namespace {

// Without this slack, a rounding error in the division by the scale could make zooming pick the
// present step again.
constexpr double kNearlyEqual = 0.001;

int percentOf(double zoom) {
    return static_cast<int>(std::lround(zoom * 100));
}

} // namespace

void ZoomFollower::zoomIn() {
    const std::optional<Screen> room = screen();
    const double scale = scaleOf(room);
    const double zoom = form_.Zoom() / scale;
    for (double step : kZoomSteps) {
        if (step > zoom + kNearlyEqual) {
            if (step * scale <= screenLimit(room) + kNearlyEqual) {
                choose(step);
            }
            return;
        }
    }
}

void ZoomFollower::zoomOut() {
    const double zoom = form_.Zoom() / scaleOf(screen());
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
double ZoomFollower::screenLimit(const std::optional<Screen>& room) const {
    if (!room) {
        return std::numeric_limits<double>::infinity();
    }
    return std::min(double(room->available.width - room->frameWidth) / form_.ClientWidth(),
                    double(room->available.height - room->frameHeight) / form_.ClientHeight());
}

// The window at the student's zoom times the screen's scale, as far as the
// screen holds it.
void ZoomFollower::apply() {
    const std::optional<Screen> room = screen();
    const double scale = scaleOf(room);
    // With 1.25 chosen, scale 1.5 and limit 1.65, this gives 1.65 instead of 1.875, told as 110%;
    // chosen_ stays 1.25.
    const double zoom = std::min(chosen_ * scale, screenLimit(room));
    form_.SetZoom(zoom);
    const std::string told = i18n::tr(N_("Zoom %1% (Ctrl+Plus, Ctrl+Minus, Ctrl+0)"),
                                      {model::generalForm(percentOf(zoom / scale))});
    showTip(told);
    statusBar_.Describe(statusBar_.AccessibleName(), told);
    keepOnScreen();
}

} // namespace app
