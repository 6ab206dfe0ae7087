// Printing the window (Ctrl+P). The picture is what the screen shows of the
// window's client area when the keys are pressed (the window is in front:
// the student has just pressed them in it), before the print dialog covers
// part of it; asking the window to draw itself instead would leave out its
// controls under Wine. The dialog opens on the default printer turned to
// landscape, as the window is wider than high; the student may choose
// otherwise there. A worksheet (Ctrl+Shift+P) prints the same way, its
// pages drawn from their millimetres.

#include "app/form2.h"
#include "app/i18n.h"
#include "app/start_values.h"
#include "app/windows/program_windows.h"
#include "app/worksheet.h"
#include "win32_backend.h"

#include <windows.h>

#include <cderr.h>
#include <commdlg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

namespace {

[[noreturn]] void cannotPrint() {
    throw std::runtime_error(i18n::tr(N_("The window could not be printed")));
}

// The window's client area: its pixels, top row first, 32 bits each.
struct Picture {
    BITMAPINFO format{};
    std::vector<std::uint32_t> pixels;
};

Picture pictureOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    Picture picture;
    BITMAPINFOHEADER& header = picture.format.bmiHeader;
    header = {sizeof header, client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    picture.pixels.resize(static_cast<std::size_t>(client.right) *
                          static_cast<std::size_t>(client.bottom));
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    const bool taken =
        BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY) != FALSE;
    SelectObject(memory, old);
    const bool read = GetDIBits(memory, bitmap, 0, static_cast<UINT>(client.bottom),
                                picture.pixels.data(), &picture.format, DIB_RGB_COLORS) != 0;
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    if (!taken || !read) {
        cannotPrint();
    }
    return picture;
}

// The dialog's choice of printer and page, freed when done.
struct PrintDialog : PRINTDLGW {
    PrintDialog() : PRINTDLGW{} { lStructSize = sizeof(PRINTDLGW); }
    PrintDialog(const PrintDialog&) = delete;
    PrintDialog& operator=(const PrintDialog&) = delete;
    ~PrintDialog() {
        GlobalFree(hDevMode);
        GlobalFree(hDevNames);
        DeleteDC(hDC);
    }
};

