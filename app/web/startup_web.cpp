// The web edition's start-up: the language (?lang=CODE, else the browser's
// languages) for the window and the page around it, the decimal separator
// from the browser's language (and its changes), then the window.

#include "app/form2.h"
#include "app/i18n.h"
#include "app/start_values.h"
#include "app/startup.h"
#include "app/translations.h"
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
// page shown after EXIT, what to do where the program cannot run, the
// working's links and panel, and the bar of the next step on a phone.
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
    byId("valuesLink").set("textContent", std::string(i18n::tr(N_("Link to these values"))));
    byId("valuesLink")["dataset"].set("copied", std::string(i18n::tr(N_("Link copied"))));
    byId("guideLink").set("textContent", std::string(i18n::tr(N_("How to use"))));
    byId("guideLink").set("href", "guide/" + i18n::language() + ".html");
    const std::pair<const char*, const char*> working[] = {
        {"workingLink", N_("Show the working")},
        {"copyResultsLink", N_("Copy results")},
        {"saveResultsLink", N_("Save results")},
        {"practiceLink", N_("Practice")},
        {"worksheetLink", N_("Print worksheet")},
        {"workingTitle", N_("Working")},
        {"workingCopy", N_("Copy")},
        {"workingClose", N_("Close")},
        {"barTitle", N_("Next step")},
        {"barCheck", N_("Check")},
        {"barShowMe", N_("Show me")},
        {"barWhole", N_("Whole window")},
    };
    for (const auto& [id, text] : working) {
        byId(id).set("textContent", std::string(i18n::tr(text)));
    }
    byId("cannotRun")
        .set("textContent", std::string(i18n::tr(N_("This browser does not run the program from a "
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

void showWorkingOnPage(TForm2& form);   // working_web.cpp
void showWorksheetOnPage(TForm2& form); // working_web.cpp

// What was wrong with the start values in the page's address.
std::vector<std::string> startValueProblems;

void startUp(vcl::TApplication& application) {
    // The student's language's texts, from its start-state script (none for
    // English), which hands them over when called.
    const val handOver = val::global("ladderCatalogue");
    if (!handOver.isUndefined()) {
        const val given = handOver();
        std::vector<std::pair<std::uint32_t, std::string>> texts;
        const val entries = given["entries"];
        const int count = entries["length"].as<int>();
        for (int i = 0; i < count; ++i) {
            texts.emplace_back(static_cast<std::uint32_t>(entries[i][0].as<double>()),
                               entries[i][1].as<std::string>());
        }
        i18n::provideTexts(given["code"].as<std::string>(), texts);
    }
    i18n::setLanguage(i18n::choose(userLanguages()));
    translatePage();
    followRegionalSettings();
    // Start values from the address (?source=12&r1=47); a bad one keeps its
    // factory value and is named in the error box once the window is up.
    std::optional<int> exercise;
    const StartValues values = startValuesFromQuery(
        val::global("location")["search"].as<std::string>(), startValueProblems, &exercise);
    setStartValues(values, exercise);
    const std::string query = val::global("location")["search"].as<std::string>();
    setStartInPractice(queryFlag(query, "practice"));
    // The link under the window follows each transfer's values.
    onValuesTransferred([](const std::string& query) { val::global("ladderValuesLink")(query); });
    createMainWindow(application);
    valuesTransferred(Form2->transferredValues());
    showWorkingOnPage(*Form2);
    if (queryFlag(query, "sheet")) {
        showWorksheetOnPage(*Form2);
    }
}

void reportStartProblems(vcl::TApplication& application) {
    std::string message;
    for (const std::string& problem : startValueProblems) {
        message += (message.empty() ? "" : "\n") + problem;
    }
    if (!message.empty()) {
        application.ShowException(message);
    }
}

} // namespace app

extern "C" EMSCRIPTEN_KEEPALIVE void ladderLanguageChanged() {
    app::followRegionalSettings();
}
