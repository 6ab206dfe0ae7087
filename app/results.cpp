// The results table and its two texts (app/results.h).

#include "app/results.h"

#include "app/form2.h"
#include "app/i18n.h"
#include "model/value_text.h"

namespace app {

namespace {

// A box's number as it shows it: its text up to the unit, with a 0 before a
// leading separator (".439" is 0.439 to every spreadsheet); "0" for a
// pattern's blank (less than half its last digit); empty where the box is
// hidden or holds no text.
std::string cell(const vcl::TEdit* box) {
    const std::string text = box->Visible ? box->Text() : std::string();
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t end =
        text.find_first_not_of("-0123456789E" + model::decimalSeparator(), start);
    std::string number = text.substr(start, end == std::string::npos ? end : end - start);
    const std::size_t digit = number.find_first_of("0123456789");
    if (digit == std::string::npos) {
        return "0";
    }
    const std::size_t sign = number[0] == '-' ? 1 : 0;
    return digit > sign ? number.insert(sign, "0") : number;
}

} // namespace

Table resultsTable(const TForm2& f) {
    using Box = vcl::TEdit* TForm2::*;
    struct Row {
        const char* name;
        Box r, e, i, p;
    };
    static const Row rows[] = {
        {N_("Source"), nullptr, &TForm2::nmeSource, &TForm2::nmeSourceCurrent, &TForm2::nmePRT},
        {"R1", &TForm2::nmeR1, &TForm2::nmeER1, &TForm2::nmeIR1, &TForm2::nmePR1},
        {"R2", &TForm2::nmeR2, &TForm2::nmeER2, &TForm2::nmeIR2, &TForm2::nmePR2},
        {"R3", &TForm2::nmeR3, &TForm2::nmeER3, &TForm2::nmeIR3, &TForm2::nmePR3},
        {"R4", &TForm2::nmeR4, &TForm2::nmeER4, &TForm2::nmeIR4, &TForm2::nmePR4},
        {"R5", &TForm2::nmeR5, &TForm2::nmeER5, &TForm2::nmeIR5, &TForm2::nmePR5},
        {"R6", &TForm2::nmeR6, &TForm2::nmeER6, &TForm2::nmeIR6, &TForm2::nmePR6},
        {"R7", &TForm2::nmeR7, &TForm2::nmeER7, &TForm2::nmeIR7, &TForm2::nmePR7},
        {"R8", &TForm2::nmeR8, &TForm2::nmeER8, &TForm2::nmeIR8, &TForm2::nmePR8},
        {"RL", &TForm2::nmeRL, &TForm2::nmeERL, &TForm2::nmeIRL, &TForm2::nmePRL},
    };
    static const char* const header[] = {N_("Element"), N_("R (kΩ)"), N_("V (V)"), N_("I (mA)"),
                                         N_("P (mW)")};
    Table table(1);
    for (const char* text : header) {
        table[0].emplace_back(i18n::tr(text));
    }
    for (const Row& row : rows) {
        table.push_back({i18n::tr(row.name)});
        for (Box box : {row.r, row.e, row.i, row.p}) {
            table.back().push_back(box ? cell(f.*box) : std::string());
        }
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
            const bool quote =
                value.find_first_of(std::string("\"\r\n") + delimiter) != std::string::npos;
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

void confirmCopied(TForm2& form) {
    const std::string copied = i18n::tr(N_("Results copied"));
    form.StatusBar1->SimpleText =
        form.practice.on() ? form.practice.status() + " · " + copied : copied;
}

} // namespace app
