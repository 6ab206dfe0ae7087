// The source side of the load as a Thevenin source (EOC in series with
// R_Thev) and as a Norton source (ISC in parallel with R_Nort), and the
// load's voltage, current and power from each. Both sides share the
// equivalent-circuit panel at the lower right.

#include "actions/common.h"

using namespace actions;

// ------------------------------------------------------------ Thevenin

// The open-circuit voltage: the ladder reduced and expanded again with the
// load branch removed (R(eq2) is R5 alone); the voltage across R5 is then the
// voltage at the load's terminals, since no current flows in R3 and R8.
void TForm2::btnCompute_EOCClick(TObject*) {
    nmeEOC->Visible = true;
    btnTransfer->Checked = true;
    btnTransfer->Checked = false;
    v.Req2 = v.R5;
    for (TRadioButton* step :
         {btnCompute_Req3, btnCompute_Req4, btnCompute_RT, btnExpand_RT, btnSeparate_Req3_from_R4,
          btnExpand_Req3, btnSeparate_Req1_from_R5}) {
        step->Checked = true;
    }
    nmeER5->Text = nmeEReq2->Text;
    nmeIR5->Text = nmeIReq2->Text;
    v.ER3 = 0;
    v.IR3 = 0;
    nmeER3->Text = pattern("0.00 V", v.ER3);
    nmeER3->Color = clSkyBlue;
    nmeIR3->Text = pattern("0.00 ma", v.IR3);
    nmeIR3->Color = clSkyBlue;
    v.ER8 = 0;
    v.IR8 = 0;
    nmeER8->Text = pattern("0.00 V", v.ER8);
    nmeER8->Color = clSkyBlue;
    nmeIR8->Text = pattern("0.00 ma", v.IR8);
    nmeIR8->Color = clSkyBlue;
    hide({nmeReq1, lblReq1, nmeEReq1, nmeIReq1, nmeReq2, lblReq2, nmeEReq2, nmeIReq2, nmeRL, lblRL,
          nmeERL, nmeIRL});
    show({nmeR5, lblR5, nmeER5, nmeIR5, nmeR3, lblR3, nmeER3, nmeIR3, nmeR8, lblR8, nmeER8, nmeIR8,
          nmeEOC, lblEOC});
    nmeEOC->Text = nmeER5->Text;
    show({nmeEOC2, lblEOC2});
    v.EOC2 = v.ER5;
    v.EOC = v.EOC2;
    v.RL2 = v.RL;
    nmeRL2->Text = model::generalForm(v.RL2);
    nmeEOC2->Text = nmeEOC->Text;
    hide({nmeISC2, lblISC2, nmeR_Nort, lblRNort, lblParallel});
    btnCompute_R_Thev->Visible = true;
}

// The resistance seen from the load's terminals with the source shorted,
// built up from the source's end.
void TForm2::computeThevResistance() {
    store(v.ReqT1, ext(v.R1) + v.R6);
    store(v.ReqT2, divide(ext(v.ReqT1) * v.R4, ext(v.ReqT1) + v.R4));
    store(v.ReqT3, ext(v.R2) + v.ReqT2 + v.R7);
    store(v.ReqT4, divide(ext(v.ReqT3) * v.R5, ext(v.ReqT3) + v.R5));
    store(v.RThev, ext(v.R3) + v.ReqT4 + v.R8);
}

void TForm2::btnCompute_R_ThevClick(TObject*) {
    computeThevResistance();
    v.RThev2 = v.RThev;
    nmeR_Thev->Text = pattern("##.### K", v.RThev);
    nmeR_Thev2->Text = pattern("##.### K", v.RThev2);
    show({nmeR_Thev, lblR_Thev, nmeR_Thev2, lblRThev2});
    hide({nmeR_Nort, lblRNort});
    show({nmeEOC2, lblEOC2, nmeRL2, lblRL2});
    nmeRL2->Color = clYellow;
    btnComputeRL_Values->Visible = true;
}

