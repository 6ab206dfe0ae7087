/*
 * Turns a named colour into fixed red, green and blue values through a single switch that keeps no
 * state.
 */
#include "colors.h"

namespace vcl {

TRgb rgbOf(TColor color) {
    switch (color) {
    case clBlack:
    case clWindowText:
        return {0, 0, 0};
    case clOlive:
        return {128, 128, 0};
    case clGray:
        return {128, 128, 128};
    case clSilver:
        return {192, 192, 192};
    case clLime:
        return {0, 255, 0};
    case clYellow:
        return {255, 255, 0};
    case clFuchsia:
        return {255, 0, 255};
    case clAqua:
        return {0, 255, 255};
    case clMoneyGreen:
        return {192, 220, 192};
    case clSkyBlue:
        return {166, 202, 240};
    case clRed:
        return {255, 0, 0};
    case clWindow:
        return {255, 255, 255};
    }
    // Every enumerator returns above, so only a value cast from outside the enumeration gets here,
    // as black.
    return {};
}

} // namespace vcl
