// The Windows edition's side of the window's zoom (app/zoom.h has the rule):
// the screen is the work area of the monitor the window is on (without the
// task bar), its scale the monitor's dpi over 96 (the program is per-monitor
// dpi aware, so Windows leaves all scaling to it), the frame what Windows
// adds around the client area, and the choice lives in the user's own
// registry (a percent under HKEY_CURRENT_USER\Software\laddercircuit\Ladder).
// The keys are Ctrl with Plus or "=", Minus or 0 (the main keys or the
// keypad's), and Ctrl with the mouse wheel, wherever the keyboard or the
// pointer is in the window; Ctrl+Alt is AltGr on many keyboards, which types
// characters, so it zooms nothing. When the window goes to a monitor of
// another scale, or the user changes the scale, Windows tells the new dpi
// and a rectangle for the window (WM_DPICHANGED): the window takes its place
// there at the new scale.

#include "app/windows/zoom_windows.h"
#include "app/zoom.h"

#include "win32_backend.h"

#include <windows.h>

#include <algorithm>

namespace app {

namespace {

const wchar_t* const kSettingsKey = L"Software\\laddercircuit\\Ladder\\window";
const wchar_t* const kSettingsValue = L"zoomPercent";

int rememberedPercent() {
    DWORD percent = 100, size = sizeof percent;
    if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, kSettingsValue, RRF_RT_REG_DWORD, nullptr,
                     &percent, &size) != ERROR_SUCCESS) {
        return 100;
    }
    return static_cast<int>(std::min<DWORD>(percent, 1000)); // far beyond the last step anyway
}

vcl::TRect rectOf(const RECT& rect) {
    return vcl::TRect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

bool held(int key) {
    return GetKeyState(key) < 0;
}

// The window's dpi. Windows before 10 (version 1607) have one for every
// monitor: the screen's.
UINT dpiOf(HWND window) {
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (dpiForWindow != nullptr) {
        return dpiForWindow(window);
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

class WindowsZoom final : public ZoomFollower {
public:
    // The student's zoom, remembered from the last run, or none (100%).
    enum class Choice { Remembered, None };

    WindowsZoom(vcl::TForm& form, vcl::TStatusBar& statusBar, Choice choice)
        : ZoomFollower(form, statusBar), window_(vcl::native::windowOf(form.window())),
          statusBar_(statusBar), remembering_(choice == Choice::Remembered), workArea_(workArea()),
          dpi_(dpiOf(window_)) {
        start(remembering_ ? rememberedPercent() : 100);
    }

    // The keys and the wheel that zoom; after news of the screens, the window
    // fits its screen again when the work area it is in changed; at a new dpi
    // it goes where Windows suggests and takes the new scale.
    bool take(const MSG& message) {
        if (message.message == WM_DPICHANGED) {
            const auto* suggested = reinterpret_cast<const RECT*>(message.lParam);
            dpi_ = LOWORD(message.wParam);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            workArea_ = workArea();
            apply();
            return true;
        }
        if (message.message == WM_DISPLAYCHANGE || message.message == WM_SETTINGCHANGE ||
            message.message == WM_EXITSIZEMOVE) {
            const RECT now = workArea();
            if (!EqualRect(&now, &workArea_)) {
                workArea_ = now;
                apply();
            }
            return false;
        }
        if (!remembering_) {
            return false; // no zoom of the student's
        }
        if (message.message == WM_MOUSEWHEEL) {
            const int turned = GET_WHEEL_DELTA_WPARAM(message.wParam);
            if ((GET_KEYSTATE_WPARAM(message.wParam) & MK_CONTROL) == 0 || turned == 0) {
                return false;
            }
            turned > 0 ? zoomIn() : zoomOut();
            return true;
        }
        if (message.message != WM_KEYDOWN || !held(VK_CONTROL) || held(VK_MENU)) {
            return false;
        }
        switch (message.wParam) {
        case VK_OEM_PLUS:
        case VK_ADD:
            zoomIn();
            return true;
        case VK_OEM_MINUS:
        case VK_SUBTRACT:
            zoomOut();
            return true;
        case '0':
        case VK_NUMPAD0:
            reset();
            return true;
        default:
            return false;
        }
    }

protected:
    std::optional<Screen> screen() const override {
        RECT frame{}, client{};
        GetWindowRect(window_, &frame);
        GetClientRect(window_, &client);
        return Screen{rectOf(workArea()), (frame.right - frame.left) - client.right,
                      (frame.bottom - frame.top) - client.bottom,
                      dpi_ > 0 ? dpi_ / double(USER_DEFAULT_SCREEN_DPI) : 1.0};
    }

    void remember(int percent) override {
        if (!remembering_) {
            return;
        }
        const auto value = static_cast<DWORD>(percent);
        RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, kSettingsValue, REG_DWORD, &value,
                        sizeof value);
    }

    void showTip(const std::string& tip) override {
        vcl::native::setToolTip(statusBar_.widget(), tip);
    }

    void keepOnScreen() override {
        RECT frame{};
        GetWindowRect(window_, &frame);
        const vcl::TRect now = rectOf(frame);
        const vcl::TRect kept = keptInside(now, rectOf(workArea()));
        if (kept.left != now.left || kept.top != now.top) {
            SetWindowPos(window_, nullptr, kept.left, kept.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

private:
    RECT workArea() const {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (!GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor)) {
            SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
        }
        return monitor.rcWork;
    }

    HWND window_;
    vcl::TStatusBar& statusBar_;
    bool remembering_;
    RECT workArea_;
    UINT dpi_;
};

// The program has one window, which it keeps until it ends.
WindowsZoom* follower = nullptr;

WindowsZoom& follow(vcl::TForm& form, vcl::TStatusBar& statusBar, WindowsZoom::Choice choice) {
    follower = new WindowsZoom(form, statusBar, choice);
    vcl::native::onMessages([](const MSG& message) { return follower->take(message); });
    return *follower;
}

} // namespace

ZoomFollower& followZoom(vcl::TForm& form, vcl::TStatusBar& statusBar) {
    return follow(form, statusBar, WindowsZoom::Choice::Remembered);
}

void followScreen(vcl::TForm& form, vcl::TStatusBar& statusBar) {
    follow(form, statusBar, WindowsZoom::Choice::None);
}

} // namespace app
