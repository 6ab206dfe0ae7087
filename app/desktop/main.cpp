// The program: the command line, then the application object, the one
// window, the message loop. --help and --version answer before anything
// needs a display; where no display can be opened, one line says so.

#include "app/i18n.h"
#include "app/startup.h"
#include "app/version.h"
#include "application.h"

#include <QApplication>
#include <QCommandLineParser>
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

// 0 to go on and open the window; otherwise the exit code.
int answerCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    const QCommandLineOption lang("lang", "", "CODE");
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(lang);
    // Qt's own options ("-platform offscreen", "-style Fusion", ...) pass on
    // to the toolkit untouched.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "style", "stylesheet",
          "qwindowgeometry", "qwindowicon", "qwindowtitle", "display", "session"}) {
        parser.addOption(QCommandLineOption(name, "", "value"));
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        parser.addOption(QCommandLineOption(name));
    }
    const bool parsed = parser.parse(arguments);
    // The language of the window and of these answers: --lang, else the user's.
    i18n::setLanguage(parser.isSet(lang) ? parser.value(lang).toStdString()
                                         : i18n::choose(app::userLanguages()));
    if (!parsed) {
        std::fprintf(stderr, "Ladder: %s\nTry 'Ladder --help'.\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "Ladder: unexpected argument '%s'\nTry 'Ladder --help'.\n",
                     qPrintable(parser.positionalArguments().first()));
        return 2;
    }
    if (parser.isSet(help)) {
        std::string languages;
        for (const std::string& code : i18n::available()) {
            languages += (languages.empty() ? "" : ", ") + code;
        }
        std::printf(
            "%s Ladder [--help] [--version] [--lang CODE]\n\n%s\n\n%s\n"
            "  -h, --help     %s\n  -v, --version  %s\n  --lang CODE    %s\n",
            i18n::tr(N_("Usage:")),
            i18n::tr(N_("A teaching program for one resistor ladder: reduce it step by step to "
                        "its total\nresistance, expand it back to every resistor's voltage, "
                        "current and power, and\nfind the Thevenin and Norton equivalents of the "
                        "load side.")),
            i18n::tr(N_("Options:")), i18n::tr(N_("Show this help and exit.")),
            i18n::tr(N_("Show the version and exit.")),
            i18n::tr(N_("Show the window in this language (%1); without it, in the user's."),
                     {languages})
                .c_str());
        return -1;
    }
    if (parser.isSet(version)) {
        std::printf("Ladder %s\n", LADDER_VERSION);
        return -1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const int answered = answerCommandLine(argc, argv); answered != 0) {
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
