// The Windows edition: the application object, the one window, the message
// loop. Where Windows cannot make the window, a message box says what failed.

#include "app/startup.h"
#include "application.h"

#include <windows.h>

#include <exception>
#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    try {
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
