// The Windows edition's start-up: the decimal separator from the user's
// regional settings (and again when Windows announces they changed), then
// the window.

#include "app/startup.h"

#include "win32_backend.h"

#include <windows.h>

namespace app {

void followRegionalSettings() {
    wchar_t separator[8] = L".";
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    char utf8[32] = {};
    WideCharToMultiByte(CP_UTF8, 0, separator, -1, utf8, sizeof utf8, nullptr, nullptr);
    useDecimalSeparator(utf8);
}

void startUp(vcl::TApplication& application) {
    followRegionalSettings();
    vcl::native::onSettingsChanged(followRegionalSettings);
    createMainWindow(application);
}

} // namespace app
