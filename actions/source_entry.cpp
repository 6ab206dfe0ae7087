// Entering values: unlocking one input box for change, transferring the ten
// inputs into the drawing, and putting the factory values back.

#include "actions/common.h"
#include "app/catalogue.h"
#include "app/i18n.h"
#include "app/start_values.h"

#include <stdexcept>

using namespace actions;
using namespace vcl;

namespace {

// Each input box feeds one circuit value, shown in one value box of the drawing.
struct Input {
    TEdit* TForm2::*input;
    double model::CircuitValues::*value;
    TEdit* TForm2::*box;
    const char* suffix;
};

// clang-format off
const Input kInputs[] = {
    // input box        circuit value                   value box             suffix
    {&TForm2::sVolts, &model::CircuitValues::Source, &TForm2::nmeSource, " V"},
    {&TForm2::sR1,    &model::CircuitValues::R1,     &TForm2::nmeR1,     " K"},
    {&TForm2::sR2,    &model::CircuitValues::R2,     &TForm2::nmeR2,     " K"},
    {&TForm2::sR3,    &model::CircuitValues::R3,     &TForm2::nmeR3,     " K"},
    {&TForm2::sR4,    &model::CircuitValues::R4,     &TForm2::nmeR4,     " K"},
    {&TForm2::sR5,    &model::CircuitValues::R5,     &TForm2::nmeR5,     " K"},
    {&TForm2::sR6,    &model::CircuitValues::R6,     &TForm2::nmeR6,     " K"},
    {&TForm2::sR7,    &model::CircuitValues::R7,     &TForm2::nmeR7,     " K"},
    {&TForm2::sR8,    &model::CircuitValues::R8,     &TForm2::nmeR8,     " K"},
    {&TForm2::sRL,    &model::CircuitValues::RL,     &TForm2::nmeRL,     " K"},
};
// clang-format on
static_assert(std::size(kInputs) == app::kStartValueCount);

// The factory value of an input: the design-time number its box shows at
// start (the window's table), read as a typed "18.0" would be.
double factoryValue(const Input& row) {
    for (const app::EditRow& box : app::catalogue().panelEdits) {
        if (box.field == row.input) {
            return app::readStartValue(box.name, box.text, false);
        }
    }
    throw std::logic_error("an input box missing from the window's table");
}

// This run's original value of an input: given at start, else the factory's.
double originalValue(const Input& row) {
    const std::optional<double> given =
        app::startValues()[static_cast<std::size_t>(&row - kInputs)];
    return given ? *given : factoryValue(row);
}

} // namespace

// ------------------------------------------------------------ start values

void TForm2::showStartValues(const std::string& previous) {
    for (const Input& row : kInputs) {
        const std::optional<double> given =
            app::startValues()[static_cast<std::size_t>(&row - kInputs)];
        if (!given) {
            continue;
        }
        const std::string now = model::generalForm(*given);
        const std::string before = app::withSeparator(now, model::decimalSeparator(), previous);
        if (previous.empty() || (this->*row.input)->Text() == before) {
            (this->*row.input)->Text = now;
        }
    }
}

// The input boxes that still show their design-time numbers ("18.0") or their
// start values show them with the user's new separator.
void TForm2::decimalSeparatorChanged(const std::string& previous) {
    for (const app::EditRow& row : app::catalogue().panelEdits) {
        TEdit* box = this->*row.field;
        if (app::isDesignNumber(row.text) && box->Text() == app::designNumber(row.text, previous)) {
            box->Text = app::designNumber(row.text, model::decimalSeparator());
        }
    }
    showStartValues(previous);
}

std::array<double, 10> TForm2::transferredValues() const {
    if (transferred_) {
        return *transferred_;
    }
    std::array<double, 10> originals{};
    for (const Input& row : kInputs) {
        originals[static_cast<std::size_t>(&row - kInputs)] = originalValue(row);
    }
    return originals;
}

// ------------------------------------------------------------ selectors

// Clears the drawing, unlocks one input box and prompts for the transfer.
// Boxes unlocked earlier stay unlocked; the keyboard goes to this one, also
// where it was unlocked already (a correction after a failed transfer).
void TForm2::selectForChange(TEdit* input, const char* prompt) {
    btnClearALLComputations->Checked = true;
    input->Color = clSilver;
    input->ReadOnly = false;
    NoteChange(input, TChange::Unlocked);
    nmeBuffer1->Text = i18n::tr(prompt);
    nmeBuffer2->Text = i18n::tr(N_("Press \"Transfer Source Values\" after Change"));
    ckEnable_Comments->Checked = true;
}

