// The worksheet's two pages and its key (app/worksheet.h).

#include "app/worksheet.h"

#include "app/form2.h"
#include "app/i18n.h"
#include "model/value_text.h"

#include <algorithm>
#include <exception>

namespace app {

namespace {

using Kind = SheetItem::Kind;

constexpr double kMargin = 15;

SheetItem text(double x, double y, const std::string& s, double points, bool bold = false) {
    return {Kind::Text, x, y, 0, 0, s, points, bold};
}
SheetItem line(double x, double y, double width, double height) {
    return {Kind::Line, x, y, width, height, {}, 0, false};
}
SheetItem box(double x, double y, double width, double height) {
    return {Kind::Box, x, y, width, height, {}, 0, false};
}

// The lesson's steps, as a student takes them: the transfer, the reduction,
// the expansion with the powers, then the load side.
std::vector<vcl::TRadioButton*> lessonSteps(const TForm2& f) {
    return {f.btnTransfer,         f.btnCompute_Req1,
            f.btnCompute_Req2,     f.btnCompute_Req3,
            f.btnCompute_Req4,     f.btnCompute_RT,
            f.btnExpand_RT,        f.btnSeparate_Req3_from_R4,
            f.btnExpand_Req3,      f.btnSeparate_Req1_from_R5,
            f.btnExpand_Req1,      f.btnShow_Power_Values,
            f.btnCompute_EOC,      f.btnCompute_R_Thev,
            f.btnComputeRL_Values, f.btnShow_ISC,
            f.btnCompute_R_Nort,   f.btnCompute_Nort_RL_Values};
}

std::string trimmed(const std::string& s) {
    const std::size_t start = s.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : s.substr(start);
}

// ------------------------------------------------------------ page 1

// The ladder: the source on the left (a cell, its long plate +), R1..R3
// along the top, R6..R8 along the bottom, R4, R5 and the load RL across;
// each with its value.
void drawLadder(SheetPage& page, const TForm2& f) {
    constexpr double top = 50, bottom = 90, middle = (top + bottom) / 2;
    constexpr double source = 25, nodeA = 100, nodeB = 170, load = 245;
    page.push_back(line(source, top, load - source, 0));
    page.push_back(line(source, bottom, load - source, 0));
    page.push_back(line(source, top, 0, middle - 1.5 - top));
    page.push_back(line(source, middle + 1.5, 0, bottom - middle - 1.5));
    page.push_back(line(source - 5, middle - 1.5, 10, 0));
    for (const double y : {middle + 1.3, middle + 1.5, middle + 1.7}) { // the short, thick plate
        page.push_back(line(source - 2.5, y, 5, 0));
    }
    page.push_back(text(source - 9, middle - 5.5, "+", 9, true));
    page.push_back(text(source - 9, middle + 1, "\xe2\x88\x92", 9, true)); // minus sign
    struct Across {
        double x;
        const char* name;
        vcl::TEdit* TForm2::*value;
    };
    const Across across[] = {{source, N_("Source"), &TForm2::nmeSource},
                             {nodeA, "R4", &TForm2::nmeR4},
                             {nodeB, "R5", &TForm2::nmeR5},
                             {load, "RL", &TForm2::nmeRL}};
    for (const Across& a : across) {
        if (a.x != source) {
            page.push_back(line(a.x, top, 0, bottom - top));
            page.push_back(box(a.x - 3, middle - 8, 6, 16));
        }
        page.push_back(text(a.x + 6, middle - 5, i18n::tr(a.name), 9, true));
        page.push_back(text(a.x + 6, middle + 0.5, trimmed((f.*a.value)->Text), 9));
    }
    struct Along {
        double x, y;
        const char* name;
        vcl::TEdit* TForm2::*value;
    };
    const Along along[] = {
        {62, top, "R1", &TForm2::nmeR1},     {135, top, "R2", &TForm2::nmeR2},
        {207, top, "R3", &TForm2::nmeR3},    {62, bottom, "R6", &TForm2::nmeR6},
        {135, bottom, "R7", &TForm2::nmeR7}, {207, bottom, "R8", &TForm2::nmeR8}};
    for (const Along& a : along) {
        page.push_back(box(a.x - 9, a.y - 3, 18, 6));
        const double labelTop = a.y == top ? a.y - 9 : a.y + 4.5;
        page.push_back(text(a.x - 9, labelTop,
                            a.name + std::string("  ") + trimmed((f.*a.value)->Text), 9, true));
    }
}

// A table of cells, its header row bold; each row's texts left to right.
void drawTable(SheetPage& page, double left, double top, const std::vector<double>& widths,
               const std::vector<std::vector<std::string>>& rows) {
    constexpr double height = 6;
    double y = top;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double x = left;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            page.push_back(box(x, y, widths[c], height));
            if (c < rows[r].size() && !rows[r][c].empty()) {
                page.push_back(text(x + 1.5, y + 1.6, rows[r][c], 8.5, r == 0 || c == 0));
            }
            x += widths[c];
        }
        y += height;
    }
}

