// The source side of the load as a Thevenin source (EOC in series with
// R_Thev) and as a Norton source (ISC in parallel with R_Nort), and the
// load's voltage, current and power from each. Both sides share the
// equivalent-circuit panel at the lower right.

#include "actions/elements.h"

using namespace actions;
using namespace vcl;
namespace el = actions::element;

namespace {

// The load's values in the panel, as both sides write them.
void writePanelLoadTexts(TForm2& f) {
    const model::CircuitValues& v = f.circuit;
    f.nmeERL2->Text = pattern(kVolts, v.ERL2);
    f.nmeIRL2->Text = pattern(kMilliamps, v.IRL2);
    f.nmePRL2->Text = pattern(kMilliwatts, v.PRL2);
}

} // namespace

// ------------------------------------------------------------ Thevenin

// The open-circuit voltage: the ladder reduced and expanded again with the
// load branch removed (R(eq2) is R5 alone); the voltage across R5 is then the
// voltage at the load's terminals, since no current flows in R3 and R8, whose
// voltage, current and power are all zero.
void TForm2::btnCompute_EOCClick(TObject*) {
    nmeEOC->Visible = true;
    runSteps({btnTransfer}, Leave::NoneChecked);
    circuit.Req2 = circuit.R5;
    runSteps({btnCompute_Req3, btnCompute_Req4, btnCompute_RT, btnExpand_RT,
              btnSeparate_Req3_from_R4, btnExpand_Req3, btnSeparate_Req1_from_R5},
             Leave::LastChecked);
    nmeER5->Text = nmeEReq2->Text;
    nmeIR5->Text = nmeIReq2->Text;
    for (const Element& e : {el::R3, el::R8}) {
        circuit.*e.voltage = 0;
        circuit.*e.current = 0;
        (this->*e.voltageBox)->Text = pattern(kZeroVolts, circuit.*e.voltage);
        (this->*e.voltageBox)->Color = clSkyBlue;
        (this->*e.currentBox)->Text = pattern(kZeroMilliamps, circuit.*e.current);
        (this->*e.currentBox)->Color = clSkyBlue;
        powerValue(circuit, e);
        (this->*e.powerBox)->Text = pattern(kZeroMilliwatts, circuit.*e.power);
    }
    hide({nmeReq1, lblReq1, nmeEReq1, nmeIReq1, nmeReq2, lblReq2, nmeEReq2, nmeIReq2, nmeRL, lblRL,
          nmeERL, nmeIRL});
    show({nmeR5, lblR5, nmeER5, nmeIR5, nmeR3, lblR3, nmeER3, nmeIR3, nmeR8, lblR8, nmeER8, nmeIR8,
          nmeEOC, lblEOC});
    nmeEOC->Text = nmeER5->Text;
    show({nmeEOC2, lblEOC2});
    circuit.EOC2 = circuit.ER5;
    circuit.EOC = circuit.EOC2;
    circuit.RL2 = circuit.RL;
    nmeRL2->Text = model::generalForm(circuit.RL2);
    nmeRL2Separator_ = model::decimalSeparator();
    nmeEOC2->Text = nmeEOC->Text;
    hide(nortonSource());
    btnCompute_R_Thev->Visible = true;
}

void TForm2::btnCompute_R_ThevClick(TObject*) {
    model::evaluateThevResistance(circuit);
    circuit.RThev2 = circuit.RThev;
    nmeR_Thev->Text = pattern(kEquivalentKilohms, circuit.RThev);
    nmeR_Thev2->Text = pattern(kEquivalentKilohms, circuit.RThev2);
    show({nmeR_Thev, lblR_Thev, nmeR_Thev2, lblRThev2});
    hide({nmeR_Nort, lblRNort});
    show({nmeEOC2, lblEOC2, nmeRL2, lblRL2});
    nmeRL2->Color = clYellow;
    btnComputeRL_Values->Visible = true;
}

