#pragma once

// The Windows window's size without the student's zoom: what the test
// program shows, so that no run depends on a zoom a run before it chose.

#include "form.h"

namespace app {

// Opens the window as Ladder.exe opens it where no zoom was ever chosen (at
// its monitor's scale, fitted to the screen), and follows the screen and its
// scale from then on; no key zooms it and nothing is remembered.
void followScreen(vcl::TForm& form, vcl::TStatusBar& statusBar);

} // namespace app
