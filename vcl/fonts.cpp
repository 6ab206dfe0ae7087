/*
 * Scales a font's height to whole pixels, at least one.
 */
#include "fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vcl {

int pixelHeight(const TFont& font, double zoom) {
    // The 1e-9 keeps 100 * 0.29, computed as 28.999999999999996, at 29.
    return std::max(1, static_cast<int>(std::floor(std::abs(font.Height) * zoom + 1e-9)));
}

} // namespace vcl
