// The series-parallel reduction, one combination per step from the load end
// to RT; the one-shot runs of whole chains; and the display-only actions
// (the Req toggles and Clear ALL Computations).

#include "actions/common.h"

using namespace actions;

// ------------------------------------------------------------ step by step

void TForm2::btnCompute_Req1Click(TObject*) {
    show({nmeReq1, lblReq1});
    model::evaluateReq1(v);
    v.RL2 = v.RL;
    nmeReq1->Text = model::suffixForm(v.Req1, " K");
    nmeReq1->Color = clLime;
    hide({nmeR3, lblR3, nmeRL, lblRL, nmeR8, lblR8});
    btnCompute_Req1->Enabled = false;
    btnCompute_Req2->Visible = true;
}

// R(eq2), R(eq3) and R(eq4): the equivalent replaces the elements it combines
// and the next step's button appears. A fault in the equation stops the step
// before anything on the window changes.
void TForm2::reduceStep(void (*equation)(model::CircuitValues&), const double& result, TEdit* box,
                        TLabel* label, std::initializer_list<vcl::TControl*> replaced,
                        TRadioButton* next, TRadioButton* own) {
    equation(v);
    box->Text = pattern("##.### K", result);
    show({box, label});
    box->Color = clLime;
    hide(replaced);
    next->Visible = true;
    own->Enabled = false;
}

void TForm2::btnCompute_Req2Click(TObject*) {
    reduceStep(model::evaluateReq2, v.Req2, nmeReq2, lblReq2, {nmeR5, lblR5, nmeReq1, lblReq1},
               btnCompute_Req3, btnCompute_Req2);
}

void TForm2::btnCompute_Req3Click(TObject*) {
    reduceStep(model::evaluateReq3, v.Req3, nmeReq3, lblReq3,
               {nmeReq2, lblReq2, nmeR2, lblR2, nmeR7, lblR7}, btnCompute_Req4, btnCompute_Req3);
}

void TForm2::btnCompute_Req4Click(TObject*) {
    reduceStep(model::evaluateReq4, v.Req4, nmeReq4, lblReq4,
               {nmeReq3, lblReq3, nmeR4, lblR4, nmeR2, lblR2, nmeR7, lblR7}, btnCompute_RT,
               btnCompute_Req4);
}

// RT is shown before the source current is computed: with a zero RT the
// student sees RT and then the division fault.
void TForm2::btnCompute_RTClick(TObject*) {
    model::evaluateRT(v);
    show({nmeRT, lblRT});
    nmeRT->Text = pattern("##.### K", v.RT);
    nmeRT->Color = clLime;
    hide({nmeR6, lblR1, nmeR1, lblR6, nmeReq4, lblReq4});
    model::evaluateSourceCurrent(v);
    nmeSourceCurrent->Text = pattern("###.### ma", v.SourceCurrent);
    nmeSourceCurrent->Visible = true;
    btnCompute_RT->Enabled = false;
    btnExpand_RT->Visible = true;
}

// ------------------------------------------------------------ one-shot runs

// Each step runs by checking its button, exactly as a click would, whether
// the button is shown, hidden, enabled or not. A failing step stops the run.
void TForm2::btnComputeALLtoRTClick(TObject*) {
    runSteps({btnTransfer, btnCompute_Req1, btnCompute_Req2, btnCompute_Req3, btnCompute_Req4,
              btnCompute_RT});
    btnComputeALLtoRT->Visible = false;
    btnClearALLComputations->Visible = true;
}

void TForm2::btnComputeALLClick(TObject*) {
    runSteps({btnTransfer, btnCompute_Req1, btnCompute_Req2, btnCompute_Req3, btnCompute_Req4,
              btnCompute_RT});
    for (TRadioButton* step : {btnExpand_RT, btnSeparate_Req3_from_R4, btnExpand_Req3,
                               btnSeparate_Req1_from_R5, btnExpand_Req1}) {
        step->Checked = true;
        step->Enabled = false;
    }
    btnClearALLComputations->Visible = true;
    btnComputeALLtoRT->Visible = false;
    store(v.PRT, ext(v.IT) * v.Source);
    nmePRT->Text = pattern("###.### mw", v.PRT);
    for (TEdit* box : {nmeER3, nmeIR3, nmeER8, nmeIR8, nmeERL, nmeIRL}) {
        box->Color = clMoneyGreen;
    }
}

// ------------------------------------------------------------ display only

void TForm2::btnTurnONReqsClick(TObject*) {
    show({nmeReq1, lblReq1, nmeEReq1, nmeIReq1, nmeReq2, lblReq2, nmeEReq2, nmeIReq2, nmeReq3,
          lblReq3, nmeEReq3, nmeIReq3, nmeReq4, lblReq4, nmeEReq4, nmeIReq4, nmeRT, lblRT});
}

void TForm2::btnTurnOFFReqsClick(TObject*) {
    hide({nmeReq1, lblReq1, nmeEReq1, nmeIReq1, nmeReq2, lblReq2, nmeEReq2, nmeIReq2, nmeReq3,
          lblReq3, nmeEReq3, nmeIReq3, nmeReq4, lblReq4, nmeEReq4, nmeIReq4, nmeRT, lblRT});
}

// Takes the results off the window and puts every step button back to hidden
// and enabled; values, texts and colours stay.
void TForm2::btnClearALLComputationsClick(TObject*) {
    hide({nmeER1,   nmeIR1,   nmeER2,   nmeIR2,   nmeER3,           nmeIR3,   nmeER4,
          nmeIR4,   nmeER5,   nmeIR5,   nmeER6,   nmeIR6,           nmeER7,   nmeIR7,
          nmeER8,   nmeIR8,   nmeERL,   nmeIRL,   nmeSourceCurrent, nmeEReq1, nmeIReq1,
          nmeEReq2, nmeIReq2, nmeEReq3, nmeIReq3, nmeEReq4,         nmeIReq4});
    for (TRadioButton* step : {btnCompute_Req1, btnCompute_Req2, btnCompute_Req3, btnCompute_Req4,
                               btnCompute_RT, btnExpand_RT, btnSeparate_Req3_from_R4,
                               btnExpand_Req3, btnSeparate_Req1_from_R5, btnExpand_Req1}) {
        step->Enabled = true;
        step->Visible = false;
    }
    hide({nmePR1, nmePR2, nmePR3, nmePR4, nmePR5, nmePR6, nmePR7, nmePR8, nmePRT, nmeRT, lblPRT,
          lblRT, nmePRL, nmePRL2});
    hide({btnCompute_R_Thev, btnCompute_R_Nort, btnComputeRL_Values, btnCompute_Nort_RL_Values});
    hide({nmeEOC2, nmeISC2, nmeR_Thev2, nmeR_Nort, nmeRT2, nmeRL2, nmeERL2, nmeIRL2, lblEOC2,
          lblISC2, lblRThev2, lblRNort, lblSeries, lblParallel, lblRT2, lblRL2, lblERL2, lblIRL2});
    hide({nmeEOC, lblEOC, nmeR_Thev, lblR_Thev, nmeISC, lblISC});
}
