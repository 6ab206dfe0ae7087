#pragma once

// The desktop's view of the working (app/working.h) and the window's context
// menu. The working opens in a second window, "Working", beside the main one
// (F2, or the menu); it follows the main window as the student works (new
// lines at the end, the list scrolled to them, and moved along when the main
// window moves), Escape closes it, and Ctrl+C in it copies the whole working.
// The context menu (right click, the Menu key, Shift+F10) holds the working,
// the copy and save commands for the results, printing, the guide and the
// zoom, each with its key: F2, Ctrl+Shift+C (copy results), Ctrl+S (save
// results), Ctrl+P, Ctrl+Shift+P (a worksheet for the values), F1,
// Ctrl+Plus, Ctrl+Minus, Ctrl+0; and practice, with
// Enter to check a step's answers and Escape ("Show me") to show them.

#include "app/zoom.h"

#include <string>

class QWidget;
class TForm2;
namespace vcl {
class TApplication;
}

namespace app {

// Adds the working's window, the context menu and their keys to the window.
void addWorkingAndMenu(vcl::TApplication& application, TForm2& form, ZoomFollower& zoom);

// The working's window, if it is open (printing adds it as a second page).
QWidget* openWorkingWindow();

} // namespace app
