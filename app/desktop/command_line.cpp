/*
 * Turns Qt's argument list into plain strings, leaves every decision to readCommandLine, then
 * prints its two texts and returns its status unchanged.
 */
#include "app/desktop/command_line.h"

#include "app/command_line.h"
#include "app/startup.h"

#include <cstdio>
#include <string>
#include <vector>

namespace app {

int answerCommandLine(const QStringList& arguments) {
    std::vector<std::string> words;
    // Counting starts at 1 because element 0 is the program's name, which readCommandLine does not
    // take; an empty list gives no words.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        words.push_back(arguments[i].toStdString());
    }
    // Qt's own options ("-platform offscreen", "-style Fusion", ...) pass on
    // to the toolkit untouched.
    const CommandLineAnswer answer = readCommandLine(
        words, userLanguages(),
        {"platform", "platformpluginpath", "platformtheme", "plugin", "style", "stylesheet",
         "qwindowgeometry", "qwindowicon", "qwindowtitle", "display", "session"},
        {"reverse", "widgetcount", "nograb", "dograb", "sync"});
    std::fputs(answer.output.c_str(), stdout);
    std::fputs(answer.error.c_str(), stderr);
    return answer.status;
}

} // namespace app
