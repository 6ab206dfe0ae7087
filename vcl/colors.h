#pragma once

namespace vcl {

// The named colours the window uses. clWindowText and clWindow follow the
// desktop's palette where it has one; the others are fixed red-green-blue
// values.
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
    clRed,
    clWindowText,
    clWindow,
};

using enum TColor;

struct TRgb {
    int red, green, blue;
};

// The colour's red, green and blue; clWindowText and clWindow as black on
// white, for platforms without a palette of their own.
TRgb rgbOf(TColor color);

} // namespace vcl
