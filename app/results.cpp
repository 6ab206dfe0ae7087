// The results table and its two texts (app/results.h).

#include "app/results.h"

#include "app/form2.h"
#include "app/i18n.h"
#include "model/value_text.h"

#include <cctype>

namespace app {

namespace {

// A box's number as it shows it: its text up to the unit, with a 0 before a
// leading separator (".439" is 0.439 to every spreadsheet); empty where the
// box is hidden.
std::string cell(const vcl::TEdit* box) {
    if (box == nullptr || !box->Visible) {
        return {};
    }
    std::string text = box->Text();
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) {
        return {}; // a box with no text
    }
    text = text.substr(start);
    std::size_t end = 0;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) ||
                                 text[end] == '-' || text[end] == 'E' ||
                                 text.compare(end, model::decimalSeparator().size(),
                                              model::decimalSeparator()) == 0)) {
        end += text.compare(end, model::decimalSeparator().size(), model::decimalSeparator()) == 0
                   ? model::decimalSeparator().size()
                   : 1;
    }
    std::string number = text.substr(0, end);
    if (number.empty()) {
        return "0"; // a pattern's blank: less than half its last digit
    }
    if (number.compare(0, model::decimalSeparator().size(), model::decimalSeparator()) == 0) {
        number = "0" + number;
    } else if (number.compare(0, 1 + model::decimalSeparator().size(),
                              "-" + model::decimalSeparator()) == 0) {
        number = "-0" + number.substr(1);
    }
    return number;
}

} // namespace

Table resultsTable(const TForm2& f) {
    Table table;
    table.push_back({i18n::tr(N_("Element")), i18n::tr(N_("R (kΩ)")), i18n::tr(N_("V (V)")),
                     i18n::tr(N_("I (mA)")), i18n::tr(N_("P (mW)"))});
    table.push_back({i18n::tr(N_("Source")), "", cell(f.nmeSource), cell(f.nmeSourceCurrent),
                     cell(f.nmePRT)});
    const struct {
        const char* name;
        const vcl::TEdit *r, *e, *i, *p;
    } rows[] = {
        {"R1", f.nmeR1, f.nmeER1, f.nmeIR1, f.nmePR1}, {"R2", f.nmeR2, f.nmeER2, f.nmeIR2, f.nmePR2},
        {"R3", f.nmeR3, f.nmeER3, f.nmeIR3, f.nmePR3}, {"R4", f.nmeR4, f.nmeER4, f.nmeIR4, f.nmePR4},
        {"R5", f.nmeR5, f.nmeER5, f.nmeIR5, f.nmePR5}, {"R6", f.nmeR6, f.nmeER6, f.nmeIR6, f.nmePR6},
        {"R7", f.nmeR7, f.nmeER7, f.nmeIR7, f.nmePR7}, {"R8", f.nmeR8, f.nmeER8, f.nmeIR8, f.nmePR8},
        {"RL", f.nmeRL, f.nmeERL, f.nmeIRL, f.nmePRL},
    };
    for (const auto& row : rows) {
        table.push_back({row.name, cell(row.r), cell(row.e), cell(row.i), cell(row.p)});
    }
    return table;
}

std::string tabSeparated(const Table& table) {
    std::string out;
    for (const auto& row : table) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            out += (i ? "\t" : "") + row[i];
        }
        out += "\n";
    }
    return out;
}

std::string csv(const Table& table, const std::string& decimalSeparator) {
    const char delimiter = decimalSeparator == "," ? ';' : ',';
    std::string out = "\xEF\xBB\xBF";
    for (const auto& row : table) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string& value = row[i];
            const bool quote = value.find_first_of(std::string("\"\r\n") + delimiter) != std::string::npos;
            std::string escaped;
            for (char c : value) {
                escaped += c == '"' ? std::string("\"\"") : std::string(1, c);
            }
            out += (i ? std::string(1, delimiter) : std::string()) +
                   (quote ? "\"" + escaped + "\"" : escaped);
        }
        out += "\r\n";
    }
    return out;
}

} // namespace app
