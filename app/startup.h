#pragma once

// Start-up: everything from the application object to the main window.

#include <string>
#include <vector>

class TForm2;
namespace vcl {
class TApplication;
}

namespace app {

// Reads the user's regional settings, sets up the application object and
// creates the main window into Form2; Run() then shows it. Each edition has
// its own (desktop/, web/, windows/), around the shared createMainWindow.
void startUp(vcl::TApplication& application);

// The part every edition shares: the application set up and the window
// created into Form2.
void createMainWindow(vcl::TApplication& application);

// The desktop's and Windows' window, once made: the status bar says where the
// features beyond the window are (the context menu, the F-keys), in one
// line; practice's tally takes its place where practice is on.
void showStartHint(TForm2& form);

// Takes the decimal separator from the user's regional settings now, and again
// whenever they change (set up once however often this is called).
void followRegionalSettings();

// Uses `separator` from now on; the window, if there is one, shows its
// untouched design-time numbers with it. Every edition's settings go here.
void useDecimalSeparator(const std::string& separator);

// The web edition, once its window is up: the error box for what was wrong
// with the start values in the page's address, if anything.
void reportStartProblems(vcl::TApplication& application);

// The languages the user prefers, most wanted first, as the edition's
// platform tells them (the environment, the browser, Windows' UI languages).
std::vector<std::string> userLanguages();

} // namespace app