// The working, from a new page on: its title and its lines as its window
// lists them, in a font of a 60th of the page's height, as many pages as
// they take.
bool printWorking(HDC printer, int pageWidth, int pageHeight) {
    const int lineHeight = std::max(1, pageHeight / 60);
    const HFONT font = CreateFontW(-lineHeight * 4 / 5, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                   DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
    const std::string text = std::string(i18n::tr(N_("Working"))) + "\n\n" + workingText();
    bool printed = true, started = false;
    int top = 0;
    for (std::size_t at = 0, end; printed && (end = text.find('\n', at)) != std::string::npos;
         at = end + 1) {
        if (!started || top + lineHeight > pageHeight) {
            printed = (!started || EndPage(printer) > 0) && StartPage(printer) > 0;
            SelectObject(printer, font);
            started = true;
            top = 0;
        }
        const std::wstring line = vcl::native::wide(text.substr(at, end - at));
        RECT box{0, top, pageWidth, pageHeight};
        top += std::max(lineHeight, DrawTextW(printer, line.c_str(), static_cast<int>(line.size()),
                                              &box, DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP));
    }
    printed = printed && EndPage(printer) > 0;
    DeleteObject(font);
    return printed;
}

// Puts the picture on the printer's one page, as large as the page allows
// in the picture's own proportions (on paper: a printer's dots need not be
// square), centred.
void printPage(HDC printer, const Picture& picture, const wchar_t* title) {
    const LONG width = picture.format.bmiHeader.biWidth;
    const LONG height = -picture.format.bmiHeader.biHeight;
    const double dotsX = GetDeviceCaps(printer, LOGPIXELSX),
                 dotsY = GetDeviceCaps(printer, LOGPIXELSY);
    const int pageWidth = GetDeviceCaps(printer, HORZRES),
              pageHeight = GetDeviceCaps(printer, VERTRES);
    const double inchesPerPixel =
        std::min(pageWidth / (width * dotsX), pageHeight / (height * dotsY));
    const int shownWidth = static_cast<int>(std::lround(width * inchesPerPixel * dotsX));
    const int shownHeight = static_cast<int>(std::lround(height * inchesPerPixel * dotsY));
    const DOCINFOW document{sizeof document, title, nullptr, nullptr, 0};
    if (StartDocW(printer, &document) <= 0) {
        if (GetLastError() == ERROR_CANCELLED) { // the student cancelled the file's name
            return;
        }
        cannotPrint();
    }
    bool printed = StartPage(printer) > 0;
    printed = printed && StretchDIBits(printer, (pageWidth - shownWidth) / 2,
                                       (pageHeight - shownHeight) / 2, shownWidth, shownHeight, 0,
                                       0, width, height, picture.pixels.data(), &picture.format,
                                       DIB_RGB_COLORS, SRCCOPY) != static_cast<int>(GDI_ERROR);
    printed = printed && EndPage(printer) > 0;
    if (printed && openWorkingWindow() != nullptr) {
        printed = printWorking(printer, pageWidth, pageHeight);
    }
    printed = printed && EndDoc(printer) > 0;
    if (!printed) {
        AbortDoc(printer);
        cannotPrint();
    }
}

// Windows' print dialog, opened on the default printer turned to landscape;
// false where the student cancelled it or there is no printer.
bool askPrinter(HWND window, PrintDialog& dialog) {
    dialog.hwndOwner = window;
    dialog.Flags = PD_RETURNDEFAULT;
    if (PrintDlgW(&dialog) && dialog.hDevMode != nullptr) {
        auto* page = static_cast<DEVMODEW*>(GlobalLock(dialog.hDevMode));
        page->dmOrientation = DMORIENT_LANDSCAPE;
        page->dmFields |= DM_ORIENTATION;
        GlobalUnlock(dialog.hDevMode);
    }
    dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION;
    if (!PrintDlgW(&dialog)) {
        // Cancelled, or Windows has told the user there is no printer.
        const DWORD failure = CommDlgExtendedError();
        if (failure != 0 && failure != PDERR_NODEFAULTPRN) {
            cannotPrint();
        }
        return false;
    }
    return true;
}

// A worksheet's page, its millimetres on the whole sheet of paper.
bool printSheetPage(HDC printer, const SheetPage& page) {
    const double dots = GetDeviceCaps(printer, PHYSICALWIDTH) / kSheetWidth;
    const int left = GetDeviceCaps(printer, PHYSICALOFFSETX),
              top = GetDeviceCaps(printer, PHYSICALOFFSETY);
    const auto at = [dots](double mm, int offset) {
        return static_cast<int>(std::lround(mm * dots)) - offset;
    };
    if (StartPage(printer) <= 0) {
        return false;
    }
    const HPEN pen = CreatePen(PS_SOLID, std::max(1, at(0.25, 0)), RGB(0, 0, 0));
    SelectObject(printer, pen);
    SelectObject(printer, GetStockObject(WHITE_BRUSH));
    SetBkMode(printer, TRANSPARENT);
    for (const SheetItem& item : page) {
        const int x = at(item.x, left), y = at(item.y, top);
        if (item.kind == SheetItem::Kind::Line) {
            MoveToEx(printer, x, y, nullptr);
            LineTo(printer, at(item.x + item.width, left), at(item.y + item.height, top));
        } else if (item.kind == SheetItem::Kind::Box) {
            Rectangle(printer, x, y, at(item.x + item.width, left), at(item.y + item.height, top));
        } else {
            const HFONT font =
                CreateFontW(-static_cast<int>(std::lround(item.points / 72 * 25.4 * dots)), 0, 0, 0,
                            item.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                            DEFAULT_PITCH | FF_SWISS, L"Arial");
            const HGDIOBJ old = SelectObject(printer, font);
            std::wstring text = vcl::native::wide(item.text);
            RECT place{x, y, item.width > 0 ? at(item.x + item.width, left) : x, y};
            DrawTextW(printer, text.data(), static_cast<int>(text.size()), &place,
                      DT_NOPREFIX | DT_NOCLIP | (item.width > 0 ? DT_WORDBREAK : DT_SINGLELINE));
            SelectObject(printer, old);
            DeleteObject(font);
        }
    }
    SelectObject(printer, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    return EndPage(printer) > 0;
}

} // namespace

void printWindow(HWND window) {
    const Picture picture = pictureOf(window);
    PrintDialog dialog;
    if (!askPrinter(window, dialog)) {
        return;
    }
    wchar_t title[256] = L"";
    GetWindowTextW(window, title, 256);
    printPage(dialog.hDC, picture, title);
}

void printWorksheet(HWND window) {
    const std::array<double, kStartValueCount> values = Form2->transferredValues();
    const Worksheet sheet = worksheet(values, exerciseOf(values));
    PrintDialog dialog;
    if (!askPrinter(window, dialog)) {
        return;
    }
    const std::wstring title = vcl::native::wide(i18n::tr(N_("Worksheet")));
    const DOCINFOW document{sizeof document, title.c_str(), nullptr, nullptr, 0};
    if (StartDocW(dialog.hDC, &document) <= 0) {
        if (GetLastError() == ERROR_CANCELLED) { // the student cancelled the file's name
            return;
        }
        cannotPrint();
    }
    bool printed = true;
    for (const SheetPage& page : sheet.pages) {
        printed = printed && printSheetPage(dialog.hDC, page);
    }
    if (!printed || EndDoc(dialog.hDC) <= 0) {
        AbortDoc(dialog.hDC);
        cannotPrint();
    }
}

} // namespace app
