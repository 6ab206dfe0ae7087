// The results table and its two texts (app/results.h).

#include "app/results.h"

#include "app/form2.h"
#include "app/i18n.h"
#include "app/start_values.h"
#include "model/value_text.h"

#include <algorithm>
#include <array>
#include <exception>
#include <initializer_list>
#include <optional>
#include <span>

namespace app {

namespace {

// A box's number as it shows it: its text up to the unit, with a 0 before a
// leading separator (".439" is 0.439 to every spreadsheet); "0" for a
// pattern's blank (less than half its last digit); empty where the box holds
// no text.
std::string cell(const vcl::TEdit* box) {
    const std::string text = box->Text();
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

using Box = vcl::TEdit* TForm2::*;

// A row: its name, the boxes of its R, V, I and P cells (null: no cell),
// and the circuit their lines belong to (none: any). A box with a working
// line fills once the student has had it shown (its line is in the working;
// the total power comes with the power display, which the step-by-step
// lesson shows without computing it); one without, a typed value, once
// transferred. The whole ladder's rows always show, the load side's only
// once they have a value.
struct Row {
    const char* name;
    Box cells[4];
    std::optional<Circuit> circuit = {};
};

#define LADDER_ROW(X)                                                                              \
    Row {                                                                                          \
#X, {&TForm2::nme##X, &TForm2::nmeE##X, &TForm2::nmeI##X, &TForm2::nmeP##X },              \
             Circuit::Ladder                                                                       \
    }
const Row kLadder[] = {
    {N_("Source"),
     {nullptr, &TForm2::nmeSource, &TForm2::nmeSourceCurrent, &TForm2::nmePRT},
     Circuit::Ladder},
    LADDER_ROW(R1),
    LADDER_ROW(R2),
    LADDER_ROW(R3),
    LADDER_ROW(R4),
    LADDER_ROW(R5),
    LADDER_ROW(R6),
    LADDER_ROW(R7),
    LADDER_ROW(R8),
    LADDER_ROW(RL),
};
#undef LADDER_ROW

const Row kThevenin[] = {
    {"EOC", {nullptr, &TForm2::nmeEOC, nullptr, nullptr}},
    {"R_Thev", {&TForm2::nmeR_Thev, nullptr, nullptr, nullptr}},
    {N_("RL from the Thevenin equivalent"),
     {nullptr, &TForm2::nmeERL2, &TForm2::nmeIRL2, &TForm2::nmePRL2},
     Circuit::Thevenin},
};
const Row kNorton[] = {
    {"ISC", {nullptr, nullptr, &TForm2::nmeISC, nullptr}},
    {"R_Nort", {&TForm2::nmeR_Nort, nullptr, nullptr, nullptr}},
    {N_("RL from the Norton equivalent"),
     {nullptr, &TForm2::nmeERL2, &TForm2::nmeIRL2, &TForm2::nmePRL2},
     Circuit::Norton},
};

// Whether the working holds the line of the symbol in the circuit (any
// circuit where none is given).
bool worked(const TForm2& f, const std::string& symbol, std::optional<Circuit> circuit) {
    for (const WorkingLine& line : f.working.lines()) {
        if (line.symbol == symbol && (!circuit || line.circuit == *circuit)) {
            return true;
        }
    }
    return false;
}

// The rows as the window `f` has had them shown, their values from the
// detached window `d` (none where nothing is transferred yet).
void addRows(Table& table, const TForm2& f, const TForm2& d, std::span<const Row> rows,
             bool transferred = true) {
    for (const Row& row : rows) {
        std::vector<std::string> cells{i18n::tr(row.name)};
        bool any = false;
        for (const Box box : row.cells) {
            const std::string symbol = box ? resultSymbol(f, f.*box) : std::string();
            const bool shown =
                transferred && box != nullptr &&
                (symbol.empty() || worked(f, symbol, row.circuit) ||
                 (box == &TForm2::nmePRT && worked(f, resultSymbol(f, f.nmePR1), row.circuit)));
            cells.push_back(shown ? cell(d.*box) : std::string());
            any = any || !cells.back().empty();
        }
        if (any || row.circuit == Circuit::Ladder) { // the whole ladder's rows, always
            table.push_back(std::move(cells));
        }
    }
}

// Runs the steps in the detached window; false where one faults (the
// window then shows what it reached).
bool take(std::initializer_list<vcl::TRadioButton*> steps) {
    try {
        for (vcl::TRadioButton* step : steps) {
            step->UserClick();
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace

Table resultsTable(const TForm2& f) {
    static const char* const header[] = {N_("Element"), N_("R (kΩ)"), N_("V (V)"), N_("I (mA)"),
                                         N_("P (mW)")};
    Table table(1);
    for (const char* text : header) {
        table[0].emplace_back(i18n::tr(text));
    }

    // The lesson taken afresh from the transferred values, in a window never
    // shown: the whole ladder with its powers, then each equivalent. Before
    // the first transfer, nothing.
    TForm2 d(true);
    const std::array<double, 10> values = f.transferredValues();
    vcl::TEdit* const inputs[] = {d.sVolts, d.sR1, d.sR2, d.sR3, d.sR4,
                                  d.sR5,    d.sR6, d.sR7, d.sR8, d.sRL};
    for (std::size_t k = 0; k < values.size(); ++k) {
        inputs[k]->Text = model::generalForm(values[k]);
    }
    const bool transferred = !f.nmeSource->Text().empty();
    const bool ladder =
        transferred && take({d.btnTransfer, d.btnComputeALL, d.btnShow_Power_Values});
    addRows(table, f, d, kLadder, transferred);
    if (ladder && take({d.btnCompute_EOC, d.btnCompute_R_Thev, d.btnComputeRL_Values})) {
        addRows(table, f, d, kThevenin);
        if (take({d.btnShow_ISC, d.btnCompute_R_Nort, d.btnCompute_Nort_RL_Values})) {
            addRows(table, f, d, kNorton);
        }
    }

    // What the report is of.
    if (const std::optional<int> exercise = exerciseOf(values)) {
        table.push_back({i18n::tr(N_("Exercise")), std::to_string(*exercise)});
    }
    if (f.practice.on()) {
        table.push_back({f.practice.tally()});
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
