// The Windows program's working window and the main window's context menu:
// F2 (or the menu) opens "Working" beside the window, a list of the
// working's headings and lines that follows the steps and moves along with
// the window; Escape closes it and Ctrl+C in it copies the whole working.
// The context menu (right click, the Menu key, Shift+F10) holds the working,
// Copy results (Ctrl+Shift+C, tab-separated), Save results (Ctrl+S, CSV for
// the region's spreadsheet), practice (ticked while on) and Show me (Esc),
// printing, the guide and the zoom.

#include "app/form2.h"
#include "app/i18n.h"
#include "app/results.h"
#include "app/windows/program_windows.h"
#include "app/zoom.h"
#include "model/value_text.h"
#include "win32_backend.h"

#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <windowsx.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

namespace app {

namespace {

using vcl::native::narrow;
using vcl::native::wide;

vcl::TApplication* g_application = nullptr;
ZoomFollower* g_zoom = nullptr;
HWND g_main = nullptr;
HWND g_working = nullptr; // the working's window, while it is open
HWND g_list = nullptr;
RECT g_mainPlace{}; // where the main window was, to move the working along

void run(const std::function<void()>& action) {
    g_application->HandleUserEvent(action);
}

// Text on the clipboard, with Windows' line ends.
void copyText(const std::string& text) {
    std::wstring out;
    for (wchar_t c : wide(text)) {
        if (c == L'\n') {
            out += L'\r';
        }
        out += c;
    }
    if (!OpenClipboard(g_main)) {
        return;
    }
    EmptyClipboard();
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (out.size() + 1) * sizeof(wchar_t))) {
        std::copy(out.c_str(), out.c_str() + out.size() + 1,
                  static_cast<wchar_t*>(GlobalLock(memory)));
        GlobalUnlock(memory);
        if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}

void copyWorking() {
    copyText(Form2->working.text());
}

void copyResults() {
    copyText(tabSeparated(resultsTable(*Form2)));
    confirmCopied(*Form2);
}

void saveResults() {
    wchar_t path[MAX_PATH] = L"";
    wide(kResultsFileName).copy(path, MAX_PATH - 1);
    const std::wstring filter = wide(i18n::tr(N_("CSV files (*.csv)"))) + L'\0' + L"*.csv" + L'\0';
    const std::wstring title = wide(i18n::tr(N_("Save results")));
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = g_main;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = L"csv";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&dialog)) {
        return; // cancelled
    }
    const std::string text = csv(resultsTable(*Form2), model::decimalSeparator());
    const HANDLE file =
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool saved =
        file != INVALID_HANDLE_VALUE &&
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
        written == text.size();
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
    }
    if (!saved) {
        throw std::runtime_error(
            i18n::tr(N_("The results could not be saved to %1"), {narrow(path)}));
    }
}

// The width of the text's longest line (each ends with a line end) in the
// font, in `window`'s pixels (null: the screen's); each line added to the
// list `list`, where one is given.
LONG widestLine(const std::string& text, HWND window, HGDIOBJ font, HWND list) {
    const HDC dc = GetDC(window);
    const HGDIOBJ before = SelectObject(dc, font);
    LONG widest = 0;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::wstring line = wide(text.substr(at, end - at));
        SIZE size{};
        GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
        widest = std::max(widest, size.cx);
        if (list != nullptr) {
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        }
    }
    SelectObject(dc, before);
    ReleaseDC(window, dc);
    return widest;
}

