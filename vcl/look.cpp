/*
 * Lists each frame's rings from the outside in, and adds up that same list for the width, so the
 * two agree.
 */
#include "look.h"

namespace vcl {

namespace {
constexpr TRgb kHighlight{255, 255, 255};
constexpr TRgb kLight{227, 227, 227};
constexpr TRgb kShadow{160, 160, 160};
constexpr TRgb kDarkShadow{105, 105, 105};
} // namespace

std::vector<TRing> bevelRings(TBevel bevel) {
    std::vector<TRing> rings;
    switch (bevel) {
    case TBevel::RaisedTile3:
        // Light above and left looks raised; the lowered tile and the border swap the sides.
        rings = {{kHighlight, kShadow, 3}, {kHighlight, kShadow, 3}};
        break;
    case TBevel::LoweredTile1:
        rings = {{kShadow, kHighlight, 1}, {kShadow, kHighlight, 1}};
        break;
    case TBevel::None:
        break;
    }
    // The sunken border every box has.
    rings.push_back({kShadow, kHighlight, 1});
    rings.push_back({kDarkShadow, kLight, 1});
    return rings;
}

int bevelWidth(TBevel bevel) {
    int width = 0;
    for (const TRing& ring : bevelRings(bevel)) {
        // Raised tile 3 + 3 + 1 + 1 = 8, lowered tile 4, border alone 2.
        width += ring.width;
    }
    return width;
}

} // namespace vcl
