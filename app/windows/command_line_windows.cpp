// Ladder.exe's command line: read as the desktop program's (app/command_line.h);
// what differs is where the answers go. A windowed program has
// standard handles only where they were redirected (or handed on, as Wine
// does from a shell); without them the answer goes to the console the
// program was started from, and where there is none (a shortcut, Explorer's
// double click) to a message box, so that the user learns it all the same.

#include "app/command_line.h"
#include "app/startup.h"
#include "app/windows/program_windows.h"
#include "win32_backend.h"

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

namespace app {

namespace {

bool writable(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Writes the text to standard output or error (`which`), else to the console
// the program was started from, else shows it in a message box.
void tell(DWORD which, const std::string& text) {
    HANDLE out = GetStdHandle(which);
    if (!writable(out) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
    }
    const std::wstring shown = vcl::native::wide(text);
    DWORD mode = 0, written = 0;
    if (writable(out) && GetConsoleMode(out, &mode)) {
        WriteConsoleW(out, shown.data(), static_cast<DWORD>(shown.size()), &written, nullptr);
    } else if (!writable(out) ||
               !WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) {
        const UINT icon = which == STD_ERROR_HANDLE ? MB_ICONERROR : MB_ICONINFORMATION;
        MessageBoxW(nullptr, shown.c_str(), L"Ladder", MB_OK | icon);
    }
}

} // namespace

int answerCommandLine() {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; words != nullptr && i < count; ++i) {
        arguments.push_back(vcl::native::narrow(words[i]));
    }
    LocalFree(words);
    const CommandLineAnswer answer = readCommandLine(arguments, userLanguages());
    if (!answer.output.empty()) {
        tell(STD_OUTPUT_HANDLE, answer.output);
    }
    if (!answer.error.empty()) {
        tell(STD_ERROR_HANDLE, answer.error);
    }
    return answer.status;
}

} // namespace app
