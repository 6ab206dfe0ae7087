// A whole lesson in one run, for valgrind: start-up, Compute ALL Values, the
// power display, the Thevenin and Norton chains, Clear ALL, Restore, EXIT.
// Exits with 0 when every click landed on a visible button and no error box
// was shown.

#include "app/form2.h"
#include "tests/program.h"
#include "tests/qt_widgets.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

using namespace vcl;

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    int failures = 0;
    {
        vcl::TApplication application;
        TForm2* f =
            startShown(application, [&failures](const std::string&, const std::string& text) {
                std::fprintf(stderr, "error box: %s\n", text.c_str());
                ++failures;
            });
        if (f == nullptr) {
            return 1;
        }
        for (vcl::TControl* control : std::initializer_list<vcl::TControl*>{
                 f->btnComputeALL, f->btnShow_Power_Values, f->btnCompute_EOC, f->btnCompute_R_Thev,
                 f->btnComputeRL_Values, f->btnShow_ISC, f->btnCompute_R_Nort,
                 f->btnCompute_Nort_RL_Values, f->btnClearALLComputations, f->btnR2,
                 f->btnRestore_Originals, f->btnTransfer, f->nmeEXIT}) {
            QWidget* widget = widgetOf(control);
            if (!widget->isVisible()) {
                std::fprintf(stderr, "%s is not visible\n", qPrintable(widget->objectName()));
                ++failures;
                continue;
            }
            QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
            QApplication::processEvents();
        }
        if (windowOf(f)->isVisible()) {
            std::fprintf(stderr, "EXIT did not close the window\n");
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
