// The Windows edition's side of the window's zoom (app/zoom.h has the rule):
// the screen is the work area of the monitor the window is on (without the
// task bar), the frame what Windows adds around the client area, and the
// choice lives in the user's own registry (a percent under
// HKEY_CURRENT_USER\Software\laddercircuit\Ladder). The keys are Ctrl with
// Plus or "=", Minus or 0 (the main keys or the keypad's), and Ctrl with the
// mouse wheel, wherever the keyboard or the pointer is in the window; Ctrl+Alt
// is AltGr on many keyboards, which types characters, so it zooms nothing.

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

class WindowsZoom final : public ZoomFollower {
public:
    WindowsZoom(vcl::TForm& form, vcl::TStatusBar& statusBar)
        : ZoomFollower(form, statusBar), window_(vcl::native::windowOf(form.window())),
          statusBar_(statusBar), workArea_(workArea()) {
        start(rememberedPercent());
    }

    // The keys and the wheel that zoom; after news of the screens, the window
    // fits its screen again when the work area it is in changed.
    bool take(const MSG& message) {
        if (message.message == WM_DISPLAYCHANGE || message.message == WM_SETTINGCHANGE ||
            message.message == WM_EXITSIZEMOVE) {
            const RECT now = workArea();
            if (!EqualRect(&now, &workArea_)) {
                workArea_ = now;
                apply();
            }
            return false;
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
                      (frame.bottom - frame.top) - client.bottom};
    }

    void remember(int percent) override {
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
    RECT workArea_;
};

// The program has one window, which it keeps until it ends.
WindowsZoom* follower = nullptr;

} // namespace

void followZoom(vcl::TForm& form, vcl::TStatusBar& statusBar) {
    follower = new WindowsZoom(form, statusBar);
    vcl::native::onMessages([](const MSG& message) { return follower->take(message); });
}

} // namespace app
