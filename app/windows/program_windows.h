#pragma once

// What the program Ladder.exe does beyond the window every edition shares:
// its command line, printing the window (Ctrl+P), opening the guide (F1), and
// the working's window with the context menu. The test program, made from
// the same window, has none of it.

#include "app/zoom.h"
#include "application.h"

#include <windows.h>

#include <string>

namespace app {

// Answers the command line: chooses the window's language (--lang, else the
// user's) and this run's start values (--source, --r1 .. --r8, --rl), read
// with "." or with the decimal separator set now. Returns 0 to go on and
// open the window, -1 where it has answered (--help, --version: exit status
// 0), or the exit status of a mistake. Answers and mistakes go to the
// program's standard output and error, else the console it was started
// from, else a message box:
//
//   Ladder.exe --r1 47 --rl 2.2   ->  0 (R1 and RL start at 47 and 2.2)
//   Ladder.exe --version          -> -1 ("Ladder 1.8")
//   Ladder.exe --r1 abc           ->  2 ("Ladder: --r1: 'abc' is not a number")
int answerCommandLine();

// Prints the window as the student sees it now, after Windows' print dialog,
// opened for a landscape page: fitted to that one page, centred, in its own
// proportions and colours. Nothing where the dialog is cancelled; throws
// std::runtime_error where the printer cannot be used.
void printWindow(HWND window);
// The same for a worksheet for the window's values (app/worksheet.h).
void printWorksheet(HWND window);

// Opens the guide in the window's language, else the English one, from the
// folder guide beside the program, with the program Windows opens web pages
// with. Throws std::runtime_error, naming where it looked, where there is no
// guide, and naming the file where nothing opened it.
void openGuide(HWND window);

// F2 opens the working beside the window (Escape closes it, Ctrl+C in it
// copies it), Ctrl+Shift+C copies the results, Ctrl+S saves them, and the
// context menu (right click, the Menu key, Shift+F10) holds these with
// printing, the guide and the zoom (working_windows.cpp).
void addWorkingAndMenu(vcl::TApplication& application, ZoomFollower& zoom);
// The working's window where it is open, else null; and the working's text.
HWND openWorkingWindow();
std::string workingText();

} // namespace app
