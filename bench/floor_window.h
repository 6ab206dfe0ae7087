#pragma once

class QWidget;

namespace bench {

// How many controls of each kind the program's window has (the start-up
// benchmark counts them from the window's catalogue), so that the floor and
// the window cannot drift apart.
struct ControlCounts {
    int edits, editsShown;
    int labels, labelsShown, labelsOwnFont;
    int options, optionsShown, optionsOwnFont;
};

// What the toolkit alone costs for this window: a bare top-level widget of
// the same fixed size, with as many edit boxes, labels, option buttons, check
// boxes, push buttons and status bars as the program's window, the same
// fonts and colours and the same controls shown at start, made in a plain
// loop with no control table, no toolkit layer and no circuit.
QWidget* createFloorWindow(const ControlCounts& counts);

} // namespace bench
