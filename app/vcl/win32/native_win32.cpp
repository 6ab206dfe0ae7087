// The Windows backend: each control a child window of the Win32 API (EDIT,
// STATIC, BUTTON, the common controls' status bar), the form a top-level
// window with a fixed client area and no sizing border or minimise/maximise
// box, the message loop Windows' own (IsDialogMessage gives Tab and Space),
// the error box the standard message box. Option buttons are
// BS_RADIOBUTTON, not the auto style: the program sets their marks.

#include "app/vcl/form.h"
#include "app/vcl/native.h"
#include "app/vcl/win32/win32_access.h"

#include <commctrl.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vcl::native {

// What the backend remembers about one window. `control` stays null for the form; `font` is null
// while a control uses the form's font, and a font set here belongs to this struct. formProc reads
// `color`, `ownColor` and `enabled` when Windows asks for colours.
struct Widget {
    HWND hwnd = nullptr;
    Kind kind = Kind::Label;
    TControl* control = nullptr;
    TColor color = clWindow;
    bool ownColor = false;
    HFONT font = nullptr;
    bool enabled = true;
};

namespace {

const wchar_t* const kFormClass = L"LadderForm";
// A control's id is fixed at creation, so slots are never removed: destroy() sets them to null.
// The third control has id 102 and slot 2. The form itself is not in the list.
std::vector<Widget*> g_widgets; // by control id - 100
Widget* g_window = nullptr;
TColor g_windowColor = clSkyBlue;
std::map<COLORREF, HBRUSH> g_brushes;

std::wstring wide(const std::string& text) {
    // The conversion call treats a length of zero as an error, so empty text is answered here.
    if (text.empty()) {
        return {};
    }
    // The first call only counts, the second fills. The length is passed explicitly, so no
    // terminator is counted: a two-byte UTF-8 letter such as é gives a string of length 1.
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                        length);
    return result;
}

std::string narrow(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    // Counts first and fills second, as wide() does. For UTF-8 the last two arguments must be
    // null.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                        length, nullptr, nullptr);
    return result;
}

COLORREF colorRef(TColor color) {
    // The two system colours are looked up at each call, so they follow the user's current Windows
    // colours.
    if (color == clWindow) {
        return GetSysColor(COLOR_WINDOW);
    }
    if (color == clWindowText) {
        return GetSysColor(COLOR_WINDOWTEXT);
    }
    const TRgb rgb = rgbOf(color);
    return RGB(rgb.red, rgb.green, rgb.blue);
}

HBRUSH brush(COLORREF color) {
    // A new colour enters the map as null and is filled through the reference. The brushes stay in
    // the map and are handed to Windows by formProc, so callers must not delete them.
    HBRUSH& b = g_brushes[color];
    if (b == nullptr) {
        b = CreateSolidBrush(color);
    }
    return b;
}

HFONT createFont(const TFont& font, double zoom) {
    // A negative height asks for the height of the characters rather than of the whole line cell.
    // The caller owns the font and must delete it.
    return CreateFontW(-pixelHeight(font, zoom), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL,
                       font.Italic ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, wide(font.Name).c_str());
}

// The widget behind a child window, by the id it was created with.
Widget* widgetOf(HWND hwnd) {
    const int id = hwnd != nullptr ? GetDlgCtrlID(hwnd) : 0;
    // Below 100 this wraps to a huge number, but the test on `id` comes first and stops it from
    // being used. Comparing the handles then rejects a foreign window that happens to have the
    // same id.
    const auto index = static_cast<std::size_t>(id - 100);
    if (id < 100 || index >= g_widgets.size() || g_widgets[index] == nullptr ||
        g_widgets[index]->hwnd != hwnd) {
        return nullptr;
    }
    return g_widgets[index];
}

bool isButton(const Widget* w) {
    return w->kind == Kind::Option || w->kind == Kind::Check || w->kind == Kind::Push;
}

