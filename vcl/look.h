#pragma once

// The look the backends share: which kinds of control are buttons (what a
// click or Space acts on), the frames of the edit boxes ring by ring, the
// option marks' size and gap, and the colours the platforms do not give. The
// desktop and the page draw the frames from these rings; the Windows program
// gives each kind of frame the system's own edge of that kind (a sunken
// client edge, with a raised window edge or a static edge for the tiles), as
// its own controls look there.

#include "colors.h"

#include <vector>

namespace vcl {

namespace native {

enum class Kind { Edit, Label, Option, Check, Push, StatusBar };

// The kinds a user's click or Space runs (the others only show or take text).
constexpr bool isButton(Kind kind) {
    return kind == Kind::Option || kind == Kind::Check || kind == Kind::Push;
}

} // namespace native

// The frame drawn around an edit box. Every box has a thin sunken border; a
// tile adds raised or lowered bevels outside it.
enum class TBevel {
    None,         // border only
    RaisedTile3,  // thick raised tile of the value and equivalent boxes
    LoweredTile1, // thin lowered tile of the voltage, current and power boxes
};

// One ring of a frame: `width` pixels at the design size, one colour above
// and left, another below and right.
struct TRing {
    TRgb topLeft, bottomRight;
    int width;
};

// The rings of a box's frame from the outside in; the text starts one pixel
// inside the last.
std::vector<TRing> bevelRings(TBevel bevel);
// The frame's whole width at the design size (the sum of its rings).
int bevelWidth(TBevel bevel);

// The mark of an option button or check box, and the gap from it to the
// caption, at the design size: where the caption starts on every edition.
inline constexpr int kMarkSize = 13;
inline constexpr int kMarkGap = 4;

// A greyed-out caption: legible on every colour of the window.
inline constexpr TRgb kGreyedText{109, 109, 109};
// The status bar's own face.
inline constexpr TRgb kStatusBarFace{240, 240, 240};

} // namespace vcl
