#include "app/vcl/fonts.h"

#include <cstdlib>

namespace vcl {

QFont toQFont(const TFont& font) {
    QFont f(font.Name);
    f.setStyleHint(font.Name.contains("Times") ? QFont::Serif : QFont::SansSerif);
    f.setPixelSize(std::abs(font.Height));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    return f;
}

} // namespace vcl
