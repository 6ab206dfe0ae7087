// The web edition's side of the working, the results and practice: each
// change of the working goes to the page's panel (page.js, ladderWorking),
// the page's links ask for the results to copy (tab-separated) or to
// download (CSV for the region's spreadsheet), and the Practice link, Enter
// and Escape reach practice.

#include "app/form2.h"
#include "app/i18n.h"
#include "app/results.h"
#include "app/start_values.h"
#include "app/worksheet.h"
#include "model/value_text.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace app {

namespace {

void showPracticeLink(const TForm2& form) {
    val::global("document")
        .call<val>("getElementById", std::string("practiceLink"))
        .call<void>("setAttribute", std::string("aria-pressed"),
                    std::string(form.practice.on() ? "true" : "false"));
    val::global("ladderValuesLink")();
}

} // namespace

// The worksheet for the window's values in place of the window, its pages
// drawn by page.js (ladderShowWorksheet) from their items.
void showWorksheetOnPage(TForm2& form) {
    const std::array<double, kStartValueCount> values = form.transferredValues();
    const std::optional<int> exercise = exerciseOf(values);
    const Worksheet sheet = worksheet(values, exercise);
    val pages = val::array();
    for (const SheetPage& page : sheet.pages) {
        val items = val::array();
        for (const SheetItem& item : page) {
            val shown = val::object();
            shown.set("kind", static_cast<int>(item.kind));
            shown.set("x", item.x);
            shown.set("y", item.y);
            shown.set("width", item.width);
            shown.set("height", item.height);
            shown.set("text", item.text);
            shown.set("points", item.points);
            shown.set("bold", item.bold);
            items.call<void>("push", shown);
        }
        pages.call<void>("push", items);
    }
    const std::string title =
        exercise ? i18n::tr(N_("Worksheet: exercise %1"), {std::to_string(*exercise)})
                 : std::string(i18n::tr(N_("Worksheet")));
    val::global("ladderShowWorksheet")(pages, title);
}

void showWorkingOnPage(TForm2& form) {
    form.working.changed = [&form] { val::global("ladderWorking")(form.working.text()); };
    form.working.changed();
    form.practice.showWorking = [] { val::global("ladderShowWorking")(true); };
    showPracticeLink(form);
}

} // namespace app

// The results for the clipboard (tab-separated, with what a screen reader
// hears once they are there), or as a file to download (CSV).
extern "C" EMSCRIPTEN_KEEPALIVE void ladderResults(bool file) {
    const app::Table table = app::resultsTable(*Form2);
    if (file) {
        val::global("ladderDownload")(std::string(app::kResultsFileName),
                                      app::csv(table, model::decimalSeparator()));
    } else {
        val::global("ladderCopyText")(app::tabSeparated(table),
                                      std::string(i18n::tr(N_("Results copied"))));
    }
}

// Practice from the page: 0 the link (on or off), 1 Enter (check the answers),
// 2 Escape (show the step), 3 Tab and 4 Shift+Tab (round the open boxes),
// 5 whether a step waits (the bar of the next step asks). The keys act, and
// return true, only while a step waits for the student's answers.
extern "C" EMSCRIPTEN_KEEPALIVE bool ladderPractice(int command) {
    TForm2& form = *Form2;
    if (command != 0 && !form.practice.waiting()) {
        return false;
    }
    if (command == 5) {
        return true;
    }
    vcl::Application->HandleUserEvent([&form, command] {
        if (command == 0) {
            form.practice.turn(form, !form.practice.on());
        } else if (command == 1) {
            form.practice.check(form);
        } else if (command == 2) {
            form.practice.showMe(form);
        } else {
            form.practice.cycle(command == 4);
        }
    });
    app::showPracticeLink(form);
    return true;
}
