// The web edition's start-up: the language (?lang=CODE, else the browser's
// languages) for the window and the page around it, the decimal separator
// from the browser's language (and its changes), then the window.

#include "app/i18n.h"
#include "app/startup.h"
#include "app/version.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

using emscripten::val;

namespace app {

namespace {

val byId(const char* id) {
    return val::global("document").call<val>("getElementById", std::string(id));
}

// The page's own texts in the window's language: its title, the line under
// the window (with the licence's link where the translation puts it), the
// page shown after EXIT, the hint to turn a phone and what to do where the
// program cannot run.
void translatePage() {
    std::string tag = i18n::language();
    for (char& c : tag) {
        c = c == '_' ? '-' : c;
    }
    val document = val::global("document");
    document["documentElement"].set("lang", tag);
    const std::string title = i18n::tr(N_("Ladder Circuit Computatios:"));
    document.set("title", title);
    byId("form").call<void>("setAttribute", std::string("aria-label"), title);
    const std::string about =
        i18n::tr(N_("Ladder Circuit %1 · free software under the %2"), {LADDER_VERSION});
    const std::size_t link = about.find("%2");
    byId("aboutBefore").set("textContent", about.substr(0, link));
    byId("licence").set("textContent", std::string(i18n::tr(N_("MIT licence"))));
    byId("aboutAfter").set("textContent", link == std::string::npos ? "" : about.substr(link + 2));
    byId("endedText").set("textContent", std::string(i18n::tr(N_("The program has ended."))));
    byId("again").set("textContent", std::string(i18n::tr(N_("Start it again"))));
    byId("turnHint").set("textContent",
                         std::string(i18n::tr(N_("Turn the phone sideways for a larger window."))));
    byId("cannotRun").set("textContent",
                          std::string(i18n::tr(N_("This browser does not run the program from a "
                                                  "folder: open the page from a web address, or "
                                                  "in another browser."))));
}

} // namespace

std::vector<std::string> userLanguages() {
    return emscripten::vecFromJSArray<std::string>(val::global("ladderLanguages")());
}

void followRegionalSettings() {
    // page.js asks the browser how its language writes 1.5, and calls
    // ladderLanguageChanged whenever the language changes.
    useDecimalSeparator(val::global("ladderDecimalSeparator")().as<std::string>());
}

void startUp(vcl::TApplication& application) {
    i18n::setLanguage(i18n::choose(userLanguages()));
    translatePage();
    followRegionalSettings();
    createMainWindow(application);
}

} // namespace app

extern "C" EMSCRIPTEN_KEEPALIVE void ladderLanguageChanged() {
    app::followRegionalSettings();
}
