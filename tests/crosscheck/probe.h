#pragma once

// The native side of the step recorder (recorder.js): a test program of an
// edition (desktop_runner, ladder_probe.exe) starts the program's window and
// answers one request a line on standard input, with one line on standard
// output:
//
//   state              {"controls":[{"name":"sR1","shown":true,...}],"zoom":1.0,"errors":["..."],
//                       "status":"..."}
//   click CONTROL      ok         a user's click on the control
//   type CONTROL TEXT  ok         the box's text selected and TEXT typed over it
//   keys TEXT          ok         TEXT typed wherever the keyboard is
//
// The program starts in the language of its --lang option (the user's
// without) and the user's decimal separator, which its --separator option then changes
// as a change of the regional settings would.
//
// Every fact comes from the native widget, as the platform holds it (not from
// the layer's own properties), in the window's pixels; the state also tells
// the zoom the window is shown at (at 1.5 everything is drawn half as large
// again as designed). The errors are the error boxes shown since the last
// state. The recorder decides what to ask, and writes the state lines.

#include "application.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace probe {

struct ControlFacts {
    bool shown = false, enabled = false;
    std::optional<bool> checked;   // option buttons and the check box
    std::optional<vcl::TRgb> fill; // edit boxes: their colour,
    bool readOnly = false;         // whether the student can type,
    std::string text;              // and the text they show
    // Labels and buttons: the caption, the width it needs as drawn (with the
    // mark and gap of an option button or check box) and, for buttons, the
    // width the control has; a label is as wide as its caption.
    std::optional<std::string> caption;
    int need = 0, room = 0;
    // Where the control is drawn on the window's client area, shown or not
    // (left, top, width, height in pixels), for the fit test's overlaps.
    std::optional<vcl::TRect> box;
    bool focused = false; // the keyboard is here
    // What a screen reader is told of the control, where the edition's probe
    // reads it: the name, the role (edit, label, radio, check, push or
    // statusbar), an edit box's value, and the states a student hears.
    struct Accessible {
        std::string name, role, value;
        bool unavailable = false, checked = false, readOnly = false;
    };
    std::optional<Accessible> accessible;
    // The platform's own handle of the control's window, where it has one, so
    // that a second program reading the window finds each control.
    std::optional<std::uintptr_t> handle;
};

// What one platform reads of a control and does to it as a user would.
class NativeView {
public:
    virtual ControlFacts facts(vcl::TControl& control) = 0;
    virtual void click(vcl::TControl& control) = 0;
    virtual void type(vcl::TControl& control, const std::string& text) = 0;
    virtual void keys(const std::string& text) = 0;
    // The status bar's text as shown.
    virtual std::string statusText(vcl::TStatusBar& bar) = 0;
    // The next request line; false at the end of the input. A platform whose
    // window must go on answering other programs while the probe waits (a
    // screen reader's questions come as window messages) reads differently.
    virtual bool nextRequest(std::string& line);

protected:
    ~NativeView() = default;
};

// Records the error boxes instead of showing them, then answers requests
// until the input ends; the exit status.
int serve(vcl::TApplication& application, vcl::TForm& form, NativeView& view);

// The value of the option `name` ("--separator"), or `otherwise`.
std::string option(int argc, char* argv[], const std::string& name, const std::string& otherwise);

} // namespace probe
