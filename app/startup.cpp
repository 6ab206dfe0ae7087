/*
 * Brings the main window up in a fixed order and passes a changed decimal separator on to it. The
 * message translator goes in first; the start values and practice mode need Form2, so they follow
 * its creation.
 */
#include "app/startup.h"

#include "app/form2.h"
#include "app/i18n.h"
#include "app/start_values.h"
#include "model/value_text.h"

namespace app {

void useDecimalSeparator(const std::string& separator) {
    const std::string previous = model::decimalSeparator();
    model::setDecimalSeparator(separator);
    // The separator is read back from the model, so setting the one already in force, or any
    // before Form2 exists, leaves the window alone.
    if (Form2 != nullptr && model::decimalSeparator() != previous) {
        Form2->decimalSeparatorChanged(previous);
    }
}

void createMainWindow(vcl::TApplication& application) {
    // The model's messages in the window's language.
    application.SetMessageText(i18n::translateMessage);
    application.Initialize();
    application.CreateForm(Form2);
    Form2->showStartValues();
    if (startInPractice()) {
        Form2->practice.turn(*Form2, true);
    }
}

void showStartHint(TForm2& form) {
    if (!form.practice.on()) {
        form.StatusBar1->SimpleText =
            i18n::tr(N_("Right-click or Shift+F10: the working, practice, worksheets · F1: "
                        "the guide"));
    }
}

} // namespace app
