// What the layer (native.h) and the edition (win32_backend.h) ask of the
// Windows backend, but for converting and measuring texts (win32_text.cpp)
// and hearing of messages (win32_procs.cpp): the form a top-level window with
// a fixed client area and no sizing border or minimise/maximise box, each
// control a child window of the Win32 API (EDIT, STATIC, BUTTON, the common
// controls' status bar), made, placed, sized, changed and destroyed, with its
// tooltip and what a screen reader hears of it; where the keyboard is; the
// COM apartment screen readers' questions come through; the message loop
// Windows' own (IsDialogMessage gives Tab and Space); the error box the
// standard message box; and the program's path. A call of Windows that fails
// to make a window stops the start-up with what failed.

#include "accessible_win32.h"
#include "native.h"
#include "win32_backend.h"
#include "win32_widget.h"

#include <commctrl.h>
#include <objbase.h>
#include <oleacc.h>
#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace vcl::native {

namespace {

const wchar_t* const kFormClass = L"LadderForm";

[[noreturn]] void failed(const std::string& what) {
    throw std::runtime_error(std::string("Windows could not ") + what + " (error " +
                             std::to_string(GetLastError()) + ")");
}

LONG roleOf(Kind kind) {
    switch (kind) {
    case Kind::Edit:
        return ROLE_SYSTEM_TEXT;
    case Kind::Label:
        return ROLE_SYSTEM_STATICTEXT;
    case Kind::Option:
        return ROLE_SYSTEM_RADIOBUTTON;
    case Kind::Check:
        return ROLE_SYSTEM_CHECKBUTTON;
    case Kind::Push:
        return ROLE_SYSTEM_PUSHBUTTON;
    case Kind::StatusBar:
        return ROLE_SYSTEM_STATUSBAR;
    }
    return ROLE_SYSTEM_CLIENT;
}

// The width of a window's text as drawn in its font.
int textWidth(Widget* widget) {
    return drawnTextWidth(widget->hwnd, fontOf(widget), wide(text(widget)));
}

// An option button or check box as wide as its caption needs as drawn (the
// mark, the gap, the text, the focus frame around it and a clear pixel),
// between its own width and its reach.
void fitCaption(Widget* widget) {
    if (widget->reach <= widget->shownWidth) {
        return;
    }
    const int need = captionLeft(widget->zoom) + textWidth(widget) + 2 * focusLine(widget->zoom);
    RECT r{};
    GetClientRect(widget->hwnd, &r);
    SetWindowPos(widget->hwnd, nullptr, 0, 0, std::clamp(need, widget->shownWidth, widget->reach),
                 r.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

Backend& backend() {
    static Backend theBackend;
    return theBackend;
}

HWND windowOf(const Widget* widget) {
    return widget->hwnd;
}

void setToolTip(Widget* widget, const std::string& tip) {
    FormWidget* window = widget->window;
    if (window->tips == nullptr) {
        window->tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                       WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window->hwnd,
                                       nullptr, GetModuleHandleW(nullptr), nullptr);
        if (window->tips == nullptr) {
            failed("create the tooltips");
        }
    }
    std::wstring text = wide(tip);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window->hwnd;
    tool.uId = reinterpret_cast<UINT_PTR>(widget->hwnd);
    tool.lpszText = text.data();
    SendMessageW(window->tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(window->tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

Widget* createWindow() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!backend().classRegistered) {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = formProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(2));
        windowClass.lpszClassName = kFormClass;
        if (RegisterClassExW(&windowClass) == 0) {
            failed("register the window class");
        }
        backend().classRegistered = true;
    }
    const HWND hwnd =
        CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, L"",
                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, CW_USEDEFAULT,
                        CW_USEDEFAULT, 100, 100, nullptr, nullptr, instance, nullptr);
    if (hwnd == nullptr) {
        failed("create the window");
    }
    auto* w = new FormWidget;
    w->hwnd = hwnd;
    w->window = w;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(w));
    return w;
}

