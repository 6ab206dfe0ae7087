// The web edition's side of the working and the results: each change of the
// working goes to the page's panel (page.js, ladderWorking), and the page's
// links ask for the results to copy (tab-separated) or to download (CSV for
// the region's spreadsheet).

#include "app/form2.h"
#include "app/i18n.h"
#include "app/results.h"
#include "model/value_text.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace app {

void showWorkingOnPage(TForm2& form) {
    form.working.changed = [&form] { val::global("ladderWorking")(form.working.text()); };
    form.working.changed();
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
