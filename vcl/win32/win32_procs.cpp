// What the Windows backend does with the messages of its windows: the form's
// window procedure and its controls' (subclass) procedure, the widget behind
// a window, and the messages the edition looks at first (the keys, the mouse
// wheel and the news of the screens) or hears of (the regional settings).
// Every control answers a screen reader's WM_GETOBJECT itself
// (accessible_win32.h) while the program's thread is a COM apartment.

#include "accessible_win32.h"
#include "win32_backend.h"
#include "win32_widget.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <cwchar>
#include <functional>

namespace vcl::native {

namespace {

// Offers the message to the edition's looks in turn, until one takes it.
bool takenByEdition(const MSG& message) {
    const auto& looks = backend().messages;
    return std::any_of(looks.begin(), looks.end(), [&](auto take) { return take(message); });
}

// The form behind a top-level window.
FormWidget* formOf(HWND hwnd) {
    return reinterpret_cast<FormWidget*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// The control of a form with the given id.
Widget* controlOf(FormWidget* window, int id) {
    const auto index = static_cast<std::size_t>(id - 100);
    if (window == nullptr || id < 100 || index >= window->controls.size()) {
        return nullptr;
    }
    return window->controls[index];
}

} // namespace

void onSettingsChanged(std::function<void()> reread) {
    backend().settingsChanged = std::move(reread);
}

void onMessages(bool (*take)(const MSG&)) {
    backend().messages.push_back(take);
}

// The widget behind a child window, by the id it was created with.
Widget* widgetOf(HWND hwnd) {
    if (hwnd == nullptr) {
        return nullptr;
    }
    Widget* w = controlOf(formOf(GetAncestor(hwnd, GA_ROOT)), GetDlgCtrlID(hwnd));
    return w != nullptr && w->hwnd == hwnd ? w : nullptr;
}

// A screen reader asks the control's own window; the object it gets lives
// on after the window only as a disconnected shell. An edit box's text starts
// at its frame whatever its font: the system would give it margins from the
// font where the box is wide enough when the font comes, so at another zoom
// the text would sit further in and lose its end. Its padding belongs to its
// client area for the pointer.
LRESULT CALLBACK controlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                             DWORD_PTR data) {
    auto* w = reinterpret_cast<Widget*>(data);
    switch (message) {
    case WM_NCCALCSIZE:
        if (w->padding > 0) {
            const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
            RECT* client = wParam != 0 ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                                       : reinterpret_cast<RECT*>(lParam);
            InflateRect(client, -w->padding, -w->padding);
            return result;
        }
        break;
    case WM_NCPAINT:
        if (w->padding > 0) {
            const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
            paintPadding(w);
            return result;
        }
        break;
    case WM_NCHITTEST:
        if (w->padding > 0) {
            RECT padded{};
            GetClientRect(hwnd, &padded);
            MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&padded), 2);
            InflateRect(&padded, w->padding, w->padding);
            if (PtInRect(&padded, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) {
                return HTCLIENT;
            }
        }
        break;
    case WM_SETFONT:
        if (w->kind == Kind::Edit) {
            const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
            SendMessageW(hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
            return result;
        }
        break;
    case WM_GETOBJECT:
        if (static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT && backend().comStarted) {
            return answerClientObject(w->accessible, hwnd, w->described, wParam);
        }
        break;
    case WM_NCDESTROY:
        disconnect(w->accessible);
        RemoveWindowSubclass(hwnd, controlProc, id);
        break;
    default:
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

// The form's buttons' clicks, its option buttons and check box drawn by the
// program (custom draw), the colours its controls ask for, its background,
// and the news of the settings and the screens.
LRESULT CALLBACK formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    FormWidget* window = formOf(hwnd);
    if (window == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) {
            Widget* w = controlOf(window, LOWORD(wParam));
            if (w != nullptr && isButton(w->kind) && w->clicked) {
                w->clicked();
            }
            return 0;
        }
        break;
    case WM_NOTIFY: {
        const auto* draw = reinterpret_cast<const NMCUSTOMDRAW*>(lParam);
        Widget* w = controlOf(window, static_cast<int>(draw->hdr.idFrom));
        const bool marked = w != nullptr && (w->kind == Kind::Option || w->kind == Kind::Check);
        if (marked && draw->hdr.code == NM_CUSTOMDRAW &&
            (draw->dwDrawStage == CDDS_PREERASE || draw->dwDrawStage == CDDS_PREPAINT)) {
            drawMarked(window, w, draw->hdc);
            return CDRF_SKIPDEFAULT;
        }
        break;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: { // read-only EDIT boxes ask with WM_CTLCOLORSTATIC
        auto* dc = reinterpret_cast<HDC>(wParam);
        Widget* w = widgetOf(reinterpret_cast<HWND>(lParam));
        if (w != nullptr && w->kind == Kind::Edit) {
            SetBkColor(dc, colorRef(w->color));
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(brush(window, colorRef(w->color)));
        }
        const COLORREF back =
            w != nullptr && w->ownColor ? colorRef(w->color) : colorRef(window->windowColor);
        SetBkMode(dc, TRANSPARENT);
        if (w != nullptr && !w->enabled) {
            SetTextColor(dc, RGB(kGreyedText.red, kGreyedText.green, kGreyedText.blue));
        }
        return reinterpret_cast<LRESULT>(brush(window, back));
    }
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(hwnd, &r);
        FillRect(reinterpret_cast<HDC>(wParam), &r, brush(window, colorRef(window->windowColor)));
        return 1;
    }
    case WM_SETTINGCHANGE:
        if (lParam != 0 && wcscmp(reinterpret_cast<const wchar_t*>(lParam), L"intl") == 0 &&
            backend().settingsChanged) {
            backend().settingsChanged();
        }
        if (wParam != SPI_SETWORKAREA) {
            break;
        }
        [[fallthrough]];
    case WM_DISPLAYCHANGE:
    case WM_EXITSIZEMOVE:
        takenByEdition(MSG{hwnd, message, wParam, lParam, 0, {}});
        break;
    case WM_DPICHANGED:
        if (takenByEdition(MSG{hwnd, message, wParam, lParam, 0, {}})) {
            return 0;
        }
        break;
    case WM_CONTEXTMENU: // a right click, the Menu key or Shift+F10 on the window or a control
        if (takenByEdition(MSG{hwnd, message, wParam, lParam, 0, {}})) {
            return 0;
        }
        break;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A key or mouse-wheel message of the window or one of its controls that the
// edition takes for itself.
bool takenAsInput(const Widget* window, const MSG& message) {
    const bool input = (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) ||
                       message.message == WM_MOUSEWHEEL;
    return input && message.hwnd != nullptr && GetAncestor(message.hwnd, GA_ROOT) == window->hwnd &&
           takenByEdition(message);
}

} // namespace vcl::native
