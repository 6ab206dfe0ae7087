#pragma once

// What the Windows edition's start-up and its test hook need to know of the
// backend's widgets.

#include "app/vcl/native.h"

#include <windows.h>

#include <functional>

namespace vcl::native {

HWND windowOf(const Widget* widget);
// Runs `reread` whenever Windows announces a change of the regional settings.
void onSettingsChanged(std::function<void()> reread);

} // namespace vcl::native
