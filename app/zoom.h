#pragma once

// The window's size on the screen, one rule for every edition that draws on a
// screen of its own (the desktop and Windows). It opens at the design's own
// size where the screen holds it with its frame, and scaled down uniformly
// where it does not (a 1366 x 768 laptop); Ctrl+Plus, Ctrl+Minus, Ctrl+0 and
// Ctrl with the mouse wheel zoom it in steps from 50% to 200%, never beyond
// what the screen can show, and the student's choice is remembered for the
// next start. On a screen scaled by its system (Windows at 125%, 150% or
// 200%: 120, 144 or 192 dpi), where the program draws in the screen's own
// pixels, the window opens at that scale and the student's zoom goes on top
// of it; the zoom told is the student's own. An edition tells the rule its
// screen, its scale and the window's frame, keeps the choice where its
// platform keeps a user's settings, and shows the zoom in the status bar's
// tooltip.

#include "form.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

namespace app {

// The zoom steps, from 50% to 200%.
inline constexpr double kZoomSteps[] = {0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0};

// Where a window (its frame's rectangle) goes so that it lies inside the
// area: moved as little as it takes, and to the area's top or left edge where
// it is larger than the area.
inline vcl::TRect keptInside(const vcl::TRect& window, const vcl::TRect& area) {
    vcl::TRect kept = window;
    kept.left = std::max(area.left, std::min(window.left, area.left + area.width - window.width));
    kept.top = std::max(area.top, std::min(window.top, area.top + area.height - window.height));
    return kept;
}

// Where the working's window opens (its frame, in screen coordinates):
// whole on the area, as wide as its longest line (`width`; the area's width
// where that is less) and as tall as the main window (`height`, at least
// `leastHeight`). Beside the window where a strip of the area to its right
// or left holds that width; else below or above where a strip holds the
// least height; else over the window, on the side away from the step the
// student is at (`stepX`, its centre), so that the step and its results
// stay in sight.
inline vcl::TRect workingPlace(const vcl::TRect& window, const vcl::TRect& area, int width,
                               int height, int leastHeight, int stepX) {
    const int right = area.left + area.width - (window.left + window.width);
    const int left = window.left - area.left;
    const int below = area.top + area.height - (window.top + window.height);
    const int above = window.top - area.top;
    vcl::TRect placed;
    placed.width = std::min(width, area.width);
    placed.height = std::min(std::max(height, leastHeight), area.height);
    placed.top = window.top;
    if (std::max(right, left) >= placed.width) { // beside
        placed.left = right >= left ? window.left + window.width : window.left - placed.width;
    } else if (std::max(below, above) >= leastHeight) { // below or above
        placed.height = std::min(placed.height, std::max(below, above));
        placed.top = below >= above ? window.top + window.height : window.top - placed.height;
        placed.left = window.left;
    } else { // over the window, away from the step
        const bool stepOnLeft = stepX <= window.left + window.width / 2;
        placed.left = stepOnLeft ? area.left + area.width - placed.width : area.left;
    }
    return keptInside(placed, area);
}

// The working's widest kind of line (a parallel pair with its numbers), so
// that a working opened before it has such lines is wide enough for them.
inline constexpr const char* kWideWorkingLine =
    "R(eq4) = (R(eq3) × R4) ÷ (R(eq3) + R4) = (21.844 K × 22 K) ÷ (21.844 K + 22 K) = 10.961 K";

// The zoom the student chose and what the window's screen allows of it. The
// edition makes one for its window, starts it with the remembered choice,
// and calls zoomIn, zoomOut and reset from its keys and mouse wheel, and
// apply when the screen changes.
class ZoomFollower {
public:
    ZoomFollower(vcl::TForm& form, vcl::TStatusBar& statusBar)
        : form_(form), statusBar_(statusBar) {}
    ZoomFollower(const ZoomFollower&) = delete;
    ZoomFollower& operator=(const ZoomFollower&) = delete;

    // The next step up, if the screen can show it all.
    void zoomIn();
    // The next step down.
    void zoomOut();
    // Back to 100%, or as much as the screen shows.
    void reset() { choose(1.0); }
    // Shows the chosen zoom, as far as the screen allows, and tells it.
    void apply();

protected:
    ~ZoomFollower() = default;

    // The room a screen offers the window: its area for windows (without
    // panels and task bars), and what the window's frame adds to the client
    // area, in the screen's pixels; and the screen's scale: its pixels to a
    // design pixel at 100% (its dpi over 96 where the program draws in the
    // screen's own pixels, 1 where the toolkit scales by itself).
    struct Screen {
        vcl::TRect available;
        int frameWidth = 0, frameHeight = 0;
        double scale = 1;
    };

    // Starts from the remembered choice, a percent (one out of the steps'
    // range goes to the nearest end), and shows it.
    void start(int rememberedPercent) {
        chosen_ = std::clamp(rememberedPercent / 100.0, kZoomSteps[0], std::end(kZoomSteps)[-1]);
        apply();
    }
    vcl::TForm& form() const { return form_; }

    // The window's screen now; none where nothing limits the zoom.
    virtual std::optional<Screen> screen() const = 0;
    // Keeps the student's choice for the next start.
    virtual void remember(int percent) = 0;
    // Shows what the status bar's tooltip says.
    virtual void showTip(const std::string& tip) = 0;
    // Moves a window that grew past its screen's edge back inside it.
    virtual void keepOnScreen() = 0;

private:
    double screenLimit(const std::optional<Screen>& room) const;
    static double scaleOf(const std::optional<Screen>& room) { return room ? room->scale : 1; }
    void choose(double zoom);

    vcl::TForm& form_;
    vcl::TStatusBar& statusBar_;
    double chosen_ = 1.0;
};

// Sets the window's zoom from the remembered choice and the screen, and
// follows the zoom keys and the screen from then on. Defined by each edition
// that has a screen of its own; the follower lives as long as the window.
ZoomFollower& followZoom(vcl::TForm& form, vcl::TStatusBar& statusBar);

} // namespace app