// Empty until onSettingsChanged() is called, so formProc tests it before calling.
std::function<void()> g_settingsChanged;

// Handles the form's messages, including those its child controls send to their parent: clicks,
// and requests for colours. Whatever is not answered here goes on to DefWindowProcW.
LRESULT CALLBACK formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) {
            // Ids below 100 wrap to a huge unsigned number and fail the range check. Escape, for
            // instance, reaches the form through IsDialogMessageW as a command with id 2.
            const std::size_t index = LOWORD(wParam) - 100u;
            // BN_CLICKED is zero, a code that other senders use as well. The kind must be checked
            // before the control may be cast to TButtonControl.
            if (index < g_widgets.size() && g_widgets[index] != nullptr &&
                isButton(g_widgets[index])) {
                TControl& control = *g_widgets[index]->control;
                control.Owner()->HandleUserEvent(
                    [&control] { static_cast<TButtonControl&>(control).UserClick(); });
            }
            return 0;
        }
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: { // read-only EDIT boxes ask with WM_CTLCOLORSTATIC
        auto* dc = reinterpret_cast<HDC>(wParam);
        Widget* w = widgetOf(reinterpret_cast<HWND>(lParam));
        if (w != nullptr && w->kind == Kind::Edit) {
            // The colour behind the letters and the returned brush, which fills the rest of the
            // box, must be the same, or the text would stand on a strip of another colour.
            SetBkColor(dc, colorRef(w->color));
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(brush(colorRef(w->color)));
        }
        // Labels, option buttons and check boxes arrive here. Without a colour of their own they
        // take the form's, so they blend into it.
        const COLORREF back =
            w != nullptr && w->ownColor ? colorRef(w->color) : colorRef(g_windowColor);
        SetBkMode(dc, TRANSPARENT);
        if (w != nullptr && !w->enabled) {
            SetTextColor(dc, RGB(109, 109, 109));
        }
        return reinterpret_cast<LRESULT>(brush(back));
    }
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(hwnd, &r);
        FillRect(reinterpret_cast<HDC>(wParam), &r, brush(colorRef(g_windowColor)));
        // Nonzero tells Windows the background is done. The window class has no brush of its own,
        // so this is where the form gets its colour.
        return 1;
    }
    case WM_SETTINGCHANGE:
        // Windows sends this message for many settings; "intl" marks the regional ones. lParam may
        // be null and is tested before the comparison.
        if (lParam != 0 && wcscmp(reinterpret_cast<const wchar_t*>(lParam), L"intl") == 0 &&
            g_settingsChanged) {
            g_settingsChanged();
        }
        break;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        // Puts WM_QUIT in the queue, which ends the loop in run().
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

HWND windowOf(const Widget* widget) {
    return widget->hwnd;
}

void onSettingsChanged(std::function<void()> reread) {
    g_settingsChanged = std::move(reread);
}

Widget* createWindow() {
    // A window class can be registered only once under its name, so later windows skip this part.
    static bool registered = false;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!registered) {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = formProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(2));
        windowClass.lpszClassName = kFormClass;
        RegisterClassExW(&windowClass);
        registered = true;
    }
    auto* w = new Widget;
    // The size is a placeholder until setWindowSize(). Without WS_VISIBLE the form stays hidden
    // until showWindow(), so the controls can be created and placed first.
    w->hwnd =
        CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, L"",
                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, CW_USEDEFAULT,
                        CW_USEDEFAULT, 100, 100, nullptr, nullptr, instance, nullptr);
    g_window = w;
    return w;
}

