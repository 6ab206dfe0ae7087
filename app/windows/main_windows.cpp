// The Windows edition: the language (--lang CODE, else the user's preferred
// UI languages), the application object, the one window fitted to the screen
// and following the zoom keys, the message loop. Where Windows cannot make
// the window, a message box says what failed.

#include "app/form2.h"
#include "app/i18n.h"
#include "app/startup.h"
#include "app/zoom.h"
#include "application.h"

#include <windows.h>

#include <shellapi.h>

#include <exception>
#include <string>

namespace {

std::string language() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::string chosen;
    for (int i = 1; arguments != nullptr && i + 1 < count; ++i) {
        if (std::wstring(arguments[i]) == L"--lang") {
            const int bytes =
                WideCharToMultiByte(CP_UTF8, 0, arguments[i + 1], -1, nullptr, 0, nullptr, nullptr);
            chosen.assign(static_cast<std::size_t>(bytes > 0 ? bytes - 1 : 0), '\0');
            WideCharToMultiByte(CP_UTF8, 0, arguments[i + 1], -1, chosen.data(), bytes, nullptr,
                                nullptr);
        }
    }
    LocalFree(arguments);
    return chosen.empty() ? i18n::choose(app::userLanguages()) : chosen;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    try {
        i18n::setLanguage(language());
        vcl::TApplication application;
        app::startUp(application);
        // The program's own window fits the screen and zooms; the test program,
        // started the same way, keeps the design's size whatever a user chose.
        app::followZoom(*Form2, *Form2->StatusBar1);
        application.Run();
    } catch (const std::exception& error) {
        const std::string text = std::string("Ladder cannot start: ") + error.what();
        MessageBoxA(nullptr, text.c_str(), "Ladder", MB_OK | MB_ICONERROR);
        return 1;
    }
    return 0;
}
