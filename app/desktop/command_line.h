#pragma once

// What the program does before its application object exists: the user's
// decimal separator, then the command line. --help and --version answer on
// the terminal, and a mistake is told there, all without a display.

#include <QStringList>

namespace app {

// Takes the decimal separator from the user's regional settings once, with or
// without an application object (startUp then follows its changes).
void readDecimalSeparator();

// Answers the command line (the program's name first, as in argv): chooses
// the window's language (--lang, else the user's) and this run's start values
// (--source, --r1 .. --r8, --rl), read with "." or with the decimal separator
// set now. Returns 0 to go on and open the window, -1 where it has answered
// (--help, --version: exit status 0), or the exit status of a mistake, told
// on standard error:
//
//   Ladder --r1 47 --rl 2.2   ->  0 (R1 and RL start at 47 and 2.2)
//   Ladder --version          -> -1 ("Ladder 1.8" on standard output)
//   Ladder --r1 abc           ->  2 ("Ladder: --r1: 'abc' is not a number")
int answerCommandLine(const QStringList& arguments);

} // namespace app
