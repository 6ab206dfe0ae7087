#pragma once

// What the program does before its application object exists: the user's
// decimal separator, then the command line. --help and --version answer on
// the terminal, and a mistake is told there, all without a display.

#include <QStringList>

namespace app {

// Takes the decimal separator from the user's regional settings once, with or
// without an application object (startUp then follows its changes).
void readDecimalSeparator();

// Answers the command line (the program's name first, as in argv) as
// app/command_line.h reads it, with Qt's own options passed over: the answer
// on standard output and standard error, and its status (0: open the window;
// -1: answered, exit status 0; otherwise a mistake's exit status).
int answerCommandLine(const QStringList& arguments);

} // namespace app
