// The results table and its two texts (app/results.h).

#include "app/results.h"

#include "app/form2.h"
#include "app/i18n.h"
#include "app/start_values.h"
#include "model/value_text.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>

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

// A quantity of the table: the box that shows it, and the symbol of its
// line in the working, where the student has had it shown (or of a line
// that brings it: the total power comes with the power display, which the
// step-by-step lesson shows without computing it).
struct Quantity {
    Box box;
    const char* symbol;
    const char* orWith = nullptr;
};

// The whole ladder's rows: resistance, voltage, current and power.
struct Row {
    const char* name;
    Box r;
    Quantity e, i, p;
};

#define LADDER_ROW(X)                                                                              \
    Row {                                                                                          \
#X, &TForm2::nme##X, {&TForm2::nmeE##X, "E(" #X ")" }, {&TForm2::nmeI##X, "I(" #X ")" }, { \
            &TForm2::nmeP##X, "P(" #X ")"                                                          \
        }                                                                                          \
    }
const Row kLadder[] = {
    {N_("Source"),
     nullptr,
     {&TForm2::nmeSource, nullptr},
     {&TForm2::nmeSourceCurrent, "IT"},
     {&TForm2::nmePRT, "PT", "P(R1)"}},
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

// Whether the working holds the symbol's line in the circuit (any circuit
// where none is given).
bool worked(const TForm2& f, const char* symbol, std::optional<Circuit> circuit = {}) {
    const std::string shown = i18n::tr(symbol);
    return std::any_of(f.working.lines().begin(), f.working.lines().end(),
                       [&](const WorkingLine& line) {
                           return line.symbol == shown && (!circuit || line.circuit == *circuit);
                       });
}

// Runs the steps in the detached window; false where one faults (the
// window then shows what it reached).
bool take(const std::vector<vcl::TRadioButton*>& steps) {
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
    // shown: the whole ladder with its powers, then each equivalent.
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
    for (const Row& row : kLadder) {
        table.push_back({i18n::tr(row.name), row.r && transferred ? cell(d.*row.r) : ""});
        for (const Quantity& q : {row.e, row.i, row.p}) {
            const bool shown =
                q.symbol == nullptr
                    ? transferred
                    : ladder && (worked(f, q.symbol, Circuit::Ladder) ||
                                 (q.orWith != nullptr && worked(f, q.orWith, Circuit::Ladder)));
            table.back().push_back(shown ? cell(d.*q.box) : "");
        }
    }

    // The load side: each value once the student has had it shown.
    auto add = [&table](const char* name, const std::vector<std::string>& cells) {
        if (std::any_of(cells.begin(), cells.end(), [](const auto& c) { return !c.empty(); })) {
            table.push_back({i18n::tr(name)});
            table.back().insert(table.back().end(), cells.begin(), cells.end());
        }
    };
    auto value = [&f, &d](const char* symbol, Box box, std::optional<Circuit> circuit = {}) {
        return worked(f, symbol, circuit) ? cell(d.*box) : std::string();
    };
    auto load = [&](const char* name, Circuit circuit) {
        add(name,
            {"", value("E(RL)", &TForm2::nmeERL2, circuit),
             value("I(RL)", &TForm2::nmeIRL2, circuit), value("P(RL)", &TForm2::nmePRL2, circuit)});
    };
    if (ladder && take({d.btnCompute_EOC, d.btnCompute_R_Thev, d.btnComputeRL_Values})) {
        add("EOC", {"", value("EOC", &TForm2::nmeEOC), "", ""});
        add("R_Thev", {value("R_Thev", &TForm2::nmeR_Thev), "", "", ""});
        load(N_("RL from the Thevenin equivalent"), Circuit::Thevenin);
        if (take({d.btnShow_ISC, d.btnCompute_R_Nort, d.btnCompute_Nort_RL_Values})) {
            add("ISC", {"", "", value("ISC", &TForm2::nmeISC), ""});
            add("R_Nort", {value("R_Nort", &TForm2::nmeR_Nort), "", "", ""});
            load(N_("RL from the Norton equivalent"), Circuit::Norton);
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