Widget* createControl(Widget* formWindow, Kind kind, const std::string& name,
                      const std::string& caption, TBevel bevel, Clicked clicked) {
    FormWidget* window = asForm(formWindow);
    const wchar_t* windowClass = L"STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    switch (kind) {
    case Kind::Edit:
        windowClass = L"EDIT";
        style |= WS_TABSTOP | ES_AUTOHSCROLL;
        exStyle = WS_EX_CLIENTEDGE;
        if (bevel == TBevel::RaisedTile3) {
            exStyle |= WS_EX_DLGMODALFRAME;
        } else if (bevel == TBevel::LoweredTile1) {
            exStyle |= WS_EX_STATICEDGE;
        }
        break;
    case Kind::Label:
        style |= SS_LEFT | SS_NOPREFIX;
        break;
    case Kind::Option:
        windowClass = L"BUTTON";
        style |= BS_RADIOBUTTON | WS_TABSTOP;
        break;
    case Kind::Check:
        windowClass = L"BUTTON";
        style |= BS_CHECKBOX | WS_TABSTOP;
        break;
    case Kind::Push:
        windowClass = L"BUTTON";
        style |= BS_PUSHBUTTON | WS_TABSTOP;
        break;
    case Kind::StatusBar: // placed and sized by the layer, as every control
        windowClass = STATUSCLASSNAMEW;
        style |= CCS_BOTTOM | CCS_NORESIZE;
        break;
    }
    const auto id = static_cast<UINT_PTR>(100 + window->controls.size());
    const HWND hwnd = CreateWindowExW(exStyle, windowClass, wide(caption).c_str(), style, 0, 0, 10,
                                      10, window->hwnd, reinterpret_cast<HMENU>(id),
                                      GetModuleHandleW(nullptr), nullptr);
    if (hwnd == nullptr) {
        failed(kind == Kind::StatusBar ? "create the status bar" : "create the control " + name);
    }
    auto* w = new Widget;
    w->hwnd = hwnd;
    w->kind = kind;
    w->window = window;
    w->clicked = std::move(clicked);
    w->described.role = roleOf(kind);
    window->controls.push_back(w);
    if (!SetWindowSubclass(hwnd, controlProc, 1, reinterpret_cast<DWORD_PTR>(w))) {
        failed("prepare the control " + name + " for screen readers");
    }
    return w;
}

void destroy(Widget* widget) {
    if (widget == nullptr) {
        return;
    }
    FormWidget* form = widget->window == widget ? widget->window : nullptr;
    if (form != nullptr) {
        SetWindowLongPtrW(widget->hwnd, GWLP_USERDATA, 0);
        for (const auto& [color, b] : form->brushes) {
            DeleteObject(b);
        }
    } else {
        std::replace(widget->window->controls.begin(), widget->window->controls.end(), widget,
                     static_cast<Widget*>(nullptr));
    }
    if (IsWindow(widget->hwnd)) {
        DestroyWindow(widget->hwnd);
    }
    disconnect(widget->accessible); // its window went before it
    if (widget->font != nullptr) {
        DeleteObject(widget->font);
    }
    if (form != nullptr) {
        delete form;
    } else {
        delete widget;
    }
}

void setWindowCaption(Widget* window, const std::string& caption) {
    SetWindowTextW(window->hwnd, wide(caption).c_str());
}

void setWindowSize(Widget* window, int width, int height) {
    RECT r{0, 0, width, height};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window->hwnd, GWL_STYLE));
    AdjustWindowRectEx(&r, style, FALSE, WS_EX_CONTROLPARENT);
    SetWindowPos(window->hwnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER);
}

void setWindowColor(Widget* window, TColor color) {
    asForm(window)->windowColor = color;
    InvalidateRect(window->hwnd, nullptr, TRUE);
}

void setWindowFont(Widget* window, const TFont& font, double zoom) {
    if (window->font != nullptr) {
        DeleteObject(window->font);
    }
    window->font = createFont(font, zoom);
    for (Widget* w : asForm(window)->controls) {
        if (w != nullptr && w->font == nullptr) {
            SendMessageW(w->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(window->font), TRUE);
        }
    }
}

void showWindow(Widget* window) {
    ShowWindow(window->hwnd, SW_SHOW);
    UpdateWindow(window->hwnd);
}

void closeWindow(Widget* window) {
    PostMessageW(window->hwnd, WM_CLOSE, 0, 0);
}

