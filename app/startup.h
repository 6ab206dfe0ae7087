#pragma once

// Start-up pieces that belong to no window: the user's regional settings.

namespace app {

// Takes the decimal separator from the user's regional settings now, and again
// whenever the desktop announces that they changed.
void followRegionalSettings();

} // namespace app
