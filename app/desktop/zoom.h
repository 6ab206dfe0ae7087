#pragma once

// The window's size on the screen. It opens at the design's own size where
// the screen holds it with its frame, and scaled down uniformly where it does
// not (a 1366 x 768 laptop); Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl with the
// mouse wheel zoom it in steps from 50% to 200%, never beyond what the screen
// can show, and the student's choice is remembered for the next start.

namespace vcl {
class TForm;
class TStatusBar;
} // namespace vcl

namespace app {

// The zoom steps, from 50% to 200%.
inline constexpr double kZoomSteps[] = {0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0};

// Sets the window's zoom from the remembered choice and the screen, and
// follows the zoom keys and the screen from then on. The status bar tells
// the zoom in its tooltip and accessible description. On the offscreen
// platform, which has no real screen, nothing limits the zoom.
void followZoom(vcl::TForm& form, vcl::TStatusBar& statusBar);

} // namespace app
