#include "app/desktop/command_line.h"

#include "app/i18n.h"
#include "app/start_values.h"
#include "app/startup.h"
#include "app/version.h"

#include <QCommandLineParser>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace app {

namespace {

void printHelp() {
    std::string languages;
    for (const std::string& code : i18n::available()) {
        languages += (languages.empty() ? "" : ", ") + code;
    }
    std::printf(
        "%s Ladder [--help] [--version] [--lang CODE] [--source V] [--r1 R] ... [--r8 R] "
        "[--rl R]\n\n%s\n%s\n\n%s\n"
        "  -h, --help     %s\n  -v, --version  %s\n  --lang CODE    %s\n  --source V     %s\n"
        "  --r1 R ... --r8 R, --rl R\n                 %s\n\n%s\n",
        i18n::tr(N_("Usage:")),
        i18n::tr(N_("A teaching program for one resistor ladder: reduce it step by step to "
                    "its total\nresistance, expand it back to every resistor's voltage, "
                    "current and power, and\nfind the Thevenin and Norton equivalents of the "
                    "load side.")),
        i18n::tr(N_("In the window, F1 opens the guide and Ctrl+P prints the window.")),
        i18n::tr(N_("Options:")), i18n::tr(N_("Show this help and exit.")),
        i18n::tr(N_("Show the version and exit.")),
        i18n::tr(N_("Show the window in this language (%1); without it, in the user's."),
                 {languages})
            .c_str(),
        i18n::tr(N_("Start with this source voltage, in volts.")),
        i18n::tr(N_("Start with these resistances, in kilo-ohms.")),
        i18n::tr(N_("Start values are written with \".\" or with the user's decimal separator;\n"
                    "Restore_Originals brings them back.")));
}

} // namespace

int answerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    const QCommandLineOption lang("lang", "", "CODE");
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(lang);
    for (const char* name : kStartValueNames) {
        parser.addOption(QCommandLineOption(name, "", "value"));
    }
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
                                         : i18n::choose(userLanguages()));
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
        printHelp();
        return -1;
    }
    if (parser.isSet(version)) {
        std::printf("Ladder %s\n", LADDER_VERSION);
        return -1;
    }
    StartValues values;
    for (std::size_t i = 0; i < kStartValueCount; ++i) {
        const QString name = kStartValueNames[i];
        if (!parser.isSet(name)) {
            continue;
        }
        try {
            values[i] =
                readStartValue("--" + name.toStdString(), parser.value(name).toStdString(), true);
        } catch (const std::invalid_argument& error) {
            std::fprintf(stderr, "Ladder: %s\n", error.what());
            return 2;
        }
    }
    setStartValues(values);
    return 0;
}

} // namespace app
