// The series-parallel reduction, one combination per step from the load end
// to RT; the one-shot runs of whole chains; and the display-only actions
// (the Req toggles and Clear ALL Computations).

#include "actions/common.h"

using namespace actions;
using namespace vcl;

// ------------------------------------------------------------ step by step

void TForm2::btnCompute_Req1Click(TObject*) {
    show({nmeReq1, lblReq1});
    model::evaluateReq1(circuit);
    circuit.RL2 = circuit.RL;
    nmeReq1->Text = model::suffixForm(circuit.Req1, " K");
    nmeReq1->Color = clLime;
    hide({nmeR3, lblR3, nmeRL, lblRL, nmeR8, lblR8});
    btnCompute_Req1->Enabled = false;
    btnCompute_Req2->Visible = true;
}

// R(eq2), R(eq3) and R(eq4): the equivalent replaces the elements it combines
// and the next step's button appears. A fault in the equation stops the step
// before anything on the window changes.
void TForm2::reduceStep(void (*equation)(model::CircuitValues&), const double& result, TEdit* box,
                        TLabel* label, const Controls& replaced, TRadioButton* next,
                        TRadioButton* own) {
    equation(circuit);
    box->Text = pattern(kEquivalentKilohms, result);
    show({box, label});
    box->Color = clLime;
    hide(replaced);
    next->Visible = true;
    own->Enabled = false;
}

void TForm2::btnCompute_Req2Click(TObject*) {
    reduceStep(model::evaluateReq2, circuit.Req2, nmeReq2, lblReq2,
               {nmeR5, lblR5, nmeReq1, lblReq1}, btnCompute_Req3, btnCompute_Req2);
}

void TForm2::btnCompute_Req3Click(TObject*) {
    reduceStep(model::evaluateReq3, circuit.Req3, nmeReq3, lblReq3,
               {nmeReq2, lblReq2, nmeR2, lblR2, nmeR7, lblR7}, btnCompute_Req4, btnCompute_Req3);
}

void TForm2::btnCompute_Req4Click(TObject*) {
    reduceStep(model::evaluateReq4, circuit.Req4, nmeReq4, lblReq4,
               {nmeReq3, lblReq3, nmeR4, lblR4, nmeR2, lblR2, nmeR7, lblR7}, btnCompute_RT,
               btnCompute_Req4);
}

// RT is shown before the source current is computed: with a zero RT the
// student sees RT and then the division fault.
void TForm2::btnCompute_RTClick(TObject*) {
    model::evaluateRT(circuit);
    show({nmeRT, lblRT});
    nmeRT->Text = pattern(kEquivalentKilohms, circuit.RT);
    nmeRT->Color = clLime;
    hide({nmeR6, lblR1, nmeR1, lblR6, nmeReq4, lblReq4});
    model::evaluateSourceCurrent(circuit);
    nmeSourceCurrent->Text = pattern(kMilliamps, circuit.SourceCurrent);
    nmeSourceCurrent->Visible = true;
    btnCompute_RT->Enabled = false;
    btnExpand_RT->Visible = true;
}

// ------------------------------------------------------------ one-shot runs

// The reduction from the transfer to RT, leaving no step checked.
void TForm2::btnComputeALLtoRTClick(TObject*) {
    runSteps(transferToRT(), Leave::NoneChecked);
    btnComputeALLtoRT->Visible = false;
    btnClearALLComputations->Visible = true;
}

// The reduction and then the whole expansion, whose steps are greyed out as
// they run; the last one stays checked. The load side's boxes turn money
// green.
void TForm2::btnComputeALLClick(TObject*) {
    runSteps(transferToRT(), Leave::NoneChecked);
    runSteps(expansionSteps(), Leave::AllDisabled);
    btnClearALLComputations->Visible = true;
    btnComputeALLtoRT->Visible = false;
    store(circuit.PRT, ext(circuit.IT) * circuit.Source);
    nmePRT->Text = pattern(kMilliwatts, circuit.PRT);
    for (TEdit* box : {nmeER3, nmeIR3, nmeER8, nmeIR8, nmeERL, nmeIRL}) {
        box->Color = clMoneyGreen;
    }
}

// ------------------------------------------------------------ display only

void TForm2::btnTurnONReqsClick(TObject*) {
    show(equivalentResistances());
}

void TForm2::btnTurnOFFReqsClick(TObject*) {
    hide(equivalentResistances());
}

// Takes the results off the window and puts every step button back to hidden
// and enabled; values, texts and colours stay.
void TForm2::btnClearALLComputationsClick(TObject*) {
    hide({nmeER1,   nmeIR1,   nmeER2,   nmeIR2,   nmeER3,           nmeIR3,   nmeER4,
          nmeIR4,   nmeER5,   nmeIR5,   nmeER6,   nmeIR6,           nmeER7,   nmeIR7,
          nmeER8,   nmeIR8,   nmeERL,   nmeIRL,   nmeSourceCurrent, nmeEReq1, nmeIReq1,
          nmeEReq2, nmeIReq2, nmeEReq3, nmeIReq3, nmeEReq4,         nmeIReq4});
    for (const auto& steps : {reductionSteps(), expansionSteps()}) {
        for (TRadioButton* step : steps) {
            step->Enabled = true;
            step->Visible = false;
        }
    }
    hide(powerValuesAndPanelLoad());
    hide({btnCompute_R_Thev, btnCompute_R_Nort, btnComputeRL_Values, btnCompute_Nort_RL_Values});
    hide({nmeEOC2, nmeISC2, nmeR_Thev2, nmeR_Nort, nmeRT2, nmeRL2, nmeERL2, nmeIRL2, lblEOC2,
          lblISC2, lblRThev2, lblRNort, lblSeries, lblParallel, lblRT2, lblRL2, lblERL2, lblIRL2});
    hide({nmeEOC, lblEOC, nmeR_Thev, lblR_Thev, nmeISC, lblISC});
}