// The list made afresh from the working: each circuit's heading, then its
// lines; the newest line selected, so that the list shows it and a screen
// reader hears it.
void fill() {
    if (g_list == nullptr) {
        return;
    }
    SendMessageW(g_list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(g_list, LB_RESETCONTENT, 0, 0);
    // As wide as the longest line, for the list's horizontal scroll bar.
    const LONG widest =
        widestLine(Form2->working.text(), g_list,
                   reinterpret_cast<HGDIOBJ>(SendMessageW(g_list, WM_GETFONT, 0, 0)), g_list);
    SendMessageW(g_list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 8), 0);
    const LRESULT count = SendMessageW(g_list, LB_GETCOUNT, 0, 0);
    SendMessageW(g_list, LB_SETCURSEL, count > 0 ? static_cast<WPARAM>(count - 1) : WPARAM(-1), 0);
    SendMessageW(g_list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(g_list, nullptr, TRUE);
}

LRESULT CALLBACK listProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) {
    if (message == WM_KEYDOWN) {
        const bool control = GetKeyState(VK_CONTROL) < 0;
        if (wParam == VK_ESCAPE) {
            DestroyWindow(g_working);
            return 0;
        }
        if (wParam == 'C' && control) {
            run(copyWorking);
            return 0;
        }
        if (wParam == VK_F2) {
            SetForegroundWindow(g_main);
            return 0;
        }
    } else if (message == WM_GETDLGCODE) {
        return DLGC_WANTALLKEYS;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK workingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        if (g_list != nullptr) {
            MoveWindow(g_list, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        }
        return 0;
    case WM_SETFOCUS:
        if (g_list != nullptr) {
            SetFocus(g_list);
        }
        return 0;
    case WM_DESTROY:
        g_working = nullptr;
        g_list = nullptr;
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// Opens the working beside the main window, where it leaves the window whole.
void showWorking() {
    if (g_working != nullptr) {
        SetForegroundWindow(g_working);
        return;
    }
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    static bool registered = false;
    if (!registered) {
        WNDCLASSW type{};
        type.lpfnWndProc = workingProc;
        type.hInstance = instance;
        type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
        type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        type.lpszClassName = L"LadderWorking";
        type.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
        registered = RegisterClassW(&type) != 0;
    }
    RECT main{};
    GetWindowRect(g_main, &main);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(g_main, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcWork;
    // Whole on the work area and wide enough for the longest line
    // (workingPlace), beside the window or away from the step.
    const LONG longest = widestLine(Form2->working.text() + kWideWorkingLine + "\n", nullptr,
                                    GetStockObject(DEFAULT_GUI_FONT), nullptr);
    const int width = static_cast<int>(longest) + GetSystemMetrics(SM_CXVSCROLL) +
                      2 * GetSystemMetrics(SM_CXSIZEFRAME) + 2 * GetSystemMetrics(SM_CXEDGE) + 16;
    RECT step{};
    HWND focused = GetFocus();
    GetWindowRect(focused != nullptr && IsChild(g_main, focused) ? focused : g_main, &step);
    const vcl::TRect placed =
        workingPlace({main.left, main.top, main.right - main.left, main.bottom - main.top},
                     {area.left, area.top, area.right - area.left, area.bottom - area.top}, width,
                     main.bottom - main.top, 200, (step.left + step.right) / 2);
    // Owned by the main window: it stays above it and goes with it.
    g_working =
        CreateWindowExW(WS_EX_TOOLWINDOW, L"LadderWorking", wide(i18n::tr(N_("Working"))).c_str(),
                        WS_OVERLAPPEDWINDOW, placed.left, placed.top, placed.width, placed.height,
                        g_main, nullptr, instance, nullptr);
    if (g_working == nullptr) {
        throw std::runtime_error("Windows could not make the working's window");
    }
    g_list = CreateWindowExW(0, L"LISTBOX", wide(i18n::tr(N_("Working"))).c_str(),
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP |
                                 LBS_NOINTEGRALHEIGHT | LBS_NOTIFY,
                             0, 0, 0, 0, g_working, nullptr, instance, nullptr);
    SendMessageW(g_list, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    SetWindowSubclass(g_list, listProc, 1, 0);
    RECT client{};
    GetClientRect(g_working, &client);
    MoveWindow(g_list, 0, 0, client.right, client.bottom, FALSE);
    Form2->working.changed = fill;
    fill();
    g_mainPlace = main;
    ShowWindow(g_working, SW_SHOWNORMAL);
    SetFocus(g_list);
}

// The context menu at the point (screen coordinates), or under the keyboard's
// control where it was asked for from the keyboard.
void showMenu(LPARAM at) {
    POINT point{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    if (at == -1) {
        RECT place{};
        GetWindowRect(GetFocus() != nullptr ? GetFocus() : g_main, &place);
        point = {place.left, place.bottom};
    }
    struct Item {
        const char* text;
        const wchar_t* key;
        void (*action)();
    };
    static const Item items[] = {
        {N_("Show the working"), L"F2", showWorking},
        {N_("Copy the working"), L"", copyWorking},
        {N_("Copy results"), L"Ctrl+Shift+C", copyResults},
        {N_("Save results..."), L"Ctrl+S", saveResults},
        {nullptr, nullptr, nullptr},
        {N_("Practice: try each step first"), L"",
         [] { Form2->practice.turn(*Form2, !Form2->practice.on()); }},
        {N_("Show me"), L"Esc", [] { Form2->practice.showMe(*Form2); }},
        {nullptr, nullptr, nullptr},
        {N_("Print..."), L"Ctrl+P", [] { printWindow(g_main); }},
        {N_("Print worksheet..."), L"Ctrl+Shift+P", [] { printWorksheet(g_main); }},
        {N_("Guide"), L"F1", [] { openGuide(g_main); }},
        {nullptr, nullptr, nullptr},
        {N_("Zoom in"), L"Ctrl++", [] { g_zoom->zoomIn(); }},
        {N_("Zoom out"), L"Ctrl+-", [] { g_zoom->zoomOut(); }},
        {N_("Actual size"), L"Ctrl+0", [] { g_zoom->reset(); }},
    };
    const HMENU menu = CreatePopupMenu();
    UINT id = 1;
    for (const Item& item : items) {
        if (item.text == nullptr) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else {
            // Practice is ticked while on; Show me greyed out but while a step waits.
            const bool practice = item.action == items[5].action;
            const bool greyed = item.action == items[6].action && !Form2->practice.waiting();
            const UINT flags = MF_STRING | (practice && Form2->practice.on() ? MF_CHECKED : 0U) |
                               (greyed ? MF_GRAYED : 0U);
            AppendMenuW(menu, flags, id, (wide(i18n::tr(item.text)) + L"\t" + item.key).c_str());
        }
        ++id;
    }
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                                         point.x, point.y, 0, g_main, nullptr));
    DestroyMenu(menu);
    if (chosen != 0) {
        run(items[chosen - 1].action);
    }
}

// F2, Ctrl+Shift+C, Ctrl+S and Ctrl+Shift+P wherever the keyboard is in the window; its
// context menu; and the working moved along with the window.
bool take(const MSG& message) {
    const bool control = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    if (message.message == WM_KEYDOWN && GetKeyState(VK_MENU) >= 0) {
        if (message.wParam == VK_F2 && !control && !shift) {
            run(showWorking);
            return true;
        }
        if (message.wParam == 'C' && control && shift) {
            run(copyResults);
            return true;
        }
        if (message.wParam == 'S' && control && !shift) {
            run(saveResults);
            return true;
        }
        if (message.wParam == 'P' && control && shift) {
            run([] { printWorksheet(g_main); });
            return true;
        }
    } else if (message.message == WM_CONTEXTMENU) {
        showMenu(message.lParam);
        return true;
    } else if (message.message == WM_EXITSIZEMOVE && g_working != nullptr) {
        RECT now{}, working{};
        GetWindowRect(g_main, &now);
        GetWindowRect(g_working, &working);
        SetWindowPos(g_working, nullptr, working.left + now.left - g_mainPlace.left,
                     working.top + now.top - g_mainPlace.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        g_mainPlace = now;
    }
    return false;
}

} // namespace

void addWorkingAndMenu(vcl::TApplication& application, ZoomFollower& zoom) {
    g_application = &application;
    g_zoom = &zoom;
    g_main = vcl::native::windowOf(Form2->window());
    vcl::native::onMessages(take);
    Form2->practice.showWorking = showWorking;
}

HWND openWorkingWindow() {
    return g_working;
}

std::string workingText() {
    return Form2->working.text();
}

} // namespace app