// The load in series with the Thevenin source; the load value is read back
// from its box in the panel.
void TForm2::btnComputeRL_ValuesClick(TObject*) {
    v.EOC2 = v.EOC;
    store(v.RL2, model::parseValue(nmeRL2->Text));
    v.RThev2 = v.RThev;
    store(v.RT2, ext(v.RThev) + v.RL2);
    store(v.IThev2, divide(v.EOC2, ext(v.RThev2) + v.RL2));
    v.IRL2 = v.IThev2;
    store(v.ERL2, ext(v.IThev2) * v.RL2);
    show({nmeERL2, nmeIRL2, nmeRT2, lblRT2});
    nmeRT2->Color = clYellow;
    hide({nmeISC2, lblISC2, nmeR_Nort, lblRNort, lblParallel});
    nmeRT2->Text = pattern("###.### K", v.RT2);
    store(v.PRL2, ext(v.IRL2) * v.ERL2);
    nmeERL2->Text = pattern("###.### V", v.ERL2);
    nmeIRL2->Text = pattern("###.### ma", v.IRL2);
    nmePRL2->Text = pattern("###.### mw", v.PRL2);
    show({lblRT, lblPRT, nmePRL2});
}

// ------------------------------------------------------------ Norton

// The short-circuit current from the Thevenin source; with the load shorted
// it flows through R3 and R8, whose boxes show it in aqua.
void TForm2::btnShow_ISCClick(TObject*) {
    btnCompute_EOC->Checked = true;
    btnCompute_R_Thev->Checked = true;
    hide({nmeEOC2, lblEOC2, btnCompute_R_Thev, btnComputeRL_Values});
    show({nmeISC2, lblISC2});
    v.RNort = v.RThev;
    store(v.ISC, divide(v.EOC, v.RNort));
    nmeISC->Text = pattern("###.###ma", v.ISC);
    nmeISC2->Text = pattern("###.###ma", v.ISC);
    v.IR3 = v.ISC;
    nmeIR3->Text = pattern("###.###ma", v.IR3);
    nmeIR3->Color = clAqua;
    store(v.ER3, ext(v.IR3) * v.R3);
    nmeER3->Text = pattern("###.### V", v.ER3);
    nmeER3->Color = clAqua;
    v.IR8 = v.ISC;
    nmeIR8->Text = pattern("###.###ma", v.IR8);
    nmeIR8->Color = clAqua;
    store(v.ER8, ext(v.IR8) * v.R8);
    nmeER8->Text = pattern("###.### V", v.ER8);
    nmeER8->Color = clAqua;
    hide({nmeR_Thev2, lblRThev2});
    show({nmeR_Nort, lblRNort, nmeISC, lblISC, btnCompute_R_Nort});
}

void TForm2::btnCompute_R_NortClick(TObject*) {
    computeThevResistance();
    v.RThev2 = v.RThev;
    v.RNort = v.RThev;
    nmeR_Nort->Text = pattern("##.### K", v.RNort);
    btnCompute_Nort_RL_Values->Visible = true;
}

// The load in parallel with the Norton source: the source current divides
// between R_Nort and the load.
void TForm2::btnCompute_Nort_RL_ValuesClick(TObject*) {
    v.RNort = v.RThev;
    store(v.RT2, divide(ext(v.RNort) * v.RL, ext(v.RNort) + v.RL));
    store(v.ERL2, ext(v.ISC) * v.RT2);
    if (v.RL == 0) {
        // A shorted load carries the whole short-circuit current (the load's
        // voltage and power are then 0), as the Thevenin side finds too.
        v.IRL2 = v.ISC;
    } else {
        store(v.IRL2, divide(v.ERL2, v.RL));
    }
    store(v.PRL2, ext(v.IRL2) * v.ERL2);
    show({nmeISC2, lblISC2, nmeR_Nort, lblRNort, lblParallel});
    nmeRT2->Color = clYellow;
    show({nmeERL2, nmeIRL2, nmeRT2, lblRT2});
    hide({nmeEOC2, lblEOC2, nmeR_Thev2, lblRThev2, lblSeries});
    nmeRT2->Text = pattern("###.### K", v.RT2);
    nmeERL2->Text = pattern("###.### V", v.ERL2);
    nmeIRL2->Text = pattern("###.### ma", v.IRL2);
    nmePRL2->Text = pattern("###.### mw", v.PRL2);
    nmePRL2->Visible = true;
}