Widget* createControl(Widget* window, Kind kind, TControl& control, const std::string& caption,
                      TBevel bevel) {
    auto* w = new Widget;
    w->kind = kind;
    // Only the address is kept, so the control must live as long as clicks can reach this widget.
    w->control = &control;
    const wchar_t* windowClass = L"STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    switch (kind) {
    case Kind::Edit:
        windowClass = L"EDIT";
        style |= WS_TABSTOP | ES_AUTOHSCROLL;
        // Windows draws the edges here: every box has the sunken client edge, and the bevel adds a
        // second style to it.
        exStyle = WS_EX_CLIENTEDGE;
        if (bevel == TBevel::RaisedTile3) {
            exStyle |= WS_EX_DLGMODALFRAME;
        } else if (bevel == TBevel::LoweredTile1) {
            exStyle |= WS_EX_STATICEDGE;
        }
        break;
    case Kind::Label:
        // SS_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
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
    case Kind::StatusBar:
        windowClass = STATUSCLASSNAMEW;
        style |= CCS_BOTTOM;
        break;
    }
    // The id is taken from the list's size before the widget is added, so id - 100 is exactly the
    // slot that push_back fills. Nothing may add to the list in between.
    const auto id = static_cast<UINT_PTR>(100 + g_widgets.size());
    w->hwnd = CreateWindowExW(exStyle, windowClass, wide(caption).c_str(), style, 0, 0, 10, 10,
                              window->hwnd, reinterpret_cast<HMENU>(id), GetModuleHandleW(nullptr),
                              nullptr);
    g_widgets.push_back(w);
    return w;
}

void destroy(Widget* widget) {
    if (widget == nullptr) {
        return;
    }
    // The slot is emptied, not erased, because erasing would shift every later control away from
    // its id. It happens before the window goes, so messages sent during destruction no longer
    // find the widget.
    std::replace(g_widgets.begin(), g_widgets.end(), widget, static_cast<Widget*>(nullptr));
    if (widget == g_window) {
        g_window = nullptr;
    }
    // Destroying the form also destroys its child windows, so a control's handle may already be
    // dead here while its struct and font still have to be freed.
    if (IsWindow(widget->hwnd)) {
        DestroyWindow(widget->hwnd);
    }
    if (widget->font != nullptr) {
        DeleteObject(widget->font);
    }
    delete widget;
}

void setWindowCaption(Widget* window, const std::string& caption) {
    SetWindowTextW(window->hwnd, wide(caption).c_str());
}

void setWindowSize(Widget* window, int width, int height) {
    // The size asked for is the client area; the caption and frame are added around it. The style
    // is read from the window so that the sum fits its real frame.
    RECT r{0, 0, width, height};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window->hwnd, GWL_STYLE));
    AdjustWindowRectEx(&r, style, FALSE, WS_EX_CONTROLPARENT);
    SetWindowPos(window->hwnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER);
}

void setWindowColor(Widget*, TColor color) {
    g_windowColor = color;
}

