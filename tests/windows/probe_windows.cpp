// The Windows edition's side of the comparison with the desktop: the
// program's window under Wine, answering the step recorder's requests
// (tests/crosscheck/probe.h) with what the native controls hold (the edit's
// own text, the colour the program answers WM_CTLCOLOR* with) and with the
// messages a click and typed characters send. Between requests the window
// goes on answering other programs (a screen reader's questions are window
// messages), and each control's facts give its window's handle, so that a
// second program reading the window knows which control it reads.
//
// The window opens as Ladder.exe's does where no zoom was ever chosen: at its
// monitor's scale, fitted to the screen. One request of its own, besides the
// recorder's, tells the window what Windows tells it when the monitor's
// scale changes (Wine never does):
//
//   dpi 144            ok         WM_DPICHANGED: the new dpi, and the window's
//                                 rectangle scaled from its top-left corner
//
//   ladder_probe.exe [--separator ,] [--lang de] [--practice]

#include "app/form2.h"
#include "app/i18n.h"
#include "app/start_values.h"
#include "app/startup.h"
#include "app/windows/zoom_windows.h"
#include "model/value_text.h"
#include "tests/crosscheck/probe.h"
#include "win32_backend.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

HWND hwndOf(const vcl::TControl& control) {
    return vcl::native::windowOf(control.widget());
}

// The messages waiting, each offered to the edition first as the program's
// own loop does.
void pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (Form2 != nullptr && vcl::native::takenAsInput(Form2->window(), message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::string textOf(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return vcl::native::narrow(text);
}

// The width of a caption as drawn in the control's font, as the window sizes it.
int textWidth(HWND hwnd, const std::string& text) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    return vcl::native::drawnTextWidth(hwnd, font, vcl::native::wide(text));
}

// Where an option button's or check box's caption starts, after the look's
// mark and gap, at the window's zoom.
int captionLeft(double zoom) {
    auto scaled = [zoom](int pixels) { return static_cast<int>(std::lround(pixels * zoom)); };
    return scaled(vcl::kMarkSize) + scaled(vcl::kMarkGap);
}

// What Windows sends a window whose monitor's scale changed: the new dpi, and
// a rectangle for the window, here its own scaled from its top-left corner.
void changeDpi(HWND window, UINT from, UINT to) {
    RECT suggested{};
    GetWindowRect(window, &suggested);
    auto scaled = [from, to](LONG pixels) {
        return static_cast<LONG>(pixels * LONG(to) / LONG(from));
    };
    suggested.right = suggested.left + scaled(suggested.right - suggested.left);
    suggested.bottom = suggested.top + scaled(suggested.bottom - suggested.top);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));
}

// The colour the window paints the box with: the brush it answers the box's
// colour question with (read-only boxes ask as static controls do).
vcl::TRgb fillOf(HWND box, bool readOnly) {
    HDC dc = CreateCompatibleDC(nullptr);
    const auto answer = SendMessageW(GetParent(box), readOnly ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                                     reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(box));
    DeleteDC(dc);
    LOGBRUSH brush{};
    GetObjectW(reinterpret_cast<HBRUSH>(answer), sizeof brush, &brush);
    return {GetRValue(brush.lbColor), GetGValue(brush.lbColor), GetBValue(brush.lbColor)};
}

// The request lines, read on a thread of their own so that the window's
// thread can wait for messages and a line at once; an empty optional is the
// end of the input.
class RequestReader {
public:
    RequestReader() : arrived_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
        reader_ = std::thread([this] {
            std::string line;
            while (std::getline(std::cin, line)) {
                push(line);
            }
            push(std::nullopt);
        });
    }
    RequestReader(const RequestReader&) = delete;
    RequestReader& operator=(const RequestReader&) = delete;
    ~RequestReader() {
        reader_.join(); // the probe stops only at the end of its input
        CloseHandle(arrived_);
    }

    // The next line, answering the window's messages until it comes.
    std::optional<std::string> next() {
        for (;;) {
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                if (!lines_.empty()) {
                    std::optional<std::string> line = std::move(lines_.front());
                    lines_.pop_front();
                    return line;
                }
            }
            pump();
            if (arrived_ != nullptr) {
                MsgWaitForMultipleObjects(1, &arrived_, FALSE, INFINITE, QS_ALLINPUT);
            } else { // without the event, look again shortly
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            }
        }
    }

private:
    void push(std::optional<std::string> line) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(std::move(line));
        }
        if (arrived_ != nullptr) {
            SetEvent(arrived_);
        }
    }

    HANDLE arrived_;
    std::mutex mutex_;
    std::deque<std::optional<std::string>> lines_;
    std::thread reader_;
};

class Win32View final : public probe::NativeView {
public:
    explicit Win32View(HWND window) : window_(window), dpi_(GetDpiForWindow(window)) {}

