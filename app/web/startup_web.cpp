// The web edition's start-up: the decimal separator from the browser's
// language (and its changes), then the window.

#include "app/startup.h"

#include "model/value_text.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

namespace app {

void followRegionalSettings() {
    // page.js asks the browser how its language writes 1.5, and calls
    // ladderLanguageChanged whenever the language changes.
    model::setDecimalSeparator(
        emscripten::val::global("ladderDecimalSeparator")().as<std::string>());
}

void startUp(vcl::TApplication& application) {
    followRegionalSettings();
    createMainWindow(application);
}

} // namespace app

extern "C" EMSCRIPTEN_KEEPALIVE void ladderLanguageChanged() {
    app::followRegionalSettings();
}
