// Renders the window to a PNG after clicking the named option buttons in
// order, the way a student would, in the user's language and number format:
//   LC_ALL=de_DE.UTF-8 snapshot out.png btnComputeALL btnShow_Power_Values
// "=TEXT" types TEXT where the keyboard is and presses Enter (an answer in
// practice, started with --practice):
//   snapshot out.png --practice btnTransfer btnCompute_Req1 =13.5
// Under a real X display (xvfb-run) the picture is grabbed from the screen.

#include "app/form2.h"
#include "app/i18n.h"
#include "app/start_values.h"
#include "tests/program.h"
#include "tests/qt_widgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: snapshot OUT.png [control ...]\n");
        return 2;
    }
    i18n::setLanguage(i18n::choose(app::userLanguages())); // as the program chooses
    int first = 2;
    if (argc > 2 && std::string(argv[2]) == "--practice") {
        app::setStartInPractice(true);
        first = 3;
    }
    vcl::TApplication application;
    if (startShown(application, [](const std::string&, const std::string& text) {
            std::fprintf(stderr, "error box: %s\n", text.c_str());
        }) == nullptr) {
        std::fprintf(stderr, "window not exposed\n");
    }
    QWidget* window = windowOf(Form2);
    for (int i = first; i < argc; ++i) {
        if (argv[i][0] == '=') {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClicks(focused, argv[i] + 1);
            QTest::keyClick(focused, Qt::Key_Return);
            QTest::qWait(20);
            continue;
        }
        auto* target = window->findChild<QWidget*>(argv[i]);
        if (target == nullptr || !target->isVisible()) {
            std::fprintf(stderr, "no visible control %s\n", argv[i]);
            return 1;
        }
        QTest::mouseClick(target, Qt::LeftButton, {},
                          QPoint(target->width() / 2, target->height() / 2));
        QTest::qWait(20);
    }
    QTest::qWait(100);
    const bool onScreen = QGuiApplication::platformName() == "xcb";
    const QPixmap picture =
        onScreen ? window->screen()->grabWindow(window->winId()) : window->grab();
    return picture.save(argv[1]) ? 0 : 1;
}
