// The Windows backend: each control a child window of the Win32 API (EDIT,
// STATIC, BUTTON, the common controls' status bar), the form a top-level
// window with a fixed client area and no sizing border or minimise/maximise
// box, the message loop Windows' own (IsDialogMessage gives Tab and Space),
// the error box the standard message box; the edition looks first at the
// keys, the mouse wheel and the news of the screens. Option buttons are
// BS_RADIOBUTTON, not the auto style: the program sets their marks, and draws
// them and the check box itself (the common controls ask it to: custom
// draw), so that the mark, the caption and the focus frame grow and shrink
// with the window's zoom; the system would draw the mark at one size. Every
// control answers a screen reader's WM_GETOBJECT itself (accessible_win32.h),
// so the program's thread is a COM apartment. What the backend keeps lives in
// its widgets (the form's window keeps its controls, colour and brushes) and
// in the one Backend below. A call of Windows that fails to make a window
// stops the start-up with what failed.

#include "accessible_win32.h"
#include "native.h"
#include "win32_backend.h"

#include <commctrl.h>
#include <objbase.h>
#include <oleacc.h>
#include <uxtheme.h>
#include <vssym32.h>
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace vcl::native {

struct Widget {
    HWND hwnd = nullptr;
    Kind kind = Kind::Label;
    Widget* window = nullptr; // a control's form; the form's is itself
    Clicked clicked;          // a button's user clicks
    TColor color = clWindow;  // a box's or a button's own colour
    bool ownColor = false;
    HFONT font = nullptr;
    bool enabled = true;
    // An option button's or check box's width as designed and as far as its
    // caption may run on (setCaptionReach), and the window's zoom it is
    // drawn at.
    int shownWidth = 0, reach = 0;
    double zoom = 1;
    // An edit box's room between the system's frame and its text, where the
    // frame would be as wide as the zoom makes it (the system draws its frame
    // at one width whatever the zoom).
    int padding = 0;
    // A control's: what a screen reader hears, and the object it asks.
    Described described;
    ControlAccessible* accessible = nullptr;

    // The form's window only: its controls by their id - 100, its colour, the
    // brushes it paints with, and its controls' tooltips.
    std::vector<Widget*> controls;
    TColor windowColor = clSkyBlue;
    std::map<COLORREF, HBRUSH> brushes;
    HWND tips = nullptr;
};

namespace {

const wchar_t* const kFormClass = L"LadderForm";

// What is the same for every window of the program.
struct Backend {
    bool classRegistered = false;
    bool comStarted = false; // the apartment screen readers' questions come through
    std::function<void()> settingsChanged;
    std::vector<bool (*)(const MSG&)> messages; // the edition's looks at the window's messages
};

Backend& backend() {
    static Backend theBackend;
    return theBackend;
}

[[noreturn]] void failed(const std::string& what) {
    throw std::runtime_error(std::string("Windows could not ") + what + " (error " +
                             std::to_string(GetLastError()) + ")");
}

COLORREF colorRef(TColor color) {
    if (color == clWindow) {
        return GetSysColor(COLOR_WINDOW);
    }
    if (color == clWindowText) {
        return GetSysColor(COLOR_WINDOWTEXT);
    }
    const TRgb rgb = rgbOf(color);
    return RGB(rgb.red, rgb.green, rgb.blue);
}

HBRUSH brush(Widget* window, COLORREF color) {
    HBRUSH& b = window->brushes[color];
    if (b == nullptr) {
        b = CreateSolidBrush(color);
    }
    return b;
}

HFONT createFont(const TFont& font, double zoom) {
    return CreateFontW(-pixelHeight(font, zoom), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL,
                       font.Italic ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, wide(font.Name).c_str());
}

// A length of the design at the zoom, at least a pixel.
int scaled(int pixels, double zoom) {
    return std::max(1, static_cast<int>(std::lround(pixels * zoom)));
}

// Where an option button's or check box's caption starts: after the mark and
// the gap, at the zoom.
int captionLeft(double zoom) {
    return scaled(kMarkSize, zoom) + scaled(kMarkGap, zoom);
}

// The focus frame's dots, a pixel at the design size.
int focusLine(double zoom) {
    return scaled(1, zoom);
}

HFONT fontOf(const Widget* widget) {
    return widget->font != nullptr ? widget->font : widget->window->font;
}

// The dotted frame the keyboard's control shows (what the system draws a
// pixel wide), its dots `line` pixels square: each inverts what is under it.
void drawFocusFrame(HDC dc, const RECT& frame, int line) {
    auto dot = [dc, &frame](int left, int top, int width, int height) {
        const RECT r{left, top, std::min(left + width, static_cast<int>(frame.right)),
                     std::min(top + height, static_cast<int>(frame.bottom))};
        InvertRect(dc, &r);
    };
    for (int x = frame.left; x < frame.right; x += 2 * line) {
        dot(x, frame.top, line, line);
        dot(x, frame.bottom - line, line, line);
    }
    for (int y = frame.top + 2 * line; y < frame.bottom - line; y += 2 * line) {
        dot(frame.left, y, line, line);
        dot(frame.right - line, y, line, line);
    }
}

// The visual style's option buttons and check boxes, with marks drawn for the
// dpi given (the style has pictures of them at a few sizes); where Windows
// cannot (before Windows 10, version 1703), for the screen's dpi.
HTHEME buttonTheme(HWND hwnd, UINT dpi) {
    using ThemeForDpi = HTHEME(WINAPI*)(HWND, LPCWSTR, UINT);
    static const auto themeForDpi = reinterpret_cast<ThemeForDpi>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"uxtheme.dll"), "OpenThemeDataForDpi")));
    return themeForDpi != nullptr ? themeForDpi(hwnd, L"Button", dpi)
                                  : OpenThemeData(hwnd, L"Button");
}