void setVisible(Widget* widget, bool visible) {
    ShowWindow(widget->hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

void setEnabled(Widget* widget, bool enabled) {
    widget->enabled = enabled;
    EnableWindow(widget->hwnd, enabled ? TRUE : FALSE);
}

void setBounds(Widget* widget, const TRect& shown, double zoom) {
    if (widget->font == nullptr && widget->window->font != nullptr) {
        SendMessageW(widget->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(widget->window->font),
                     FALSE);
    }
    widget->zoom = zoom;
    if (widget->kind == Kind::Edit) {
        RECT frame{};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(widget->hwnd, GWL_STYLE)),
                           FALSE, static_cast<DWORD>(GetWindowLongPtrW(widget->hwnd, GWL_EXSTYLE)));
        widget->padding =
            std::max(0, scaled(static_cast<int>(-frame.left), zoom) + static_cast<int>(frame.left));
    }
    widget->shownWidth = shown.width;
    widget->reach = 0;
    SetWindowPos(widget->hwnd, nullptr, shown.left, shown.top, shown.width, shown.height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void setCaptionReach(Widget* widget, int reach, double zoom) {
    widget->zoom = zoom;
    widget->reach = reach;
    fitCaption(widget);
}

// The label drawn afresh: where it shrank, the system would keep what it
// drew in its old font.
void placeLabel(Widget* widget, int left, int top, double) {
    HFONT font = fontOf(widget);
    if (font != nullptr) {
        SendMessageW(widget->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    HDC dc = GetDC(widget->hwnd);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(widget->hwnd, dc);
    MoveWindow(widget->hwnd, left, top, textWidth(widget), metrics.tmHeight, TRUE);
    InvalidateRect(widget->hwnd, nullptr, TRUE);
}

void setFont(Widget* widget, const TFont& font, double zoom) {
    if (widget->font != nullptr) {
        DeleteObject(widget->font);
    }
    widget->font = createFont(font, zoom);
    SendMessageW(widget->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(widget->font), TRUE);
    fitCaption(widget);
}

std::string text(const Widget* widget) {
    const int length = GetWindowTextLengthW(widget->hwnd);
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(widget->hwnd, buffer.data(), length + 1);
    buffer.resize(static_cast<std::size_t>(length));
    return narrow(buffer);
}

void setText(Widget* widget, const std::string& text) {
    SetWindowTextW(widget->hwnd, wide(text).c_str());
}

void setEditColor(Widget* widget, TColor color) {
    widget->color = color;
    RedrawWindow(widget->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void setStatusText(Widget* widget, const std::string& text) {
    const std::wstring line = wide(text);
    SendMessageW(widget->hwnd, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(line.c_str()));
}

void setReadOnly(Widget* widget, bool readOnly) {
    SendMessageW(widget->hwnd, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

// The cue banner stays while the box has the keyboard (TRUE), as the
// other editions' placeholders do.
void setPlaceholder(Widget* widget, const std::string& text) {
    SendMessageW(widget->hwnd, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(wide(text).c_str()));
}

void setButtonColor(Widget* widget, TColor color) {
    widget->color = color;
    widget->ownColor = true;
    InvalidateRect(widget->hwnd, nullptr, TRUE);
}

void showMark(Widget* widget, bool checked) {
    SendMessageW(widget->hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Boxes have no caption of their own and option buttons a short one, so
// their described names are what a screen reader says (through the control's
// accessible object); the others go by their caption.
void describe(Widget* widget, const std::string& name, const std::string& description) {
    widget->described.name = wide(name);
    widget->described.description = wide(description);
}

// Windows' screen readers follow the focus and the boxes' values themselves.
void announce(Widget*, const std::string&) {}

// The dialog manager tabs through the controls in their z-order.
void setTabOrder(const std::vector<Widget*>& order) {
    HWND after = HWND_TOP;
    for (Widget* w : order) {
        SetWindowPos(w->hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = w->hwnd;
    }
}

// Without an apartment the window works as before, but tells screen readers
// nothing of its own (they fall back to what Windows knows of each window).
void initialize() {
    if (!backend().comStarted) {
        backend().comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    }
}

void run(Widget* mainWindow) {
    showWindow(mainWindow);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (takenAsInput(mainWindow, message)) {
            continue;
        }
        if (!IsWindow(mainWindow->hwnd) || !IsDialogMessageW(mainWindow->hwnd, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    if (backend().comStarted) {
        CoUninitialize();
        backend().comStarted = false;
    }
}

void showErrorBox(Widget* window, const std::string& title, const std::string& text) {
    MessageBoxW(window != nullptr ? window->hwnd : nullptr, wide(text).c_str(), wide(title).c_str(),
                MB_OK | MB_ICONERROR);
}

std::string programPath() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return narrow(std::wstring(path, length));
}

Widget* focusedWidget() {
    return widgetOf(GetFocus());
}

void setFocus(Widget* widget) {
    SetFocus(widget->hwnd);
}

void focusForTyping(Widget* widget) {
    SetFocus(widget->hwnd);
    SendMessageW(widget->hwnd, EM_SETSEL, 0, -1);
}

} // namespace vcl::native
