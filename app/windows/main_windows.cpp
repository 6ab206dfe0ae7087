// The Windows edition: the command line (the language, the start values,
// --help and --version), the application object, the one window fitted to
// the screen and following the zoom keys, F1 for the guide and Ctrl+P to
// print, the working and the context menu, the message loop. Where Windows cannot make the window,
// a message box says what failed.

#include "app/form2.h"
#include "app/startup.h"
#include "app/windows/program_windows.h"
#include "app/zoom.h"
#include "application.h"
#include "win32_backend.h"

#include <windows.h>

#include <cstdlib>
#include <exception>
#include <string>

// An exception nobody catches ends the program. The C++ library's last words
// before that name the exception's type, demangled, on a standard error that
// a program started from its icon does not have; its demangler alone is
// about 45 KB of the program, so the program ends without them.
namespace __gnu_cxx {
void __verbose_terminate_handler() {
    std::abort();
}
} // namespace __gnu_cxx

namespace {

// The program has one application and one window, which it keeps until it
// ends.
vcl::TApplication* theApplication = nullptr;

bool held(int key) {
    return GetKeyState(key) < 0;
}

// F1 and Ctrl+P wherever the keyboard is in the window, each run as a user's
// event (what goes wrong is told in the error box).
bool takeWindowKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || held(VK_MENU)) {
        return false;
    }
    const HWND window = vcl::native::windowOf(Form2->window());
    if (message.wParam == VK_F1 && !held(VK_CONTROL) && !held(VK_SHIFT)) {
        theApplication->HandleUserEvent([window] { app::openGuide(window); });
        return true;
    }
    if (message.wParam == 'P' && held(VK_CONTROL) && !held(VK_SHIFT)) {
        theApplication->HandleUserEvent([window] { app::printWindow(window); });
        return true;
    }
    return false;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    try {
        // Start values may be written with the user's decimal separator, so it
        // is known before the command line is read.
        app::followRegionalSettings();
        if (const int answered = app::answerCommandLine(); answered != 0) {
            return answered < 0 ? 0 : answered;
        }
        vcl::TApplication application;
        theApplication = &application;
        app::startUp(application);
        // The program's own window fits the screen, takes its scale and zooms;
        // the test program, started the same way, opens as on a first start
        // (app/windows/zoom_windows.h), whatever zoom a user chose.
        app::ZoomFollower& zoom = app::followZoom(*Form2, *Form2->StatusBar1);
        vcl::native::onMessages(takeWindowKey);
        app::addWorkingAndMenu(application, zoom);
        application.Run();
    } catch (const std::exception& error) {
        const std::string text = std::string("Ladder cannot start: ") + error.what();
        MessageBoxA(nullptr, text.c_str(), "Ladder", MB_OK | MB_ICONERROR);
        return 1;
    }
    return 0;
}