// A button's mark in the box, as the system draws it: the visual style's
// picture for the mark's size (made smaller to fit), else the classic mark.
void drawMark(const Widget* w, HDC dc, const RECT& box, UINT state) {
    const int size = static_cast<int>(box.right - box.left);
    const auto dpi =
        static_cast<UINT>((USER_DEFAULT_SCREEN_DPI * size + kMarkSize - 1) / kMarkSize);
    if (HTHEME theme = IsAppThemed() ? buttonTheme(w->hwnd, dpi) : nullptr; theme != nullptr) {
        // The option buttons' states and the check box's are numbered alike:
        // unchecked normal, hot, pressed, greyed out, then the same checked.
        int drawn = RBS_UNCHECKEDNORMAL;
        drawn += (state & BST_CHECKED) != 0 ? RBS_CHECKEDNORMAL - RBS_UNCHECKEDNORMAL : 0;
        drawn += !w->enabled                 ? RBS_UNCHECKEDDISABLED - RBS_UNCHECKEDNORMAL
                 : (state & BST_PUSHED) != 0 ? RBS_UNCHECKEDPRESSED - RBS_UNCHECKEDNORMAL
                 : (state & BST_HOT) != 0    ? RBS_UNCHECKEDHOT - RBS_UNCHECKEDNORMAL
                                             : 0;
        DrawThemeBackground(theme, dc, w->kind == Kind::Option ? BP_RADIOBUTTON : BP_CHECKBOX,
                            drawn, &box, nullptr);
        CloseThemeData(theme);
        return;
    }
    UINT flags = w->kind == Kind::Option ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
    flags |= (state & BST_CHECKED) != 0 ? DFCS_CHECKED : 0;
    flags |= (state & BST_PUSHED) != 0 ? DFCS_PUSHED : 0;
    flags |= w->enabled ? 0 : DFCS_INACTIVE;
    RECT drawn = box;
    DrawFrameControl(dc, &drawn, DFC_BUTTON, flags);
}

// How wide a text is drawn in a font: as far as it advances, or further
// where its glyphs reach beyond that (an italic's last letter; under Wine,
// FreeType draws a bold serif at 11 or 12 pixels with the wider glyphs of 13
// pixels while it measures them narrower). Drawn black on white into a
// bitmap of the screen's kind, then read back.
int drawnWidth(HWND hwnd, HFONT font, const std::wstring& text) {
    HDC screen = GetDC(hwnd);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(hwnd, screen);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    const int length = static_cast<int>(text.size());
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), length, &size);
    const int width = 2 * size.cx + size.cy, height = std::max(1, static_cast<int>(size.cy));
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    int reach = size.cx;
    if (bitmap != nullptr) {
        const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
        const RECT all{0, 0, width, height};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        TextOutW(dc, 0, 0, text.c_str(), length);
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        for (int x = width - 1; x >= reach; --x) {
            for (int y = 0; y < height; ++y) {
                if ((pixels[y * width + x] & 0xFFFFFF) != 0xFFFFFF) {
                    reach = x + 1;
                    break;
                }
            }
        }
        SelectObject(dc, oldBitmap);
        DeleteObject(bitmap);
    }
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    return reach;
}

