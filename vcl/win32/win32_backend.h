#pragma once

// What the Windows edition and its test program may know of the Win32
// backend: the window behind a handle of the layer, and the news that the
// user's regional settings changed.

#include "native.h"

#include <windows.h>

#include <functional>

namespace vcl::native {

HWND windowOf(const Widget* widget);
// Runs `reread` whenever Windows announces a change of the regional settings.
void onSettingsChanged(std::function<void()> reread);

} // namespace vcl::native
