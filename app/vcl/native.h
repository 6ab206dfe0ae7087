#pragma once

// What each platform's backend gives the toolkit layer: a native widget for
// every control and for the window, and the little an application needs of
// its platform. The common layer (controls, form, application) holds the
// truth of every property and the rules that are the same everywhere; it
// calls these only to show that truth. Each edition links one backend:
// qt/ (the desktop) or dom/ (the browser). The backend's widget type comes
// from its own "native_types.h", found through the edition's include path.

#include "app/vcl/colors.h"
#include "app/vcl/fonts.h"

#include "native_types.h"

#include <string>
#include <vector>

namespace vcl {

class TControl;

// The frame drawn around an edit box. Every box has a thin sunken border; a
// tile adds raised or lowered bevels outside it.
enum class TBevel {
    None,         // border only
    RaisedTile3,  // thick raised tile of the value and equivalent boxes
    LoweredTile1, // thin lowered tile of the voltage, current and power boxes
};

// A rectangle in the window, in pixels.
struct TRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

namespace native {

enum class Kind { Edit, Label, Option, Check, Push, StatusBar };

// The window and its controls. A control's widget is created hidden or shown
// as the control says, and named after it (objectName, id).
Widget* createWindow();
Widget* createControl(Widget* window, Kind kind, TControl& control, const std::string& caption,
                      TBevel bevel);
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
// A label is as large as its caption needs, at its top-left corner.
void placeLabel(Widget* widget, int left, int top, double zoom);
void setFont(Widget* widget, const TFont& font, double zoom);
std::string text(const Widget* widget);
void setText(Widget* widget, const std::string& text);
void setEditColor(Widget* widget, TColor color);
void setReadOnly(Widget* widget, bool readOnly);
void setButtonColor(Widget* widget, TColor color);
void showMark(Widget* widget, bool checked);
// What a screen reader announces.
void describe(Widget* widget, const std::string& name, const std::string& description);
// Tab and Shift+Tab go through these in order.
void setTabOrder(const std::vector<Widget*>& order);

// The application.
void initialize();
void run(Widget* mainWindow);
void showErrorBox(Widget* window, const std::string& title, const std::string& text);
// The program file's path, from which the error box takes its title.
std::string programPath();
// Where the keyboard is, and moving it (TApplication decides where to).
Widget* focusedWidget();
void setFocus(Widget* widget);

} // namespace native
} // namespace vcl
