#pragma once

#include "colors.h"

#include <string>

namespace vcl {

// A font as the window describes it: a face, a character height in pixels at
// 96 dpi (the toolkit's negative Height), and a style. Faces missing on the
// desktop fall back by kind: "Times New Roman" to a metric-compatible serif,
// "Tahoma" to a sans.
struct TFont {
    std::string Name = "Times New Roman";
    int Height = -13;
    bool Bold = true;
    bool Italic = false;
    TColor Color = clWindowText;
};

// The character height at a zoom of the window (1: as designed). Sizes stay
// whole pixels, so text is drawn crisp at every zoom, and round down, so a
// caption that fits its control as designed fits it at every zoom.
int pixelHeight(const TFont& font, double zoom);

} // namespace vcl
