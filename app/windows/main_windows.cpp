// The Windows edition: the application object, the one window, the message
// loop. For the tests, `Ladder.exe --replay SCRIPT --out FILE [--separator S]`
// plays a script of user steps on the window instead (click CONTROL, type
// CONTROL TEXT) and writes every control's state after each step, in the
// form the desktop's runner writes (tests/crosscheck), then ends.

#include "app/form2.h"
#include "app/startup.h"
#include "app/vcl/application.h"
#include "app/vcl/win32/win32_access.h"
#include "model/value_text.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string narrow(const wchar_t* text) {
    char buffer[4096] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, nullptr, nullptr);
    return buffer;
}

void pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::string stateLine(vcl::TControl& control) {
    const HWND hwnd = vcl::native::windowOf(control.widget());
    std::string line = control.Name() + "|" + (IsWindowVisible(hwnd) ? "shown" : "hidden") + "|" +
                       (IsWindowEnabled(hwnd) ? "enabled" : "disabled");
    if (dynamic_cast<vcl::TRadioButton*>(&control) || dynamic_cast<vcl::TCheckBox*>(&control)) {
        const bool checked = SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
        line += checked ? "|checked" : "|unchecked";
    }
    if (auto* edit = dynamic_cast<vcl::TEdit*>(&control)) {
        const vcl::TRgb rgb = vcl::rgbOf(edit->Color);
        const bool readOnly = (GetWindowLongPtrW(hwnd, GWL_STYLE) & ES_READONLY) != 0;
        line += "|" + std::to_string(rgb.red) + "," + std::to_string(rgb.green) + "," +
                std::to_string(rgb.blue) + (readOnly ? "|ro|" : "|rw|") +
                static_cast<std::string>(edit->Text);
    }
    return line;
}

int replay(const std::wstring& scriptPath, const std::wstring& outPath,
           const std::string& separator) {
    static std::vector<std::string> errors;
    vcl::TApplication application;
    app::startUp(application);
    model::setDecimalSeparator(separator);
    application.SetErrorBox(
        [](const std::string&, const std::string& text) { errors.push_back(text); });
    TForm2* f = Form2;
    f->Show();
    pump();
    std::ifstream script(scriptPath.c_str());
    std::FILE* out = _wfopen(outPath.c_str(), L"wb");
    if (out == nullptr) {
        return 1;
    }
    auto writeState = [&] {
        std::vector<std::string> lines;
        for (const auto& control : f->controls()) {
            lines.push_back(stateLine(*control));
        }
        std::sort(lines.begin(), lines.end());
        for (const std::string& line : lines) {
            std::fprintf(out, "%s\n", line.c_str());
        }
        for (const std::string& error : errors) {
            std::fprintf(out, "error|%s\n", error.c_str());
        }
        errors.clear();
    };
    std::fprintf(out, "step|start\n");
    writeState();
    for (std::string line; std::getline(script, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        const std::size_t space = line.find(' ');
        const std::string verb = line.substr(0, space);
        const std::size_t nameEnd = line.find(' ', space + 1);
        const std::string name = line.substr(space + 1, nameEnd - space - 1);
        std::fprintf(out, "step|%s\n", line.c_str());
        vcl::TControl* control = nullptr;
        for (const auto& c : f->controls()) {
            if (c->Name() == name) {
                control = c.get();
            }
        }
        const HWND hwnd = control != nullptr ? vcl::native::windowOf(control->widget()) : nullptr;
        if (hwnd == nullptr || !IsWindowVisible(hwnd)) {
            std::fprintf(out, "skipped\n");
            continue;
        }
        if (verb == "click") {
            // What a click on the button sends; a greyed-out window gets no
            // clicks from the pointer, so none is sent to it.
            if (IsWindowEnabled(hwnd)) {
                SendMessageW(hwnd, BM_CLICK, 0, 0);
            }
        } else if (verb == "type") {
            SetFocus(hwnd);
            SendMessageW(hwnd, EM_SETSEL, 0, -1);
            SendMessageW(hwnd, WM_CHAR, VK_BACK, 0);
            const std::string text = nameEnd == std::string::npos ? "" : line.substr(nameEnd + 1);
            wchar_t wide[1024] = {};
            MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide, 1024);
            for (const wchar_t* c = wide; *c != 0; ++c) {
                SendMessageW(hwnd, WM_CHAR, static_cast<WPARAM>(*c), 0);
            }
        }
        pump();
        writeState();
    }
    std::fclose(out);
    return 0;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> arguments(args, args + count);
    LocalFree(args);
    auto option = [&](const wchar_t* name) -> std::wstring {
        for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
            if (arguments[i] == name) {
                return arguments[i + 1];
            }
        }
        return {};
    };
    if (const std::wstring script = option(L"--replay"); !script.empty()) {
        const std::wstring separator = option(L"--separator");
        return replay(script, option(L"--out"),
                      separator.empty() ? "." : narrow(separator.c_str()));
    }
    vcl::TApplication application;
    app::startUp(application);
    application.Run();
    return 0;
}
