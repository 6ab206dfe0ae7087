#pragma once

// The program started as the student starts it, for the test programs: the
// application object, the main window shown and exposed, and every error box
// it shows handed to `errorBox` (title, text) instead of opening.

#include "app/form2.h"
#include "app/startup.h"
#include "tests/qt_widgets.h"

#include <QTest>

#include <utility>

// The main window, or null where it never appeared.
inline TForm2* startShown(vcl::TApplication& application, vcl::TApplication::ErrorBox errorBox) {
    application.SetErrorBox(std::move(errorBox));
    app::startUp(application);
    Form2->Show();
    return QTest::qWaitForWindowExposed(windowOf(Form2)) ? Form2 : nullptr;
}
