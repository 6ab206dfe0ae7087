// How the Windows backend paints: the colours, the form's brushes, the fonts
// and the marks' and frames' lengths at the zoom, and what it draws itself so
// that it grows and shrinks with the window's zoom where the system would
// draw it at one size (an option button's or check box's mark, caption and
// focus frame; the room around an edit box's text). Option buttons are
// BS_RADIOBUTTON, not the auto style: the program sets their marks, and draws
// them and the check box itself when the common controls ask it to (custom
// draw, win32_procs.cpp).

#include "win32_backend.h"
#include "win32_widget.h"

#include <uxtheme.h>
#include <vssym32.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace vcl::native {

namespace {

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

} // namespace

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

// The form's brush of the colour, made the first time it is asked for and
// kept until the form goes.
HBRUSH brush(FormWidget* window, COLORREF color) {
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

// A control's own font, else its form's.
HFONT fontOf(const Widget* widget) {
    return widget->font != nullptr ? widget->font : widget->window->font;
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

// An option button or check box as the look has it, at the window's zoom:
// on its colour, the mark, the caption after the gap (in the look's grey
// where the button is greyed out), and the dotted frame around the caption
// where the keyboard is.
void drawMarked(FormWidget* window, Widget* w, HDC dc) {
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
        const int width = drawnTextWidth(w->hwnd, fontOf(w), caption);
        RECT frame{left - line, top, left + width + line, top + metrics.tmHeight};
        IntersectRect(&frame, &frame, &client);
        drawFocusFrame(dc, frame, line);
    }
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

} // namespace vcl::native
