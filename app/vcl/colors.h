#pragma once

#include <QColor>

namespace vcl {

// The named colours the window uses. clWindowText and clWindow follow the
// desktop's palette; the others are fixed red-green-blue values.
enum class TColor {
    clBlack,
    clOlive,
    clGray,
    clSilver,
    clLime,
    clYellow,
    clFuchsia,
    clAqua,
    clMoneyGreen,
    clSkyBlue,
    clWindowText,
    clWindow,
};

using enum TColor;

QColor toQColor(TColor color);

} // namespace vcl
