// Back-substitution: from the source current back to every resistor's
// voltage, current and power, one group of the ladder per step. Each step
// brings back the parts of one equivalent in place of it, computes their
// values and writes their texts; the power boxes get texts but stay hidden
// until the power display shows them. The order of the values and texts is
// what stays on the window when a formula faults half-way.

#include "actions/elements.h"

using namespace actions;
using namespace vcl;
namespace el = actions::element;

// RT splits into R1, R(eq4) and R6, which all carry the source current.
void TForm2::btnExpand_RTClick(TObject*) {
    hide({nmeRT, lblRT});
    show({nmeR1, lblR1, nmeER1, nmeIR1, nmeR6, lblR6, nmeER6, nmeIR6, nmeReq4, lblReq4, nmeEReq4,
          nmeIReq4});
    const Elements chain = {el::R1, el::R6, el::Req4};
    for (const Element& e : chain) {
        circuit.*e.current = circuit.IT;
    }
    for (const Element& e : chain) {
        seriesValues(circuit, e);
        writeValueTexts(*this, e);
    }
    btnExpand_RT->Enabled = false;
    btnSeparate_Req3_from_R4->Visible = true;
}

// R(eq4) splits into its parallel branches R4 and R(eq3), which share its voltage.
void TForm2::btnSeparate_Req3_from_R4Click(TObject*) {
    hide({nmeReq4, lblReq4, nmeEReq4, nmeIReq4});
    show({nmeReq3, lblReq3, nmeEReq3, nmeIReq3, nmeR4, lblR4, nmeER4, nmeIR4});
    circuit.ER4 = circuit.EReq4;
    circuit.EReq3 = circuit.EReq4;
    for (const Element& e : {el::R4, el::Req3}) {
        currentFromVoltage(circuit, e);
    }
    for (const Element& e : {el::Req3, el::R4}) { // the powers the other way round
        powerValue(circuit, e);
    }
    for (const Element& e : {el::R4, el::Req3}) {
        writeValueTexts(*this, e);
    }
    btnSeparate_Req3_from_R4->Enabled = false;
    btnExpand_Req3->Visible = true;
}

// R(eq3) splits into R2, R(eq2) and R7, which all carry its current; their
// resistances are shown again with three decimals.
void TForm2::btnExpand_Req3Click(TObject*) {
    hide({nmeReq3, lblReq3, nmeEReq3, nmeIReq3});
    show({nmeR2, lblR2, nmeER2, nmeIR2, nmeReq2, lblReq2, nmeEReq2, nmeIReq2, nmeR7, lblR7, nmeER7,
          nmeIR7});
    for (const Element& e : {el::R2, el::Req2, el::R7}) {
        circuit.*e.current = circuit.IReq3;
        seriesValues(circuit, e);
    }
    for (const Element& e : {el::R2, el::R7, el::Req2}) {
        writeAllTexts(*this, e);
    }
    btnExpand_Req3->Enabled = false;
    btnSeparate_Req1_from_R5->Visible = true;
}

// R(eq2) splits into its parallel branches R5 and R(eq1), which share its
// voltage; R(eq1)'s voltage is then computed again from its current.
void TForm2::btnSeparate_Req1_from_R5Click(TObject*) {
    show({nmeR5, lblR5, nmeER5, nmeIR5, nmeReq1, lblReq1, nmeEReq1, nmeIReq1});
    hide({nmeReq2, lblReq2, nmeEReq2, nmeIReq2});
    circuit.ER5 = circuit.EReq2;
    currentFromVoltage(circuit, el::R5);
    powerValue(circuit, el::R5);
    circuit.EReq1 = circuit.ER5;
    currentFromVoltage(circuit, el::Req1);
    seriesValues(circuit, el::Req1);
    for (const Element& e : {el::R5, el::Req1}) {
        writeValueTexts(*this, e);
    }
    btnSeparate_Req1_from_R5->Enabled = false;
    btnExpand_Req1->Visible = true;
}

// R(eq1) splits into R3, the load and R8, which all carry its current. Bound
// to the button "Expand_Req1 (Show RL)".
void TForm2::btnExpand_Req2Click(TObject*) {
    show(
        {nmeR3, lblR3, nmeER3, nmeIR3, nmeRL, lblRL, nmeERL, nmeIRL, nmeR8, lblR8, nmeER8, nmeIR8});
    hide({nmeReq1, lblReq1, nmeEReq1, nmeIReq1});
    circuit.ER5 = circuit.EReq2;
    circuit.EReq1 = circuit.ER5;
    currentFromVoltage(circuit, el::R5);
    currentFromVoltage(circuit, el::Req1);
    for (const Element& e : {el::R3, el::RL, el::R8}) {
        circuit.*e.current = circuit.IReq1;
        seriesValues(circuit, e);
    }
    writeValueTexts(*this, el::R3);
    writeValueTexts(*this, el::RL, kLoadMilliwatts);
    writeValueTexts(*this, el::R8);
    btnExpand_Req1->Enabled = false;
    btnExpandALLtoRL->Visible = false;
}

// The whole back-substitution from the values as they stand; the last step's
// button stays checked.
void TForm2::btnExpandALLtoRLClick(TObject*) {
    const Steps steps = expansionSteps();
    runSteps({steps.begin(), steps.end() - 1}, Leave::NoneChecked);
    runSteps({steps.back()}, Leave::LastChecked);
    btnClearALLComputations->Visible = true;
    btnExpandALLtoRL->Visible = false;
}

// ------------------------------------------------------------ power display

void TForm2::btnShow_Power_ValuesClick(TObject*) {
    show(powerValues());
}

void TForm2::btnTurnOFFPowerValuesClick(TObject*) {
    hide(powerValuesAndPanelLoad());
}
