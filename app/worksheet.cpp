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

// The ladder: the source on the left, R1..R3 along the top, R6..R8 along the
// bottom, R4, R5 and the load RL across; each with its value.
void drawLadder(SheetPage& page, const TForm2& f) {
    constexpr double top = 50, bottom = 90, middle = (top + bottom) / 2;
    constexpr double source = 25, nodeA = 100, nodeB = 170, load = 245;
    page.push_back(line(source, top, load - source, 0));
    page.push_back(line(source, bottom, load - source, 0));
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
        page.push_back(line(a.x, top, 0, bottom - top));
        page.push_back(box(a.x - 3, middle - 8, 6, 16));
        page.push_back(text(a.x + 5, middle - 5, i18n::tr(a.name), 9, true));
        page.push_back(text(a.x + 5, middle + 0.5, trimmed((f.*a.value)->Text), 9));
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

SheetPage firstPage(const TForm2& f, std::optional<int> exercise) {
    SheetPage page;
    page.push_back(text(kMargin, 10,
                        exercise
                            ? i18n::tr(N_("Worksheet: exercise %1"), {std::to_string(*exercise)})
                            : i18n::tr(N_("Worksheet")),
                        15, true));
    page.push_back(text(kMargin + 150, 12,
                        std::string(i18n::tr(N_("Name:"))) + " ____________________   " +
                            i18n::tr(N_("Date:")) + " ____________",
                        10));
    page.push_back(text(kMargin, 22,
                        i18n::tr(N_("Reduce the ladder to RT, expand it back to every element's "
                                    "voltage, current and power, then find the equivalents of the "
                                    "load side. Write each result in the table.")),
                        9));
    drawLadder(page, f);

    // Every element's values, the equivalents and the whole ladder; the
    // given resistances and the source's voltage filled in.
    std::vector<std::string> header;
    for (const char* title :
         {N_("Element"), N_("R (kΩ)"), N_("V (V)"), N_("I (mA)"), N_("P (mW)")}) {
        header.emplace_back(i18n::tr(title));
    }
    std::vector<std::vector<std::string>> rows = {header};
    const std::pair<const char*, vcl::TEdit * TForm2::*> elements[] = {
        {"R1", &TForm2::nmeR1}, {"R2", &TForm2::nmeR2}, {"R3", &TForm2::nmeR3},
        {"R4", &TForm2::nmeR4}, {"R5", &TForm2::nmeR5}, {"R6", &TForm2::nmeR6},
        {"R7", &TForm2::nmeR7}, {"R8", &TForm2::nmeR8}, {"RL", &TForm2::nmeRL}};
    for (const auto& [name, value] : elements) {
        const std::string shown = trimmed((f.*value)->Text);
        rows.push_back({name, shown.substr(0, shown.find(' '))});
    }
    for (const char* name : {"R(eq1)", "R(eq2)", "R(eq3)", "R(eq4)"}) {
        rows.push_back({name});
    }
    const std::string source = trimmed(f.nmeSource->Text);
    rows.push_back({"RT", "", source.substr(0, source.find(' '))});
    drawTable(page, kMargin, 106, {24, 26, 26, 26, 26}, rows);

    // The load side: the values of the Thevenin and Norton equivalents.
    page.push_back(text(185, 100, i18n::tr(N_("The load side")), 10, true));
    std::vector<std::vector<std::string>> load = {{"", i18n::tr(N_("Value"))}};
    for (const char* name : {"EOC (V)", "R_Thev (kΩ)", "ISC (mA)", "R_Nort (kΩ)", "E(RL) (V)",
                             "I(RL) (mA)", "P(RL) (mW)"}) {
        load.push_back({name});
    }
    drawTable(page, 185, 106, {34, 34}, load);
    return page;
}

// ------------------------------------------------------------ the key

// The working in columns, as many pages as it takes (one for a lesson).
std::vector<SheetPage> keyPages(const std::string& working, const std::string& stopped,
                                std::optional<int> exercise) {
    constexpr double top = 22, bottom = kSheetHeight - 12, lineHeight = 3.1;
    constexpr double columnWidth = (kSheetWidth - 2 * kMargin) / 2;
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = working.find('\n', at)) != std::string::npos;
         at = end + 1) {
        lines.push_back(working.substr(at, end - at));
    }
    if (!stopped.empty()) {
        lines.push_back(i18n::tr(N_("The lesson stops here: %1"), {stopped}));
    }
    std::vector<SheetPage> pages;
    int column = 2;
    double y = bottom;
    for (const std::string& l : lines) {
        if (y + lineHeight > bottom) {
            if (++column > 1) {
                column = 0;
                pages.emplace_back();
                pages.back().push_back(text(
                    kMargin, 10,
                    exercise ? i18n::tr(N_("Answer key: exercise %1"), {std::to_string(*exercise)})
                             : i18n::tr(N_("Answer key")),
                    15, true));
            }
            y = top;
        }
        const bool heading = l.find(" = ") == std::string::npos;
        pages.back().push_back(text(kMargin + column * columnWidth, y, l, 6.5, heading));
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
    std::string stopped;
    try {
        for (vcl::TRadioButton* step : lessonSteps(f)) {
            step->UserClick();
        }
    } catch (const std::exception& error) {
        stopped = i18n::translateMessage(error.what());
    }
    Worksheet sheet{{firstPage(f, exercise)}, f.working.text()};
    for (SheetPage& page : keyPages(sheet.key, stopped, exercise)) {
        sheet.pages.push_back(std::move(page));
    }
    return sheet;
}

} // namespace app
