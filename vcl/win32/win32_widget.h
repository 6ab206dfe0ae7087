#pragma once

// What the Windows backend's own files share and nothing outside it sees: a
// widget as the backend keeps it (the form's window with its controls,
// colour, brushes and tooltips besides), the one Backend that is the same for
// every window, and the helpers one file of the backend gives the others.

#include "accessible_win32.h"
#include "native.h"

#include <windows.h>

#include <functional>
#include <map>
#include <vector>

namespace vcl::native {

struct FormWidget;

// The form's window or one of its controls.
struct Widget {
    HWND hwnd = nullptr;
    Kind kind = Kind::Label;
    FormWidget* window = nullptr; // a control's form; the form's is itself
    Clicked clicked;              // a button's user clicks
    TColor color = clWindow;      // a box's or a button's own colour
    bool ownColor = false;
    HFONT font = nullptr;
    bool enabled = true;
    // An option button's or check box's width as designed and as far as its
    // caption may run on (setCaptionReach), and the window's zoom it is
    // drawn at.
    int shownWidth = 0, reach = 0;
    double zoom = 1;
    // An edit box's room between the system's frame and its text, where the
    // frame would be as wide as the zoom makes it (the system draws its frame
    // at one width whatever the zoom).
    int padding = 0;
    // A control's: what a screen reader hears, and the object it asks.
    Described described;
    ControlAccessible* accessible = nullptr;
};

// The form's window: besides what every widget has, its controls by their
// id - 100, its colour, the brushes it paints with, and its controls'
// tooltips. Its window's GWLP_USERDATA points at it while it lives.
struct FormWidget : Widget {
    std::vector<Widget*> controls;
    TColor windowColor = clSkyBlue;
    std::map<COLORREF, HBRUSH> brushes;
    HWND tips = nullptr;
};

// The form behind the widget the layer holds for its window (whose form is
// itself).
inline FormWidget* asForm(Widget* window) {
    return window->window;
}

// What is the same for every window of the program.
struct Backend {
    bool classRegistered = false;
    bool comStarted = false; // the apartment screen readers' questions come through
    std::function<void()> settingsChanged;
    std::vector<bool (*)(const MSG&)> messages; // the edition's looks at the window's messages
};

Backend& backend();

// win32_draw.cpp: the colours, fonts and brushes, lengths at the zoom, and
// what the program draws itself.
COLORREF colorRef(TColor color);
HBRUSH brush(FormWidget* window, COLORREF color);
HFONT createFont(const TFont& font, double zoom);
HFONT fontOf(const Widget* widget);
int scaled(int pixels, double zoom);
int captionLeft(double zoom);
int focusLine(double zoom);
void drawMarked(FormWidget* window, Widget* w, HDC dc);
void paintPadding(Widget* w);

// win32_procs.cpp: the windows' procedures, the widgets behind windows, and
// the edition's looks at the messages.
LRESULT CALLBACK formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK controlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                             DWORD_PTR data);
Widget* widgetOf(HWND hwnd);

} // namespace vcl::native
