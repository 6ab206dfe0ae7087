// The Windows backend's texts: the layer's (UTF-8) as Windows' own (UTF-16)
// and back, and how wide a text is as drawn in a font.

#include "win32_backend.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace vcl::native {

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

// As far as the text advances, or further where its glyphs reach beyond that
// (an italic's last letter; under Wine, FreeType draws a bold serif at 11 or
// 12 pixels with the wider glyphs of 13 pixels while it measures them
// narrower). Drawn black on white into a bitmap of the screen's kind, then
// read back.
int drawnTextWidth(HWND hwnd, HFONT font, const std::wstring& text) {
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

} // namespace vcl::native