void setWindowFont(Widget* window, const TFont& font, double zoom) {
    if (window->font != nullptr) {
        DeleteObject(window->font);
    }
    window->font = createFont(font, zoom);
    // Controls with a font of their own keep it. The others share the form's font, which stays
    // owned by the form.
    for (Widget* w : g_widgets) {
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
    // Posted rather than sent: the caller, perhaps a click handler of this same form, finishes
    // before the window is destroyed.
    PostMessageW(window->hwnd, WM_CLOSE, 0, 0);
}

void setVisible(Widget* widget, bool visible) {
    // SW_SHOWNA shows the control without activating it.
    ShowWindow(widget->hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

void setEnabled(Widget* widget, bool enabled) {
    // Stored before EnableWindow, so a repaint it causes already finds the new state when formProc
    // chooses the text colour.
    widget->enabled = enabled;
    EnableWindow(widget->hwnd, enabled ? TRUE : FALSE);
}

void setBounds(Widget* widget, const TRect& shown, double) {
    // A control created after setWindowFont() has not received the form's font yet, so it gets it
    // here. The redraw is left to MoveWindow.
    if (widget->font == nullptr && g_window != nullptr && g_window->font != nullptr) {
        SendMessageW(widget->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(g_window->font), FALSE);
    }
    MoveWindow(widget->hwnd, shown.left, shown.top, shown.width, shown.height, TRUE);
}

void placeLabel(Widget* widget, int left, int top, double) {
    // The label is made exactly as large as its caption. The text is measured in the font it will
    // be shown in: its own, else the form's. A change of caption or font therefore calls for
    // placing the label again.
    HDC dc = GetDC(widget->hwnd);
    HFONT font =
        widget->font != nullptr ? widget->font : (g_window != nullptr ? g_window->font : nullptr);
    if (font != nullptr) {
        SendMessageW(widget->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    const HGDIOBJ old = SelectObject(dc, font);
    wchar_t text[512];
    const int length = GetWindowTextW(widget->hwnd, text, 512);
    SIZE size{};
    GetTextExtentPoint32W(dc, text, length, &size);
    // The former font goes back into the device context before it is released, so the label's font
    // does not stay selected there.
    SelectObject(dc, old);
    ReleaseDC(widget->hwnd, dc);
    MoveWindow(widget->hwnd, left, top, size.cx, size.cy, TRUE);
}

void setFont(Widget* widget, const TFont& font, double zoom) {
    if (widget->font != nullptr) {
        DeleteObject(widget->font);
    }
    // A non-null font also marks the control as having its own, so setWindowFont() and setBounds()
    // leave it alone from now on.
    widget->font = createFont(font, zoom);
    SendMessageW(widget->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(widget->font), TRUE);
}

std::string text(const Widget* widget) {
    const int length = GetWindowTextLengthW(widget->hwnd);
    // One place more than the text, because Windows writes a terminator; the resize below removes
    // it again.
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
    // The colour itself is applied in formProc, when the repaint makes the box ask for it.
    InvalidateRect(widget->hwnd, nullptr, TRUE);
}

void setReadOnly(Widget* widget, bool readOnly) {
    SendMessageW(widget->hwnd, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

void setButtonColor(Widget* widget, TColor color) {
    widget->color = color;
    // Needed beside the colour because `color` starts as clWindow: without the flag formProc could
    // not tell a chosen colour from the default and would use the form's.
    widget->ownColor = true;
    InvalidateRect(widget->hwnd, nullptr, TRUE);
}

void showMark(Widget* widget, bool checked) {
    // Setting the mark this way sends no BN_CLICKED, so it does not come back as a user's click.
    SendMessageW(widget->hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Windows' screen readers (through UI Automation) name a control by its
// caption; boxes have none, so their names are not told here.
void describe(Widget*, const std::string&, const std::string&) {}

// The dialog manager tabs through the controls in their z-order.
void setTabOrder(const std::vector<Widget*>& order) {
    HWND after = HWND_TOP;
    for (Widget* w : order) {
        // Each control goes directly behind the one before it, starting at the top, so the z-order
        // becomes the order of the list. Controls not in the list end up behind those in it.
        SetWindowPos(w->hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = w->hwnd;
    }
}

void initialize() {}

void run(Widget* mainWindow) {
    showWindow(mainWindow);
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // A message that IsDialogMessageW has handled is already dispatched and must not be
        // dispatched again. Once destroy() has cleared g_window, messages take the plain path.
        if (g_window == nullptr || !IsDialogMessageW(g_window->hwnd, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void showErrorBox(Widget* window, const std::string& title, const std::string& text) {
    // With an owner the form is blocked until the box is closed; without a window the box stands
    // alone.
    MessageBoxW(window != nullptr ? window->hwnd : nullptr, wide(text).c_str(), wide(title).c_str(),
                MB_OK | MB_ICONERROR);
}

std::string programPath() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return narrow(std::wstring(path, length));
}

Widget* focusedWidget() {
    // Null when nothing of this program has the focus, or when it lies on a window outside the
    // list, such as the form itself.
    return widgetOf(GetFocus());
}

void setFocus(Widget* widget) {
    SetFocus(widget->hwnd);
}

} // namespace vcl::native