// An option button or check box as the look has it, at the window's zoom:
// on its colour, the mark, the caption after the gap (in the look's grey
// where the button is greyed out), and the dotted frame around the caption
// where the keyboard is.
void drawMarked(Widget* window, Widget* w, HDC dc) {
    RECT client{};
    GetClientRect(w->hwnd, &client);
    FillRect(dc, &client,
             reinterpret_cast<HBRUSH>(SendMessageW(window->hwnd, WM_CTLCOLORSTATIC,
                                                   reinterpret_cast<WPARAM>(dc),
                                                   reinterpret_cast<LPARAM>(w->hwnd))));
    const auto state = static_cast<UINT>(SendMessageW(w->hwnd, BM_GETSTATE, 0, 0));
    const int mark = scaled(kMarkSize, w->zoom);
    const int markTop = std::max(0, (static_cast<int>(client.bottom) - mark - 1) / 2);
    drawMark(w, dc, RECT{0, markTop, mark, markTop + mark}, state);

    const HGDIOBJ old = SelectObject(dc, fontOf(w));
    const std::wstring caption = wide(text(w));
    const int length = static_cast<int>(caption.size());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int left = captionLeft(w->zoom);
    const int top = (static_cast<int>(client.bottom) - metrics.tmHeight) / 2;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, w->enabled ? GetSysColor(COLOR_WINDOWTEXT)
                                : RGB(kGreyedText.red, kGreyedText.green, kGreyedText.blue));
    ExtTextOutW(dc, left, top, ETO_CLIPPED, &client, caption.c_str(), static_cast<UINT>(length),
                nullptr);
    SelectObject(dc, old);
    if ((state & BST_FOCUS) != 0) {
        const int line = focusLine(w->zoom);
        const int width = drawnWidth(w->hwnd, fontOf(w), caption);
        RECT frame{left - line, top, left + width + line, top + metrics.tmHeight};
        IntersectRect(&frame, &frame, &client);
        drawFocusFrame(dc, frame, line);
    }
}

// Offers the message to the edition's looks in turn, until one takes it.
bool takenByEdition(const MSG& message) {
    const auto& looks = backend().messages;
    return std::any_of(looks.begin(), looks.end(), [&](auto take) { return take(message); });
}

// The form behind a top-level window.
Widget* formOf(HWND hwnd) {
    return reinterpret_cast<Widget*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// The control of a form with the given id.
Widget* controlOf(Widget* window, int id) {
    const auto index = static_cast<std::size_t>(id - 100);
    if (window == nullptr || id < 100 || index >= window->controls.size()) {
        return nullptr;
    }
    return window->controls[index];
}

// The widget behind a child window, by the id it was created with.
Widget* widgetOf(HWND hwnd) {
    if (hwnd == nullptr) {
        return nullptr;
    }
    Widget* w = controlOf(formOf(GetAncestor(hwnd, GA_ROOT)), GetDlgCtrlID(hwnd));
    return w != nullptr && w->hwnd == hwnd ? w : nullptr;
}

// The room around an edit box's text, inside the system's frame, in the
// box's colour.
void paintPadding(Widget* w) {
    RECT window{}, client{};
    GetWindowRect(w->hwnd, &window);
    GetClientRect(w->hwnd, &client);
    MapWindowPoints(w->hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -window.left, -window.top);
    RECT padded = client;
    InflateRect(&padded, w->padding, w->padding);
    HDC dc = GetWindowDC(w->hwnd);
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    FillRect(dc, &padded, brush(w->window, colorRef(w->color)));
    ReleaseDC(w->hwnd, dc);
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

LRESULT CALLBACK formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Widget* window = formOf(hwnd);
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

} // namespace

int drawnTextWidth(HWND hwnd, HFONT font, const std::wstring& text) {
    return drawnWidth(hwnd, font, text);
}

std::wstring wide(const std::string& text) {
    if (text.empty()) {
        return {};
    }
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
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                        length, nullptr, nullptr);
    return result;
}

HWND windowOf(const Widget* widget) {
    return widget->hwnd;
}

void onSettingsChanged(std::function<void()> reread) {
    backend().settingsChanged = std::move(reread);
}

void onMessages(bool (*take)(const MSG&)) {
    backend().messages.push_back(take);
}

void setToolTip(Widget* widget, const std::string& tip) {
    Widget* window = widget->window;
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
    auto* w = new Widget;
    w->hwnd = hwnd;
    w->window = w;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(w));
    return w;
}

Widget* createControl(Widget* window, Kind kind, const std::string& name,
                      const std::string& caption, TBevel bevel, Clicked clicked) {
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
    if (widget->window == widget) {
        SetWindowLongPtrW(widget->hwnd, GWLP_USERDATA, 0);
        for (const auto& [color, b] : widget->brushes) {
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
    delete widget;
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
    window->windowColor = color;
    InvalidateRect(window->hwnd, nullptr, TRUE);
}

void setWindowFont(Widget* window, const TFont& font, double zoom) {
    if (window->font != nullptr) {
        DeleteObject(window->font);
    }
    window->font = createFont(font, zoom);
    for (Widget* w : window->controls) {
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

// The width of a window's text as drawn in its font.
int textWidth(Widget* widget) {
    return drawnWidth(widget->hwnd, fontOf(widget), wide(text(widget)));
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

void setReadOnly(Widget* widget, bool readOnly) {
    SendMessageW(widget->hwnd, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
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
