// The working's lines: which formula wrote each result box in which circuit,
// the formula written out with its numbers, and the watching of the steps
// that decides which lines join the working (app/working.h).

#include "app/working.h"

#include "actions/common.h"
#include "app/form2.h"
#include "app/i18n.h"

#include <algorithm>
#include <stdexcept>

using model::CircuitValues;
using model::Extended;

namespace app {

namespace {

// ------------------------------------------------------------ quantities

enum class Unit { Kilohms, Volts, Milliamps, Milliwatts };

const char* unitText(Unit unit) {
    switch (unit) {
    case Unit::Kilohms:
        return " K";
    case Unit::Volts:
        return " V";
    case Unit::Milliamps:
        return " ma";
    case Unit::Milliwatts:
        return " mw";
    }
    return "";
}

// A value a formula uses: its symbol, where the circuit keeps it, its unit,
// and whether the student typed it (written as typed) or the program
// computed it (written with the digits the result needs).
struct Quantity {
    const char* symbol;
    double CircuitValues::*value;
    Unit unit;
    bool typed = false;
};

using CV = CircuitValues;
constexpr Unit K = Unit::Kilohms, V = Unit::Volts, MA = Unit::Milliamps, MW = Unit::Milliwatts;

// clang-format off
const Quantity kSource{N_("Source"), &CV::Source, V, true};
const Quantity kR1{"R1", &CV::R1, K, true}, kR2{"R2", &CV::R2, K, true}, kR3{"R3", &CV::R3, K, true},
               kR4{"R4", &CV::R4, K, true}, kR5{"R5", &CV::R5, K, true}, kR6{"R6", &CV::R6, K, true},
               kR7{"R7", &CV::R7, K, true}, kR8{"R8", &CV::R8, K, true}, kRL{"RL", &CV::RL, K, true};
const Quantity kReq1{"R(eq1)", &CV::Req1, K}, kReq2{"R(eq2)", &CV::Req2, K},
               kReq3{"R(eq3)", &CV::Req3, K}, kReq4{"R(eq4)", &CV::Req4, K}, kRT{"RT", &CV::RT, K};
const Quantity kIT{"IT", &CV::IT, MA}, kPT{"PT", &CV::PRT, MW};
const Quantity kEOC{"EOC", &CV::EOC, V}, kISC{"ISC", &CV::ISC, MA};
const Quantity kRThev{"R_Thev", &CV::RThev, K}, kRNort{"R_Nort", &CV::RNort, K};
const Quantity kReqT1{"R(T1)", &CV::ReqT1, K}, kReqT2{"R(T2)", &CV::ReqT2, K},
               kReqT3{"R(T3)", &CV::ReqT3, K}, kReqT4{"R(T4)", &CV::ReqT4, K};
// The panel's load: its resistance as the panel's box holds it, and its
// values in the equivalent circuit.
const Quantity kRL2{"RL", &CV::RL2, K, true}, kRT2{N_("RT_(either)"), &CV::RT2, K};
const Quantity kERL2{"E(RL)", &CV::ERL2, V}, kIRL2{"I(RL)", &CV::IRL2, MA},
               kPRL2{"P(RL)", &CV::PRL2, MW};
// clang-format on

// An element of the drawing with its resistance, voltage, current and power.
struct Element {
    Quantity r, e, i, p;
    vcl::TEdit* TForm2::*eBox;
    vcl::TEdit* TForm2::*iBox;
    vcl::TEdit* TForm2::*pBox;
};

// clang-format off
#define LADDER_ELEMENT(X, R, NAME)                                                           \
    Element{R, {"E(" NAME ")", &CV::E##X, V}, {"I(" NAME ")", &CV::I##X, MA},                \
            {"P(" NAME ")", &CV::P##X, MW}, &TForm2::nmeE##X, &TForm2::nmeI##X, &TForm2::nmeP##X}
const Element eR1 = LADDER_ELEMENT(R1, kR1, "R1"), eR2 = LADDER_ELEMENT(R2, kR2, "R2"),
              eR3 = LADDER_ELEMENT(R3, kR3, "R3"), eR4 = LADDER_ELEMENT(R4, kR4, "R4"),
              eR5 = LADDER_ELEMENT(R5, kR5, "R5"), eR6 = LADDER_ELEMENT(R6, kR6, "R6"),
              eR7 = LADDER_ELEMENT(R7, kR7, "R7"), eR8 = LADDER_ELEMENT(R8, kR8, "R8"),
              eRL = LADDER_ELEMENT(RL, kRL, "RL");
const Element eReq1 = LADDER_ELEMENT(Req1, kReq1, "eq1"), eReq2 = LADDER_ELEMENT(Req2, kReq2, "eq2"),
              eReq3 = LADDER_ELEMENT(Req3, kReq3, "eq3"), eReq4 = LADDER_ELEMENT(Req4, kReq4, "eq4");
#undef LADDER_ELEMENT
const Element* const kElements[] = {&eR1, &eR2, &eR3, &eR4, &eR5, &eR6, &eR7, &eR8, &eRL,
                                    &eReq1, &eReq2, &eReq3, &eReq4};
// clang-format on

// ------------------------------------------------------------ formulas

// The shapes of the program's formulas, each evaluated in the order the
// program evaluates it.
enum class Shape {
    Copy,          // a
    Zero,          // 0
    Sum,           // a + b (+ c)
    Product,       // a × b
    Quotient,      // a ÷ b
    QuotientOfSum, // a ÷ (b + c)
    Parallel,      // (a × b) ÷ (a + b)
};

struct Formula {
    Shape shape;
    const Quantity* a = nullptr;
    const Quantity* b = nullptr;
    const Quantity* c = nullptr;
};

const std::string kMinus = "\u2212";

// The formula with its operands' texts in place of \1, \2 and \3.
std::string written(Shape shape, const std::string (&x)[3]) {
    static const char* const kForms[] = {"\1",
                                         "0",
                                         "\1 + \2",
                                         "\1 \u00d7 \2",
                                         "\1 \u00f7 \2",
                                         "\1 \u00f7 (\2 + \3)",
                                         "(\1 \u00d7 \2) \u00f7 (\1 + \2)"};
    std::string out;
    for (const char* c = kForms[static_cast<int>(shape)]; *c != 0; ++c) {
        if (static_cast<unsigned char>(*c) > 3) {
            out += *c;
        } else {
            out += x[*c - 1];
        }
    }
    if (shape == Shape::Sum && !x[2].empty()) {
        out += " + " + x[2];
    }
    return out;
}

// The formula evaluated on the operands' values, as the program does.
Extended evaluated(Shape shape, const Extended (&x)[3], bool three) {
    using model::divide;
    switch (shape) {
    case Shape::Copy:
        return x[0];
    case Shape::Zero:
        return Extended(0.0);
    case Shape::Sum:
        return three ? x[0] + x[1] + x[2] : x[0] + x[1];
    case Shape::Product:
        return x[0] * x[1];
    case Shape::Quotient:
        return divide(x[0], x[1]);
    case Shape::QuotientOfSum:
        return divide(x[0], x[1] + x[2]);
    case Shape::Parallel:
        return divide(x[0] * x[1], x[0] + x[1]);
    }
    return Extended(0.0);
}

bool uses(const Formula& f, const std::string& symbol) {
    for (const Quantity* q : {f.a, f.b, f.c}) {
        if (q != nullptr && symbol == q->symbol) {
            return true;
        }
    }
    return false;
}

// ------------------------------------------------------------ numbers

Extended parsed(const std::string& text) {
    return model::parseValue(text);
}

Extended magnitude(const Extended& x) {
    return x.negative() ? -x : x;
}

} // namespace

void shownNumber(const std::string& text, Extended& value, Extended& halfUnit) {
    const std::string& separator = model::decimalSeparator();
    std::string digits;
    int decimals = 0, exponent = 0;
    bool inFraction = false;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    if (i < text.size() && text[i] == '-') {
        digits += '-';
        ++i;
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            decimals += inFraction ? 1 : 0;
        } else if (!inFraction && text.compare(i, separator.size(), separator) == 0) {
            digits += separator;
            inFraction = true;
            i += separator.size() - 1;
        } else if (c == 'E' && i + 1 < text.size() &&
                   (text[i + 1] == '-' || (text[i + 1] >= '0' && text[i + 1] <= '9'))) {
            exponent = std::atoi(text.c_str() + i + 1);
            digits += text.substr(i, text.find_first_not_of("-0123456789", i + 1) - i);
            break;
        } else {
            break;
        }
    }
    const bool empty = digits.empty() || digits == "-";
    value = empty ? Extended(0.0) : parsed(digits);
    halfUnit = parsed("5E" + std::to_string(exponent - decimals - 1));
}

namespace {

// Whether `exact`, a value close to the exact one, rounds to what the text
// shows with room to spare for the closeness.
bool roundsTo(const Extended& exact, const std::string& text) {
    Extended shown, half;
    shownNumber(text, shown, half);
    const Extended room = half - magnitude(shown) * parsed("1E-15") - half * parsed("1E-6");
    return !(room < magnitude(exact - shown));
}

// ------------------------------------------------------------ one line

WorkingLine lineFor(Circuit circuit, const Quantity& symbol, const Formula& f,
                    const CircuitValues& v, const std::string& result) {
    const Quantity* const operands[3] = {f.a, f.b, f.c};
    std::string symbols[3], numbers[3];
    bool carries = false;
    for (int k = 0; k < 3; ++k) {
        if (operands[k] != nullptr) {
            symbols[k] = i18n::tr(operands[k]->symbol);
            carries = carries || !operands[k]->typed;
        }
    }
    WorkingLine line{circuit, i18n::tr(symbol.symbol), written(f.shape, symbols), {}, result};
    // Carried values with 4 significant digits, then more until the numbers
    // round to the result; the typed ones as typed.
    for (int digits = 4; digits <= 17; ++digits) {
        Extended values[3];
        for (int k = 0; k < 3; ++k) {
            const Quantity* q = operands[k];
            if (q == nullptr) {
                continue;
            }
            const double x = v.*q->value;
            std::string text = q->typed ? model::generalForm(std::abs(x))
                                        : model::generalForm(std::abs(x), digits);
            values[k] = parsed(text);
            if (x < 0) {
                values[k] = -values[k];
                text = "(" + kMinus + text + unitText(q->unit) + ")";
            } else {
                text += unitText(q->unit);
            }
            numbers[k] = text;
        }
        line.numbers = written(f.shape, numbers);
        if (!carries || digits == 17) {
            break;
        }
        try {
            if (roundsTo(evaluated(f.shape, values, f.c != nullptr), result)) {
                break;
            }
        } catch (const model::NumericError&) {
            // too few digits to divide by: more
        }
    }
    return line;
}

// ------------------------------------------------------------ the boxes

struct BoxFormula {
    const Quantity* symbol = nullptr;
    Formula formula{Shape::Copy};
};

// What wrote an element's voltage, current or power box in a circuit.
BoxFormula elementFormula(const Element& el, int which, Circuit circuit) {
    const Quantity* const e = &el.e;
    const Quantity* const i = &el.i;
    if (which == 2) {
        return {&el.p, {Shape::Product, i, e}};
    }
    const bool current = which == 1;
    const Quantity* const q = current ? i : e;
    const bool loadLoop = &el == &eR3 || &el == &eRL || &el == &eR8;
    if (&el == &eReq1 && circuit == Circuit::LoadRemoved) {
        return {}; // R(eq1) is the load's loop, which that circuit does not have
    }
    if (loadLoop && circuit == Circuit::LoadRemoved) {
        return {q, {Shape::Zero}};
    }
    if (loadLoop && circuit == Circuit::LoadShorted && current) {
        return {q, {Shape::Copy, &kISC}};
    }
    if (&el == &eR4 && !current) {
        return {q, {Shape::Copy, &eReq4.e}};
    }
    if (&el == &eReq3 && !current) {
        return {q, {Shape::Copy, &eReq4.e}};
    }
    if (&el == &eR5 && !current) {
        return {q, {Shape::Copy, &eReq2.e}};
    }
    if (&el == &eR4 || &el == &eReq3 || &el == &eR5) { // a parallel branch: I = E ÷ R
        return {q, {Shape::Quotient, e, &el.r}};
    }
    if (&el == &eReq1 && current) {
        return {q, {Shape::Quotient, &eR5.e, &el.r}};
    }
    if (!current) { // a series element: E = I × R
        return {q, {Shape::Product, i, &el.r}};
    }
    const Quantity* carried = &kIT; // R1, R6 and R(eq4)
    if (&el == &eR2 || &el == &eR7 || &el == &eReq2) {
        carried = &eReq3.i;
    } else if (loadLoop) {
        carried = &eReq1.i;
    }
    return {q, {Shape::Copy, carried}};
}

// What wrote a result box in a circuit; no symbol where the box only
// repeats another (the panel's EOC, R_Thev, ISC and load) or is not a result.
// The result boxes that are no element's: the formula that writes each, by
// the circuit where it differs (the load removed, the Norton side; with a
// shorted load, the Norton current is the short-circuit current).
struct BoxRow {
    vcl::TEdit* TForm2::*box;
    BoxFormula formula;
    Circuit only = Circuit::Ladder; // the circuit the row is for; Ladder: any other
};
const BoxRow kBoxes[] = {
    {&TForm2::nmeReq1, {&kReq1, {Shape::Sum, &kR3, &kRL, &kR8}}},
    {&TForm2::nmeReq2, {}, Circuit::LoadRemoved},
    {&TForm2::nmeReq2, {&kReq2, {Shape::Parallel, &kReq1, &kR5}}},
    {&TForm2::nmeReq3, {&kReq3, {Shape::Sum, &kR2, &kReq2, &kR7}}},
    {&TForm2::nmeReq4, {&kReq4, {Shape::Parallel, &kReq3, &kR4}}},
    {&TForm2::nmeRT, {&kRT, {Shape::Sum, &kR1, &kReq4, &kR6}}},
    {&TForm2::nmeSourceCurrent, {&kIT, {Shape::Quotient, &kSource, &kRT}}},
    {&TForm2::nmePRT, {&kPT, {Shape::Product, &kIT, &kSource}}},
    {&TForm2::nmeEOC, {&kEOC, {Shape::Copy, &eR5.e}}},
    {&TForm2::nmeR_Thev, {&kRThev, {Shape::Sum, &kR3, &kReqT4, &kR8}}},
    {&TForm2::nmeISC, {&kISC, {Shape::Quotient, &kEOC, &kRThev}}},
    {&TForm2::nmeR_Nort, {&kRNort, {Shape::Copy, &kRThev}}},
    {&TForm2::nmeRT2, {&kRT2, {Shape::Parallel, &kRNort, &kRL}}, Circuit::Norton},
    {&TForm2::nmeRT2, {&kRT2, {Shape::Sum, &kRThev, &kRL2}}},
    {&TForm2::nmeERL2, {&kERL2, {Shape::Product, &kISC, &kRT2}}, Circuit::Norton},
    {&TForm2::nmeERL2, {&kERL2, {Shape::Product, &kIRL2, &kRL2}}},
    {&TForm2::nmeIRL2, {&kIRL2, {Shape::Quotient, &kERL2, &kRL}}, Circuit::Norton},
    {&TForm2::nmeIRL2, {&kIRL2, {Shape::QuotientOfSum, &kEOC, &kRThev, &kRL2}}},
    {&TForm2::nmePRL2, {&kPRL2, {Shape::Product, &kIRL2, &kERL2}}},
};

BoxFormula boxFormula(const TForm2& f, const vcl::TEdit* box, Circuit circuit) {
    for (const Element* el : kElements) {
        const vcl::TEdit* boxes[] = {f.*el->eBox, f.*el->iBox, f.*el->pBox};
        for (int which = 0; which < 3; ++which) {
            if (boxes[which] == box) {
                return elementFormula(*el, which, circuit);
            }
        }
    }
    for (const BoxRow& row : kBoxes) {
        if (f.*row.box == box && (row.only == Circuit::Ladder || row.only == circuit)) {
            if (box == f.nmeIRL2 && circuit == Circuit::Norton && f.circuit.RL == 0) {
                return {&kIRL2, {Shape::Copy, &kISC}};
            }
            return row.formula;
        }
    }
    return {};
}

// Steps whose lines belong to a circuit of their own; the others' lines
// belong to the circuit of the step that runs them (the whole ladder when
// the student clicks them).
Circuit circuitOfStep(const TForm2& f, const vcl::TRadioButton* step, Circuit otherwise) {
    if (step == f.btnCompute_EOC) {
        return Circuit::LoadRemoved;
    }
    if (step == f.btnShow_ISC) {
        return Circuit::LoadShorted;
    }
    if (step == f.btnCompute_R_Thev || step == f.btnComputeRL_Values) {
        return Circuit::Thevenin;
    }
    if (step == f.btnCompute_R_Nort || step == f.btnCompute_Nort_RL_Values) {
        return Circuit::Norton;
    }
    return otherwise;
}

} // namespace

bool isResultBox(const TForm2& form, const vcl::TEdit* box) {
    return boxFormula(form, box, Circuit::Ladder).symbol != nullptr;
}

std::string resultSymbol(const TForm2& form, const vcl::TEdit* box) {
    const Quantity* symbol = boxFormula(form, box, Circuit::Ladder).symbol;
    return symbol == nullptr ? std::string() : i18n::tr(symbol->symbol);
}

// ------------------------------------------------------------ headings and text

std::string circuitHeading(Circuit circuit) {
    switch (circuit) {
    case Circuit::Ladder:
        return i18n::tr(N_("The whole ladder"));
    case Circuit::LoadRemoved:
        return i18n::tr(N_("The ladder with the load removed (open circuit)"));
    case Circuit::LoadShorted:
        return i18n::tr(N_("The ladder with the load shorted (short circuit)"));
    case Circuit::Thevenin:
        return i18n::tr(N_("The Thevenin equivalent with the load"));
    case Circuit::Norton:
        return i18n::tr(N_("The Norton equivalent with the load"));
    }
    return {};
}

std::string WorkingLine::text() const {
    std::string out = symbol + " = " + formula;
    if (numbers != formula) {
        out += " = " + numbers;
    }
    const std::size_t start = result.find_first_not_of(' ');
    const std::string shown = start == std::string::npos ? result : result.substr(start);
    if (shown != numbers) {
        out += " = " + shown;
    }
    return out;
}

std::string Working::text() const {
    std::string out;
    const WorkingLine* previous = nullptr;
    for (const WorkingLine& line : lines_) {
        if (previous == nullptr || previous->circuit != line.circuit) {
            out += circuitHeading(line.circuit) + ":\n";
        }
        out += line.text() + "\n";
        previous = &line;
    }
    return out;
}

// ------------------------------------------------------------ watching the steps

Circuit Working::circuitNow(const TForm2& form) const {
    Circuit circuit = Circuit::Ladder;
    for (const vcl::TRadioButton* step : running_) {
        circuit = circuitOfStep(form, step, circuit);
    }
    return circuit;
}

void Working::watch(TForm2& form) {
    for (const auto& control : form.controls()) {
        auto* box = dynamic_cast<vcl::TEdit*>(control.get());
        if (box != nullptr && boxFormula(form, box, Circuit::Ladder).symbol != nullptr) {
            box->OnWrite = [this](vcl::TObject* sender) {
                if (!written_.empty()) {
                    auto& list = written_.back();
                    auto* edit = static_cast<vcl::TEdit*>(sender);
                    if (std::find(list.begin(), list.end(), edit) == list.end()) {
                        list.push_back(edit);
                    }
                }
            };
        }
    }
}

void Working::run(TForm2& form, vcl::TRadioButton* button, const std::function<void()>& click) {
    const bool students = running_.empty();
    if (button == form.btnClearALLComputations || (students && button == form.btnTransfer)) {
        clear();
    }
    running_.push_back(button);
    written_.emplace_back();
    try {
        click();
    } catch (...) {
        running_.pop_back();
        written_.pop_back();
        if (students && !held_) {
            commit();
        }
        throw;
    }
    note(form);
    running_.pop_back();
    written_.pop_back();
    if (students && !held_) {
        commit();
    }
}

void Working::release() {
    held_ = false;
    commit();
}

// The lines of the boxes the step wrote, each after the lines of the values
// it uses that the same step wrote.
namespace {

struct Line {
    vcl::TEdit* box;
    const Quantity* symbol;
    Formula formula;
};

// The resistance seen from the load's terminals, built up from the source's
// end, before R_Thev's own line.
const Line kThevenin[] = {
    {nullptr, &kReqT1, {Shape::Sum, &kR1, &kR6}},
    {nullptr, &kReqT2, {Shape::Parallel, &kReqT1, &kR4}},
    {nullptr, &kReqT3, {Shape::Sum, &kR2, &kReqT2, &kR7}},
    {nullptr, &kReqT4, {Shape::Parallel, &kReqT3, &kR5}},
    // With the load removed, R(eq2) is R5 alone (before R(eq3)'s line).
    {nullptr, &kReq2, {Shape::Copy, &kR5}},
};

} // namespace

void Working::note(TForm2& form) {
    const Circuit circuit = circuitNow(form);
    std::vector<Line> step;
    for (vcl::TEdit* box : written_.back()) {
        const BoxFormula bf = boxFormula(form, box, circuit);
        if (bf.symbol == nullptr) {
            continue;
        }
        for (int i = 0; box == form.nmeR_Thev && i < 4; ++i) {
            step.push_back(kThevenin[i]);
        }
        if (box == form.nmeReq3 && circuit == Circuit::LoadRemoved) {
            step.push_back(kThevenin[4]);
        }
        step.push_back({box, bf.symbol, bf.formula});
    }
    // A line moves before the first line of the step that uses its value.
    for (std::size_t i = 0, moves = 0; i < step.size() && moves < 100; ++i) {
        for (std::size_t j = i + 1; j < step.size(); ++j) {
            if (step[j].symbol != step[i].symbol && uses(step[i].formula, step[j].symbol->symbol)) {
                std::rotate(step.begin() + static_cast<long>(i),
                            step.begin() + static_cast<long>(j),
                            step.begin() + static_cast<long>(j) + 1);
                ++moves;
                j = i;
            }
        }
    }
    for (const Line& l : step) {
        const std::string result =
            l.box ? l.box->Text()
                  : actions::pattern(actions::kEquivalentKilohms, form.circuit.*l.symbol->value);
        // A line still waiting for its box gives way to the box's new one; a
        // line the same step of a run has noted already stays where it is.
        noted_.erase(std::remove_if(
                         noted_.begin(), noted_.end(),
                         [&](const Noted& old) { return l.box && old.box == l.box && !old.shown; }),
                     noted_.end());
        Noted n{l.box, lineFor(circuit, *l.symbol, l.formula, form.circuit, result),
                l.box == nullptr || l.box->Visible};
        if (std::none_of(noted_.begin(), noted_.end(), [&](const Noted& old) {
                return old.line.circuit == n.line.circuit && old.line.text() == n.line.text();
            })) {
            noted_.push_back(std::move(n));
        }
    }
}

// The noted lines whose boxes showed them join the working; a line whose box
// was hidden waits while its box keeps the text, and joins once it shows.
void Working::commit() {
    bool joined = false;
    std::vector<Noted> waiting;
    for (Noted& n : noted_) {
        const bool kept = n.box == nullptr || n.box->Text() == n.line.result;
        if (kept && (n.shown || n.box->Visible)) {
            const bool known = std::any_of(lines_.begin(), lines_.end(), [&](const WorkingLine& l) {
                return l.circuit == n.line.circuit && l.text() == n.line.text();
            });
            if (!known) {
                lines_.push_back(std::move(n.line));
                joined = true;
            }
        } else if (kept) {
            waiting.push_back(std::move(n));
        }
    }
    noted_ = std::move(waiting);
    if (joined && changed) {
        changed();
    }
}

void Working::clear() {
    noted_.clear();
    const bool had = !lines_.empty();
    lines_.clear();
    if (had && changed) {
        changed();
    }
}

} // namespace app
