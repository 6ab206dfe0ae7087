// The Windows edition's start-up: the user's UI languages, the decimal
// separator from the user's regional settings (and again when Windows
// announces they changed), then the window, with Enter and Escape for
// practice.

#include "app/startup.h"

#include "app/form2.h"

#include "win32_backend.h"

#include <windows.h>

#include <string>
#include <vector>

namespace app {

// The user's preferred UI languages, most wanted first ("de-DE", "en-US").
std::vector<std::string> userLanguages() {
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
        languages.push_back(vcl::native::narrow(name));
    }
    return languages;
}

void followRegionalSettings() {
    wchar_t separator[8] = L".";
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    useDecimalSeparator(vcl::native::narrow(separator));
}

namespace {

vcl::TApplication* g_application = nullptr;

// While a practice step waits for the student's answers, Enter anywhere in
// the window checks them, Escape shows the step, and Tab and Shift+Tab go
// round its open boxes.
bool takePracticeKeys(const MSG& message) {
    const WPARAM key = message.wParam;
    if (message.message != WM_KEYDOWN || Form2 == nullptr || !Form2->practice.waiting() ||
        (key != VK_RETURN && key != VK_ESCAPE && key != VK_TAB)) {
        return false;
    }
    const bool backwards = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    g_application->HandleUserEvent([key, backwards] {
        if (key == VK_RETURN) {
            Form2->practice.check(*Form2);
        } else if (key == VK_ESCAPE) {
            Form2->practice.showMe(*Form2);
        } else {
            Form2->practice.cycle(backwards);
        }
    });
    return true;
}

} // namespace

void startUp(vcl::TApplication& application) {
    followRegionalSettings();
    vcl::native::onSettingsChanged(followRegionalSettings);
    createMainWindow(application);
    showStartHint(*Form2);
    g_application = &application;
    vcl::native::onMessages(takePracticeKeys);
}

} // namespace app
