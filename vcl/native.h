#pragma once

// All a platform's backend sees of the toolkit layer, and all the layer asks
// of it: a native widget for the window and for every control, the little an
// application needs of its platform, and one way back for what the user does
// (a callback per button). The layer holds the truth of every property and
// the rules that are the same everywhere (the option-button group, errors to
// the error box, where the keyboard goes); it calls these only to show that
// truth. Each edition links exactly one backend that defines them: qt/ (the
// desktop), dom/ (the browser) or win32/ (Windows).

#include "colors.h"
#include "fonts.h"
#include "look.h"

#include <functional>
#include <string>
#include <vector>

namespace vcl {

// A rectangle in the window, in pixels.
struct TRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

namespace native {

// A native widget, as the backend keeps it; to the layer only a handle.
struct Widget;

// What a user's click (or Space) on a button starts. The backend calls it
// from its own event handling; the layer runs the action and shows any error.
using Clicked = std::function<void()>;

// The window and its controls. A control's widget is created shown and named
// after the control (objectName, id), so that tests and assistive tools find
// it; buttons get the callback for the user's clicks.
Widget* createWindow();
Widget* createControl(Widget* window, Kind kind, const std::string& name,
                      const std::string& caption, TBevel bevel, Clicked clicked);
void destroy(Widget* widget);

void setWindowCaption(Widget* window, const std::string& caption);
void setWindowSize(Widget* window, int width, int height);
void setWindowColor(Widget* window, TColor color);
void setWindowFont(Widget* window, const TFont& font, double zoom);
void showWindow(Widget* window);
void closeWindow(Widget* window);

void setVisible(Widget* widget, bool visible);
void setEnabled(Widget* widget, bool enabled);
// Place and size as shown (already at the zoom), and the zoom itself for the
// widget's own frames and marks.
void setBounds(Widget* widget, const TRect& shown, double zoom);
// How far (already at the zoom) an option button's or check box's caption
// may run on to the right when it needs more than the control's width: the
// backend makes the control as wide as its caption needs as drawn, between
// its own width and this.
void setCaptionReach(Widget* widget, int reach, double zoom);
// A label is as large as its caption needs, at its top-left corner.
void placeLabel(Widget* widget, int left, int top, double zoom);
void setFont(Widget* widget, const TFont& font, double zoom);
std::string text(const Widget* widget);
void setText(Widget* widget, const std::string& text);
void setEditColor(Widget* widget, TColor color);
// The status bar's one line of text.
void setStatusText(Widget* widget, const std::string& text);
void setReadOnly(Widget* widget, bool readOnly);
// What an empty edit box shows, greyed, of what it asks for (empty: nothing).
void setPlaceholder(Widget* widget, const std::string& text);
void setButtonColor(Widget* widget, TColor color);
void showMark(Widget* widget, bool checked);
// What a screen reader announces.
void describe(Widget* widget, const std::string& name, const std::string& description);
// Tells a screen reader, politely, what an action has just done (where the
// platform has a way to: a live region on the page).
void announce(Widget* window, const std::string& message);
// Tab and Shift+Tab go through these in order.
void setTabOrder(const std::vector<Widget*>& order);

// The application.
void initialize();
void run(Widget* mainWindow);
void showErrorBox(Widget* window, const std::string& title, const std::string& text);
// The program file's path, from which the error box takes its title.
std::string programPath();
// Where the keyboard is, and moving it (the layer decides where to).
Widget* focusedWidget();
void setFocus(Widget* widget);
// The keyboard to an edit box for typing: its whole text selected, so that
// what the student types replaces it.
void focusForTyping(Widget* widget);

} // namespace native
} // namespace vcl
