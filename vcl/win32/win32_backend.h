#pragma once

// What the Windows edition and its test program may know of the Win32
// backend: the window behind a handle of the layer, the news that the user's
// regional settings changed, the keys, the mouse wheel, the context menu's
// request and the screens' news for the edition to look at first, a control's tooltip, and the
// layer's texts (UTF-8) as Windows' own (UTF-16) and back.

#include "native.h"

#include <windows.h>

#include <functional>
#include <string>

namespace vcl::native {

HWND windowOf(const Widget* widget);
// Runs `reread` whenever Windows announces a change of the regional settings.
void onSettingsChanged(std::function<void()> reread);
// Gives `take` every key and mouse-wheel message of the main window and its
// controls before they see it (one it returns true for goes no further), and
// the window's news that the screens changed: WM_DISPLAYCHANGE, the work
// area's WM_SETTINGCHANGE (SPI_SETWORKAREA), WM_EXITSIZEMOVE (the user
// moved it, perhaps onto another screen) and WM_DPICHANGED (its monitor's
// scale changed, or it went to a monitor of another scale; one that takes it
// places the window), and WM_CONTEXTMENU (a right click, the Menu key or
// Shift+F10 on the window or a control without a menu of its own). Several
// may look, in the order they were given.
void onMessages(bool (*take)(const MSG&));
// Whether the edition takes a key or mouse-wheel message of the window or
// its controls for itself: the message loop asks this first, and so does a
// test program's own loop.
bool takenAsInput(const Widget* window, const MSG& message);
// Shows `tip` while the pointer rests on the widget.
void setToolTip(Widget* widget, const std::string& tip);

std::wstring wide(const std::string& text);
std::string narrow(const std::wstring& text);

// How wide `text` is as drawn in `font` (as far as its ink reaches, or its
// measured width where that is more): what the window sizes captions by.
int drawnTextWidth(HWND hwnd, HFONT font, const std::wstring& text);

} // namespace vcl::native
