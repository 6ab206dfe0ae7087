#pragma once

// How many controls of each kind the window's catalogue makes, counted from
// its rows: the start-up benchmark builds its bare-toolkit floor to match.

namespace app {

struct ControlCounts {
    int edits, editsShown;
    int labels, labelsShown, labelsOwnFont;
    int options, optionsShown, optionsOwnFont;
};

ControlCounts catalogueCounts();

} // namespace app
