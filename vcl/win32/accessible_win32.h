#pragma once

// A control's answer to a screen reader's WM_GETOBJECT. Windows' own MSAA
// proxies for EDIT and STATIC windows cannot be relied on (Wine has none), so
// every control answers with an object of its own: its role, the name the
// layer described it with (or its caption), an edit box's text as its value,
// and its states as the window holds them.

#include <windows.h>

#include <string>

namespace vcl::native {

// What a screen reader hears of a control beyond what its window holds.
struct Described {
    LONG role = 0; // ROLE_SYSTEM_*
    std::wstring name, description;
};

class ControlAccessible;

// The answer to WM_GETOBJECT for the control's client area: its accessible
// object, made on the first request and kept in `object` (which holds one
// reference) while the window lives. `described` must outlive the window.
LRESULT answerClientObject(ControlAccessible*& object, HWND hwnd, const Described& described,
                           WPARAM wParam);

// The window is going: clients that still hold the object are told it is no
// longer connected, and `object` lets go of it.
void disconnect(ControlAccessible*& object);

} // namespace vcl::native
