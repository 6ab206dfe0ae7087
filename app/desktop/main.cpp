// The program: the command line, then the application object, the one
// window, the message loop. The command line is answered before anything
// needs a display; where no display can be opened, one line says so.

#include "app/desktop/command_line.h"
#include "app/startup.h"
#include "app/version.h"
#include "application.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the toolkit says while it opens the display, held back: if it cannot
// open one, a single line of ours replaces its several (and its abort); if
// it can, its messages go out as they would have.
std::vector<std::pair<QtMsgType, std::string>> heldBack;
QtMessageHandler toolkitHandler = nullptr;

void letThrough() {
    qInstallMessageHandler(toolkitHandler);
    for (const auto& [type, message] : heldBack) {
        if (toolkitHandler != nullptr) {
            toolkitHandler(type, QMessageLogContext(), QString::fromStdString(message));
        } else {
            std::fprintf(stderr, "%s\n", message.c_str());
        }
    }
    heldBack.clear();
}

void holdBack(QtMsgType type, const QMessageLogContext&, const QString& message) {
    heldBack.emplace_back(type, message.toStdString());
    if (type != QtFatalMsg) {
        return;
    }
    const bool noDisplay = std::any_of(heldBack.begin(), heldBack.end(), [](const auto& held) {
        return held.second.find("could not connect to display") != std::string::npos;
    });
    if (noDisplay) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr,
                     "Ladder: no display could be opened (DISPLAY %s); without one, start it on "
                     "a virtual display: xvfb-run -a Ladder\n",
                     display != nullptr && *display != '\0' ? display : "is not set");
        std::_Exit(1);
    }
    letThrough(); // some other failure: the toolkit's own words, and its end
}

} // namespace

int main(int argc, char* argv[]) {
    // Start values may be written with the user's decimal separator, so it is
    // known before the command line is read.
    app::readDecimalSeparator();
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (const int answered = app::answerCommandLine(arguments); answered != 0) {
        return answered < 0 ? 0 : answered;
    }
    toolkitHandler = qInstallMessageHandler(holdBack);
    QApplication qt(argc, argv);
    letThrough();
    QCoreApplication::setApplicationVersion(LADDER_VERSION);
    vcl::TApplication application;
    app::startUp(application);
    application.Run();
    return 0;
}