// The load in series with the Thevenin source. The load value is read back
// from its box in the panel (so it has the 15 digits the box shows), with
// the decimal separator the box was written with: the regional settings may
// have changed since, and the student cannot retype a read-only box.
void TForm2::btnComputeRL_ValuesClick(TObject*) {
    circuit.EOC2 = circuit.EOC;
    store(circuit.RL2, nmeRL2Separator_.empty()
                           ? model::parseValue(nmeRL2->Text)
                           : model::parseValue(nmeRL2->Text, nmeRL2Separator_));
    circuit.RThev2 = circuit.RThev;
    store(circuit.RT2, ext(circuit.RThev) + circuit.RL2);
    store(circuit.IThev2, divide(circuit.EOC2, ext(circuit.RThev2) + circuit.RL2));
    circuit.IRL2 = circuit.IThev2;
    store(circuit.ERL2, ext(circuit.IThev2) * circuit.RL2);
    show({nmeERL2, nmeIRL2, nmeRT2, lblRT2});
    nmeRT2->Color = clYellow;
    hide(nortonSource());
    nmeRT2->Text = pattern(kKilohms, circuit.RT2);
    store(circuit.PRL2, ext(circuit.IRL2) * circuit.ERL2);
    writePanelLoadTexts(*this);
    show({lblRT, lblPRT, nmePRL2});
}

// ------------------------------------------------------------ Norton

// The short-circuit current from the Thevenin source; with the load shorted
// it flows through R3 and R8, whose boxes show it in aqua.
void TForm2::btnShow_ISCClick(TObject*) {
    runSteps({btnCompute_EOC, btnCompute_R_Thev}, Leave::LastChecked);
    hide({nmeEOC2, lblEOC2, btnCompute_R_Thev, btnComputeRL_Values});
    show({nmeISC2, lblISC2});
    circuit.RNort = circuit.RThev;
    store(circuit.ISC, divide(circuit.EOC, circuit.RNort));
    nmeISC->Text = pattern(kShortCircuitMilliamps, circuit.ISC);
    nmeISC2->Text = pattern(kShortCircuitMilliamps, circuit.ISC);
    for (const Element& e : {el::R3, el::R8}) {
        circuit.*e.current = circuit.ISC;
        (this->*e.currentBox)->Text = pattern(kShortCircuitMilliamps, circuit.*e.current);
        (this->*e.currentBox)->Color = clAqua;
        store(circuit.*e.voltage, ext(circuit.*e.current) * circuit.*e.resistance);
        (this->*e.voltageBox)->Text = pattern(kVolts, circuit.*e.voltage);
        (this->*e.voltageBox)->Color = clAqua;
        powerValue(circuit, e);
        (this->*e.powerBox)->Text = pattern(kMilliwatts, circuit.*e.power);
    }
    hide({nmeR_Thev2, lblRThev2});
    show({nmeR_Nort, lblRNort, nmeISC, lblISC, btnCompute_R_Nort});
}

void TForm2::btnCompute_R_NortClick(TObject*) {
    model::evaluateThevResistance(circuit);
    circuit.RThev2 = circuit.RThev;
    circuit.RNort = circuit.RThev;
    nmeR_Nort->Text = pattern(kEquivalentKilohms, circuit.RNort);
    btnCompute_Nort_RL_Values->Visible = true;
}

// The load in parallel with the Norton source: the source current divides
// between R_Nort and the load.
void TForm2::btnCompute_Nort_RL_ValuesClick(TObject*) {
    circuit.RNort = circuit.RThev;
    store(circuit.RT2, divide(ext(circuit.RNort) * circuit.RL, ext(circuit.RNort) + circuit.RL));
    store(circuit.ERL2, ext(circuit.ISC) * circuit.RT2);
    if (circuit.RL == 0) {
        // A shorted load carries the whole short-circuit current (the load's
        // voltage and power are then 0), as the Thevenin side finds too.
        circuit.IRL2 = circuit.ISC;
    } else {
        store(circuit.IRL2, divide(circuit.ERL2, circuit.RL));
    }
    store(circuit.PRL2, ext(circuit.IRL2) * circuit.ERL2);
    show(nortonSource());
    nmeRT2->Color = clYellow;
    show({nmeERL2, nmeIRL2, nmeRT2, lblRT2});
    hide({nmeEOC2, lblEOC2, nmeR_Thev2, lblRThev2, lblSeries});
    nmeRT2->Text = pattern(kKilohms, circuit.RT2);
    writePanelLoadTexts(*this);
    nmePRL2->Visible = true;
}
