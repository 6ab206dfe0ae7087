#pragma once

// A worksheet for a class, printed in the student's language and number
// format: first the ladder drawn with its values and the tables to fill in
// (every element's V, I and P, each R(eq) and RT, the source's V and I, EOC,
// R_Thev, ISC, R_Nort and the load's values from them); then the answer
// key: the same tables with every answer in its cell, and the working of
// every step of the lesson for those values, over as many pages as it takes.
// The key is worked out by a detached window (one never shown) that takes
// the lesson's steps as a student would, so its every number is the
// window's own, written as the window writes it.
//
// The pages are laid out here once, in millimetres on an A4 page in
// landscape, as texts, lines and boxes; each edition draws them (a Qt
// printer, a Windows printer, the browser's print).

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace app {

inline constexpr double kSheetWidth = 297, kSheetHeight = 210;

// One thing drawn on a page, in millimetres from its top-left corner: a text
// (its top-left corner, its size in points; with a width, wrapped at the
// words within it), a line from (x, y) by (width, height), or a box (white
// inside, a thin black frame).
struct SheetItem {
    enum class Kind { Text, Line, Box };
    Kind kind;
    double x, y, width = 0, height = 0;
    std::string text;
    double points = 0;
    bool bold = false;
};
using SheetPage = std::vector<SheetItem>;

struct Worksheet {
    std::vector<SheetPage> pages;
    std::string key; // the working, as the window's working gives it
};

// The worksheet for the values (the source and R1..R8, RL, in the input
// column's order); `exercise` names the exercise they are.
Worksheet worksheet(const std::array<double, 10>& values, std::optional<int> exercise);

} // namespace app