// clang-format off
void TForm2::btnSourceClick(TObject*) { selectForChange(sVolts, N_("Changing Source Voltage")); }
void TForm2::btnR1Click(TObject*)     { selectForChange(sR1, N_("Changing R1")); }
void TForm2::btnR2Click(TObject*)     { selectForChange(sR2, N_("Changing R2")); }
void TForm2::btnR3Click(TObject*)     { selectForChange(sR3, N_("Changing R3")); }
void TForm2::btnR4Click(TObject*)     { selectForChange(sR4, N_("Changing R4")); }
void TForm2::btnR5Click(TObject*)     { selectForChange(sR5, N_("Changing R5")); }
void TForm2::btnR6Click(TObject*)     { selectForChange(sR6, N_("Changing R6")); }
void TForm2::btnR7Click(TObject*)     { selectForChange(sR7, N_("Changing R7")); }
void TForm2::btnR8Click(TObject*)     { selectForChange(sR8, N_("Changing R8")); }
void TForm2::btnRLClick(TObject*)     { selectForChange(sRL, N_("Changing RL")); }
// clang-format on

// The comment boxes follow the check box; their texts stay as they are.
void TForm2::ckEnable_CommentsClick(TObject*) {
    if (ckEnable_Comments->Checked) {
        show({nmeBuffer1, nmeBuffer2});
    } else {
        hide({nmeBuffer1, nmeBuffer2});
    }
}

// ------------------------------------------------------------ transfer

// Each input is stored before the next box is read, so a text that does not
// parse leaves the earlier values stored and everything else as it was
// (a box unlocked for change stays editable for the correction): the
// keyboard goes to the box at fault, its text selected, and the status bar
// and a screen reader name it.
void TForm2::btnTransferClick(TObject*) {
    if (!inputFault_.empty() && StatusBar1->SimpleText() == inputFault_) {
        StatusBar1->SimpleText = practice.status();
    }
    inputFault_.clear();
    for (const Input& row : kInputs) {
        TEdit* input = this->*row.input;
        try {
            store(circuit.*row.value, model::parseValue(input->Text));
        } catch (...) {
            inputFault_ = i18n::tr(N_("Check %1"), {input->AccessibleName()});
            StatusBar1->SimpleText = inputFault_;
            if (vcl::Application != nullptr && window() != nullptr) {
                vcl::Application->Tell(inputFault_);
            }
            if (!input->ReadOnly) {
                NoteChange(input, TChange::Unlocked);
            }
            throw;
        }
    }
    for (const Input& row : kInputs) {
        (this->*row.box)->Text = model::suffixForm(circuit.*row.value, row.suffix);
        (this->*row.input)->Color = clLime;
    }
    for (const Input& row : kInputs) {
        (this->*row.box)->Color = clYellow;
    }
    model::evaluateReq1(circuit);
    model::evaluateReq2(circuit);
    model::evaluateReq3(circuit);
    model::evaluateReq4(circuit);
    btnCompute_Req1->Visible = true;
    for (const Input& row : kInputs) {
        (this->*row.input)->ReadOnly = true;
    }
    transferred_.emplace();
    for (const Input& row : kInputs) {
        (*transferred_)[static_cast<std::size_t>(&row - kInputs)] = circuit.*row.value;
    }
    if (window() != nullptr) { // a detached window's values are no one's link
        SetCaption(app::windowTitle(app::exerciseOf(*transferred_)));
        app::valuesTransferred(*transferred_);
    }
}

// ------------------------------------------------------------ restore

// This run's originals (the start values given, else the factory values) go
// straight into the circuit values and the input boxes (in the user's
// decimal form); the drawing keeps the last transfer's values.
void TForm2::btnRestore_OriginalsClick(TObject*) {
    btnClearALLComputations->Checked = true;
    for (const Input& row : kInputs) {
        circuit.*row.value = originalValue(row);
        (this->*row.input)->Text = model::generalForm(circuit.*row.value);
        (this->*row.input)->Color = clGray;
    }
}
