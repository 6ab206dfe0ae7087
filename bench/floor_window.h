#pragma once

#include "app/catalogue.h"

class QWidget;

namespace bench {

// What the toolkit alone costs for this window: a bare top-level widget of
// the same fixed size, with as many edit boxes, labels, option buttons, check
// boxes, push buttons and status bars as the program's window, the same
// fonts and colours and the same controls shown at start, made in a plain
// loop with no control table, no toolkit layer and no circuit.
// The counts come from the window's catalogue, so the two cannot drift apart.
QWidget* createFloorWindow(const app::ControlCounts& counts);

} // namespace bench
