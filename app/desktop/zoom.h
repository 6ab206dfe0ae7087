#pragma once

// The desktop's side of the window's zoom (app/zoom.h has the rule): the
// screen as Qt tells it, the choice kept in the user's settings
// (QSettings: ~/.config/laddercircuit/Ladder.conf). On the offscreen
// platform, which has no real screen, nothing limits the zoom.

#include "app/zoom.h"
