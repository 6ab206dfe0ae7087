/*
 * Turns a design font into a Qt font at a given zoom.
 */
#include "app/vcl/fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vcl {

QFont toQFont(const TFont& font, double zoom) {
    QFont f(font.Name);
    f.setStyleHint(font.Name.contains("Times") ? QFont::Serif : QFont::SansSerif);
    // Height -13 at zoom 1.5 gives 19 pixels; the 1e-9 saves products a hair below a whole number.
    f.setPixelSize(std::max(1, static_cast<int>(std::floor(std::abs(font.Height) * zoom + 1e-9))));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    return f;
}

} // namespace vcl
