// The guide (F1): one HTML page a language (en.html, de.html, pt_BR.html,
// ...) in the folder guide beside Ladder.exe, as the zip carries it, opened
// with the program Windows opens web pages with.

#include "app/i18n.h"
#include "app/windows/program_windows.h"
#include "win32_backend.h"

#include <windows.h>

#include <shellapi.h>

#include <stdexcept>
#include <string>

namespace app {

void openGuide(HWND window) {
    std::wstring folder(MAX_PATH, L'\0');
    folder.resize(GetModuleFileNameW(nullptr, folder.data(), MAX_PATH));
    folder = folder.substr(0, folder.find_last_of(L'\\') + 1) + L"guide";
    for (const std::string& name : {i18n::language(), std::string("en")}) {
        const std::wstring page = folder + L"\\" + vcl::native::wide(name) + L".html";
        if (GetFileAttributesW(page.c_str()) == INVALID_FILE_ATTRIBUTES) {
            continue;
        }
        // ShellExecute's answer above 32 is success.
        if (reinterpret_cast<INT_PTR>(ShellExecuteW(window, L"open", page.c_str(), nullptr, nullptr,
                                                    SW_SHOWNORMAL)) <= 32) {
            throw std::runtime_error(i18n::tr(N_("No web browser could open the guide %1"),
                                              {vcl::native::narrow(page)}));
        }
        return;
    }
    throw std::runtime_error(
        i18n::tr(N_("The guide was not found in %1"), {vcl::native::narrow(folder)}));
}

} // namespace app