using Box = vcl::TEdit* TForm2::*;
using Rows = std::vector<std::vector<std::string>>;
const std::string kNotAsked = "\xe2\x80\x94"; // an em dash: nothing to find there

// A given value's number, without its unit ("12 K" -> "12").
std::string number(const TForm2& f, Box box) {
    const std::string shown = trimmed((f.*box)->Text);
    return shown.substr(0, shown.find(' '));
}

// The table of the whole ladder: each element's R, V, I and P, each R(eq)
// and RT, and the source's V and I. The given values are filled in; the
// rest is empty to fill in, or (`answers`) the window's texts after the
// power display.
Rows ladderRows(const TForm2& f, bool answers) {
    Rows rows;
    std::vector<std::string> header;
    for (const char* title :
         {N_("Element"), N_("R (kΩ)"), N_("V (V)"), N_("I (mA)"), N_("P (mW)")}) {
        header.emplace_back(i18n::tr(title));
    }
    rows.push_back(header);
    const auto answer = [&f, answers](Box box) {
        return answers ? trimmed((f.*box)->Text) : std::string();
    };
    struct Element {
        const char* name;
        Box r, v, i, p;
    };
    const Element elements[] = {
        {"R1", &TForm2::nmeR1, &TForm2::nmeER1, &TForm2::nmeIR1, &TForm2::nmePR1},
        {"R2", &TForm2::nmeR2, &TForm2::nmeER2, &TForm2::nmeIR2, &TForm2::nmePR2},
        {"R3", &TForm2::nmeR3, &TForm2::nmeER3, &TForm2::nmeIR3, &TForm2::nmePR3},
        {"R4", &TForm2::nmeR4, &TForm2::nmeER4, &TForm2::nmeIR4, &TForm2::nmePR4},
        {"R5", &TForm2::nmeR5, &TForm2::nmeER5, &TForm2::nmeIR5, &TForm2::nmePR5},
        {"R6", &TForm2::nmeR6, &TForm2::nmeER6, &TForm2::nmeIR6, &TForm2::nmePR6},
        {"R7", &TForm2::nmeR7, &TForm2::nmeER7, &TForm2::nmeIR7, &TForm2::nmePR7},
        {"R8", &TForm2::nmeR8, &TForm2::nmeER8, &TForm2::nmeIR8, &TForm2::nmePR8},
        {"RL", &TForm2::nmeRL, &TForm2::nmeERL, &TForm2::nmeIRL, &TForm2::nmePRL}};
    for (const Element& e : elements) {
        rows.push_back({e.name, number(f, e.r), answer(e.v), answer(e.i), answer(e.p)});
    }
    const Element equivalents[] = {
        {"R(eq1)", &TForm2::nmeReq1, &TForm2::nmeEReq1, &TForm2::nmeIReq1, nullptr},
        {"R(eq2)", &TForm2::nmeReq2, &TForm2::nmeEReq2, &TForm2::nmeIReq2, nullptr},
        {"R(eq3)", &TForm2::nmeReq3, &TForm2::nmeEReq3, &TForm2::nmeIReq3, nullptr},
        {"R(eq4)", &TForm2::nmeReq4, &TForm2::nmeEReq4, &TForm2::nmeIReq4, nullptr}};
    for (const Element& e : equivalents) {
        rows.push_back({e.name, answer(e.r), answer(e.v), answer(e.i), kNotAsked});
    }
    rows.push_back({"RT", answer(&TForm2::nmeRT), kNotAsked, kNotAsked, kNotAsked});
    rows.push_back({i18n::tr(N_("Source")), kNotAsked, number(f, &TForm2::nmeSource),
                    answer(&TForm2::nmeSourceCurrent), kNotAsked});
    return rows;
}

// The load side's values from the Thevenin and Norton equivalents.
Rows loadRows(const TForm2& f, bool answers) {
    Rows rows = {{i18n::tr(N_("The load side")), i18n::tr(N_("Value"))}};
    const std::pair<const char*, Box> values[] = {
        {"EOC (V)", &TForm2::nmeEOC},    {"R_Thev (kΩ)", &TForm2::nmeR_Thev},
        {"ISC (mA)", &TForm2::nmeISC},   {"R_Nort (kΩ)", &TForm2::nmeR_Nort},
        {"E(RL) (V)", &TForm2::nmeERL2}, {"I(RL) (mA)", &TForm2::nmeIRL2},
        {"P(RL) (mW)", &TForm2::nmePRL2}};
    for (const auto& [name, box] : values) {
        rows.push_back({name, answers ? trimmed((f.*box)->Text) : std::string()});
    }
    return rows;
}