    bool nextRequest(std::string& line) override {
        for (;;) {
            std::optional<std::string> next = requests_.next();
            if (!next) {
                return false;
            }
            if (next->rfind("dpi ", 0) != 0) {
                line = std::move(*next);
                return true;
            }
            const auto dpi = static_cast<UINT>(std::stoul(next->substr(4)));
            changeDpi(window_, dpi_, dpi);
            dpi_ = dpi;
            pump();
            std::cout << "ok\n" << std::flush;
        }
    }

    probe::ControlFacts facts(vcl::TControl& control) override {
        const HWND hwnd = hwndOf(control);
        probe::ControlFacts facts;
        facts.shown = IsWindowVisible(hwnd) != FALSE;
        facts.enabled = IsWindowEnabled(hwnd) != FALSE;
        facts.focused = GetFocus() == hwnd;
        facts.handle = reinterpret_cast<std::uintptr_t>(hwnd);
        RECT box{};
        GetWindowRect(hwnd, &box);
        MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&box), 2);
        facts.box = vcl::TRect{box.left, box.top, box.right - box.left, box.bottom - box.top};
        if (dynamic_cast<vcl::TRadioButton*>(&control) || dynamic_cast<vcl::TCheckBox*>(&control)) {
            facts.checked = SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
        }
        const bool button = dynamic_cast<vcl::TButtonControl*>(&control) != nullptr;
        if (button || dynamic_cast<vcl::TLabel*>(&control) != nullptr) {
            facts.caption = textOf(hwnd);
            facts.need = textWidth(hwnd, *facts.caption);
            RECT r{};
            GetClientRect(hwnd, &r);
            if (button && facts.checked) { // the mark and the gap before the caption
                facts.need += captionLeft(control.Owner()->Zoom());
            }
            facts.room = button ? (facts.checked ? r.right : r.right - 6) : 0;
        }
        if (dynamic_cast<vcl::TEdit*>(&control) != nullptr) {
            facts.readOnly = (GetWindowLongPtrW(hwnd, GWL_STYLE) & ES_READONLY) != 0;
            facts.fill = fillOf(hwnd, facts.readOnly);
            facts.text = textOf(hwnd);
        }
        return facts;
    }

    // What a click on the button sends; a greyed-out window gets no clicks
    // from the pointer, so none is sent to it.
    void click(vcl::TControl& control) override {
        const HWND hwnd = hwndOf(control);
        if (IsWindowEnabled(hwnd)) {
            SendMessageW(hwnd, BM_CLICK, 0, 0);
        }
        pump();
    }

    void type(vcl::TControl& control, const std::string& text) override {
        const HWND hwnd = hwndOf(control);
        SetFocus(hwnd);
        SendMessageW(hwnd, EM_SETSEL, 0, -1);
        SendMessageW(hwnd, WM_CHAR, VK_BACK, 0);
        typeInto(hwnd, text);
    }

    std::string statusText(vcl::TStatusBar& bar) override {
        const HWND hwnd = hwndOf(bar);
        std::wstring text(LOWORD(SendMessageW(hwnd, SB_GETTEXTLENGTHW, 0, 0)) + 1, L'\0');
        SendMessageW(hwnd, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text.data()));
        text.resize(wcslen(text.c_str()));
        return vcl::native::narrow(text);
    }

    // Characters, or a key by name ("{Enter}", "{Escape}") as the keyboard
    // sends it to where the keyboard is.
    void keys(const std::string& text) override {
        const std::pair<const char*, WPARAM> named[] = {{"{Enter}", VK_RETURN},
                                                        {"{Escape}", VK_ESCAPE}};
        for (const auto& [name, key] : named) {
            if (text == name) {
                PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
                PostMessageW(GetFocus(), WM_KEYUP, key, 0xC0000001);
                pump();
                return;
            }
        }
        typeInto(GetFocus(), text);
    }

private:
    RequestReader requests_;
    HWND window_;
    UINT dpi_;

    static void typeInto(HWND hwnd, const std::string& text) {
        for (const char c : text) { // the scripts type ASCII
            SendMessageW(hwnd, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 0);
        }
        pump();
    }
};

} // namespace

int main(int argc, char* argv[]) {
    vcl::TApplication application;
    i18n::setLanguage(probe::option(argc, argv, "--lang", i18n::choose(app::userLanguages())));
    app::setStartInPractice(std::find(argv, argv + argc, std::string("--practice")) != argv + argc);
    app::startUp(application);
    app::followScreen(*Form2, *Form2->StatusBar1);
    if (const std::string separator = probe::option(argc, argv, "--separator", "");
        !separator.empty()) {
        app::useDecimalSeparator(separator);
    }
    Form2->Show();
    pump();
    Win32View view(vcl::native::windowOf(Form2->window()));
    return probe::serve(application, *Form2, view);
}
