// The Windows edition: the language (--lang CODE, else the user's preferred
// UI languages), the application object, the one window, the message loop.
// Where Windows cannot make the window, a message box says what failed.

#include "app/i18n.h"
#include "app/startup.h"
#include "application.h"

#include <windows.h>

#include <shellapi.h>

#include <exception>
#include <string>
#include <vector>

namespace {

std::string narrow(const wchar_t* text) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes > 0 ? bytes : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), bytes, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

// The user's preferred UI languages, most wanted first ("de-DE", "en-US").
std::vector<std::string> preferredLanguages() {
    ULONG count = 0, size = 0;
    std::vector<std::string> languages;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
        return languages;
    }
    std::wstring names(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
        return languages;
    }
    for (const wchar_t* name = names.c_str(); *name != 0; name += wcslen(name) + 1) {
        languages.push_back(narrow(name));
    }
    return languages;
}

std::string language() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::string chosen;
    for (int i = 1; arguments != nullptr && i + 1 < count; ++i) {
        if (std::wstring(arguments[i]) == L"--lang") {
            chosen = narrow(arguments[i + 1]);
        }
    }
    LocalFree(arguments);
    return chosen.empty() ? i18n::choose(preferredLanguages()) : chosen;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    try {
        app::useLanguage(language());
        vcl::TApplication application;
        app::startUp(application);
        application.Run();
    } catch (const std::exception& error) {
        const std::string text = std::string("Ladder cannot start: ") + error.what();
        MessageBoxA(nullptr, text.c_str(), "Ladder", MB_OK | MB_ICONERROR);
        return 1;
    }
    return 0;
}