// The two tables side by side from `top`, and how the window writes the
// units; gives where the taller table ends.
double drawTables(SheetPage& page, double top, const Rows& ladder, const Rows& load) {
    drawTable(page, kMargin, top, {24, 26, 26, 26, 26}, ladder);
    drawTable(page, 185, top, {38, 34}, load);
    SheetItem units = text(185, top + 6.0 * static_cast<double>(load.size()) + 4,
                           i18n::tr(N_("The window writes kΩ as K, mA as ma and mW as mw.")), 8.5);
    units.width = kSheetWidth - kMargin - 185;
    page.push_back(units);
    return top + 6.0 * static_cast<double>(ladder.size());
}

std::string titled(const char* plain, const char* numbered, std::optional<int> exercise) {
    return exercise ? i18n::tr(numbered, {std::to_string(*exercise)})
                    : std::string(i18n::tr(plain));
}

SheetPage firstPage(const TForm2& f, std::optional<int> exercise) {
    SheetPage page;
    page.push_back(text(kMargin, 10,
                        titled(N_("Worksheet"), N_("Worksheet: exercise %1"), exercise), 15, true));
    page.push_back(text(kMargin + 150, 12,
                        std::string(i18n::tr(N_("Name:"))) + " ____________________   " +
                            i18n::tr(N_("Date:")) + " ____________",
                        10));
    SheetItem instruction =
        text(kMargin, 21,
             i18n::tr(N_("Reduce the ladder to RT, expand it back to every element's "
                         "voltage, current and power, then find the equivalents of the "
                         "load side. Write each result in the table.")),
             9);
    instruction.width = kSheetWidth - 2 * kMargin;
    page.push_back(instruction);
    drawLadder(page, f);
    drawTables(page, 100, ladderRows(f, false), loadRows(f, false));
    return page;
}

// ------------------------------------------------------------ the key

// The key: the tables filled in with the window's texts, then the working
// under them, a line under another, over as many pages as it takes.
std::vector<SheetPage> keyPages(const Rows& ladder, const Rows& load, const std::string& working,
                                const std::string& stopped, std::optional<int> exercise) {
    constexpr double top = 22, bottom = kSheetHeight - 10, lineHeight = 4.3, points = 9;
    const std::string title = titled(N_("Answer key"), N_("Answer key: exercise %1"), exercise);
    std::vector<SheetPage> pages(1);
    pages.back().push_back(text(kMargin, 10, title, 15, true));
    double y = drawTables(pages.back(), top, ladder, load) + lineHeight;
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = working.find('\n', at)) != std::string::npos;
         at = end + 1) {
        lines.push_back(working.substr(at, end - at));
    }
    if (!stopped.empty()) {
        lines.push_back(i18n::tr(N_("The lesson stops here: %1"), {stopped}));
    }
    for (const std::string& l : lines) {
        if (y + lineHeight > bottom) {
            pages.emplace_back();
            pages.back().push_back(text(kMargin, 10, title, 15, true));
            y = top;
        }
        SheetItem shown = text(kMargin, y, l, points, l.find(" = ") == std::string::npos);
        shown.width = kSheetWidth - 2 * kMargin;
        pages.back().push_back(shown);
        y += lineHeight;
    }
    return pages;
}

} // namespace

Worksheet worksheet(const std::array<double, 10>& values, std::optional<int> exercise) {
    // The lesson taken in a window never shown, from these values.
    TForm2 f(true);
    vcl::TEdit* const inputs[] = {f.sVolts, f.sR1, f.sR2, f.sR3, f.sR4,
                                  f.sR5,    f.sR6, f.sR7, f.sR8, f.sRL};
    for (std::size_t i = 0; i < values.size(); ++i) {
        inputs[i]->Text = model::generalForm(values[i]);
    }
    // The whole ladder's answers as the power display leaves them (the load
    // side's steps then show other circuits in some of the same boxes).
    std::string stopped;
    Rows ladder = ladderRows(f, false);
    try {
        for (vcl::TRadioButton* step : lessonSteps(f)) {
            step->UserClick();
            if (step == f.btnShow_Power_Values) {
                ladder = ladderRows(f, true);
            }
        }
    } catch (const std::exception& error) {
        stopped = i18n::translateMessage(error.what());
    }
    Worksheet sheet{{firstPage(f, exercise)}, f.working.text()};
    for (SheetPage& page : keyPages(ladder, loadRows(f, true), sheet.key, stopped, exercise)) {
        sheet.pages.push_back(std::move(page));
    }
    return sheet;
}

} // namespace app
