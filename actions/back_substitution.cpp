// Back-substitution: from the source current back to every resistor's
// voltage, current and power, one group of the ladder per step. Each step
// brings back the parts of one equivalent in place of it, computes their
// values and writes their texts; the power boxes get texts but stay hidden
// until the power display shows them.

#include "actions/common.h"

using namespace actions;

namespace {
constexpr const char* kVolts = "###.### V";
constexpr const char* kMilliamps = "###.### ma";
constexpr const char* kMilliwatts = "###.### mw";
constexpr const char* kKilohms = "###.### K";
} // namespace

// RT splits into R1, R(eq4) and R6, which all carry the source current.
void TForm2::btnExpand_RTClick(TObject*) {
    hide({nmeRT, lblRT});
    show({nmeR1, lblR1, nmeER1, nmeIR1, nmeR6, lblR6, nmeER6, nmeIR6, nmeReq4, lblReq4, nmeEReq4,
          nmeIReq4});
    v.IR1 = v.IT;
    v.IR6 = v.IT;
    v.IReq4 = v.IT;
    store(v.ER1, ext(v.IT) * v.R1);
    store(v.PR1, ext(v.IR1) * v.ER1);
    nmeER1->Text = pattern(kVolts, v.ER1);
    nmeIR1->Text = pattern(kMilliamps, v.IR1);
    nmePR1->Text = pattern(kMilliwatts, v.PR1);
    store(v.ER6, ext(v.IT) * v.R6);
    store(v.PR6, ext(v.IR6) * v.ER6);
    nmeER6->Text = pattern(kVolts, v.ER6);
    nmeIR6->Text = pattern(kMilliamps, v.IR6);
    nmePR6->Text = pattern(kMilliwatts, v.PR6);
    store(v.EReq4, ext(v.IT) * v.Req4);
    store(v.PReq4, ext(v.IReq4) * v.EReq4);
    nmeEReq4->Text = pattern(kVolts, v.EReq4);
    nmeIReq4->Text = pattern(kMilliamps, v.IReq4);
    nmePReq4->Text = pattern(kMilliwatts, v.PReq4);
    btnExpand_RT->Enabled = false;
    btnSeparate_Req3_from_R4->Visible = true;
}

// R(eq4) splits into its parallel branches R4 and R(eq3), which share its voltage.
void TForm2::btnSeparate_Req3_from_R4Click(TObject*) {
    hide({nmeReq4, lblReq4, nmeEReq4, nmeIReq4});
    show({nmeReq3, lblReq3, nmeEReq3, nmeIReq3, nmeR4, lblR4, nmeER4, nmeIR4});
    v.ER4 = v.EReq4;
    v.EReq3 = v.EReq4;
    store(v.IR4, divide(v.ER4, v.R4));
    store(v.IReq3, divide(v.EReq3, v.Req3));
    store(v.PReq3, ext(v.IReq3) * v.EReq3);
    store(v.PR4, ext(v.IR4) * v.ER4);
    nmeER4->Text = pattern(kVolts, v.ER4);
    nmeIR4->Text = pattern(kMilliamps, v.IR4);
    nmePR4->Text = pattern(kMilliwatts, v.PR4);
    nmeEReq3->Text = pattern(kVolts, v.EReq3);
    nmeIReq3->Text = pattern(kMilliamps, v.IReq3);
    nmePReq3->Text = pattern(kMilliwatts, v.PReq3);
    btnSeparate_Req3_from_R4->Enabled = false;
    btnExpand_Req3->Visible = true;
}

// R(eq3) splits into R2, R(eq2) and R7, which all carry its current.
void TForm2::btnExpand_Req3Click(TObject*) {
    hide({nmeReq3, lblReq3, nmeEReq3, nmeIReq3});
    show({nmeR2, lblR2, nmeER2, nmeIR2, nmeReq2, lblReq2, nmeEReq2, nmeIReq2, nmeR7, lblR7, nmeER7,
          nmeIR7});
    v.IR2 = v.IReq3;
    store(v.ER2, ext(v.IR2) * v.R2);
    store(v.PR2, ext(v.IR2) * v.ER2);
    v.IReq2 = v.IReq3;
    store(v.EReq2, ext(v.IReq2) * v.Req2);
    store(v.PReq2, ext(v.IReq2) * v.EReq2);
    v.IR7 = v.IReq3;
    store(v.ER7, ext(v.IR7) * v.R7);
    store(v.PR7, ext(v.IR7) * v.ER7);
    nmeR2->Text = pattern(kKilohms, v.R2);
    nmeER2->Text = pattern(kVolts, v.ER2);
    nmeIR2->Text = pattern(kMilliamps, v.IR2);
    nmePR2->Text = pattern(kMilliwatts, v.PR2);
    nmeR7->Text = pattern(kKilohms, v.R7);
    nmeER7->Text = pattern(kVolts, v.ER7);
    nmeIR7->Text = pattern(kMilliamps, v.IR7);
    nmePR7->Text = pattern(kMilliwatts, v.PR7);
    nmeReq2->Text = pattern(kKilohms, v.Req2);
    nmeEReq2->Text = pattern(kVolts, v.EReq2);
    nmeIReq2->Text = pattern(kMilliamps, v.IReq2);
    nmePReq2->Text = pattern(kMilliwatts, v.PReq2);
    btnExpand_Req3->Enabled = false;
    btnSeparate_Req1_from_R5->Visible = true;
}

// R(eq2) splits into its parallel branches R5 and R(eq1), which share its voltage.
void TForm2::btnSeparate_Req1_from_R5Click(TObject*) {
    show({nmeR5, lblR5, nmeER5, nmeIR5, nmeReq1, lblReq1, nmeEReq1, nmeIReq1});
    hide({nmeReq2, lblReq2, nmeEReq2, nmeIReq2});
    v.ER5 = v.EReq2;
    store(v.IR5, divide(v.ER5, v.R5));
    store(v.PR5, ext(v.IR5) * v.ER5);
    v.EReq1 = v.ER5;
    store(v.IReq1, divide(v.EReq1, v.Req1));
    store(v.EReq1, ext(v.IReq1) * v.Req1);
    store(v.PReq1, ext(v.IReq1) * v.EReq1);
    nmeER5->Text = pattern(kVolts, v.ER5);
    nmeIR5->Text = pattern(kMilliamps, v.IR5);
    nmePR5->Text = pattern(kMilliwatts, v.PR5);
    nmeEReq1->Text = pattern(kVolts, v.EReq1);
    nmeIReq1->Text = pattern(kMilliamps, v.IReq1);
    nmePReq1->Text = pattern(kMilliwatts, v.PReq1);
    btnSeparate_Req1_from_R5->Enabled = false;
    btnExpand_Req1->Visible = true;
}

// R(eq1) splits into R3, the load and R8, which all carry its current. Bound
// to the button "Expand_Req1 (Show RL)".
void TForm2::btnExpand_Req2Click(TObject*) {
    show(
        {nmeR3, lblR3, nmeER3, nmeIR3, nmeRL, lblRL, nmeERL, nmeIRL, nmeR8, lblR8, nmeER8, nmeIR8});
    hide({nmeReq1, lblReq1, nmeEReq1, nmeIReq1});
    v.ER5 = v.EReq2;
    v.EReq1 = v.ER5;
    store(v.IR5, divide(v.ER5, v.R5));
    store(v.IReq1, divide(v.EReq1, v.Req1));
    v.IR3 = v.IReq1;
    store(v.ER3, ext(v.IR3) * v.R3);
    store(v.PR3, ext(v.IR3) * v.ER3);
    v.IRL = v.IReq1;
    store(v.ERL, ext(v.IRL) * v.RL);
    store(v.PRL, ext(v.IRL) * v.ERL);
    v.IR8 = v.IReq1;
    store(v.ER8, ext(v.IR8) * v.R8);
    store(v.PR8, ext(v.IR8) * v.ER8);
    nmeER3->Text = pattern(kVolts, v.ER3);
    nmeIR3->Text = pattern(kMilliamps, v.IR3);
    nmePR3->Text = pattern(kMilliwatts, v.PR3);
    nmeERL->Text = pattern(kVolts, v.ERL);
    nmeIRL->Text = pattern(kMilliamps, v.IRL);
    nmePRL->Text = pattern("###.###mw", v.PRL);
    nmeER8->Text = pattern(kVolts, v.ER8);
    nmeIR8->Text = pattern(kMilliamps, v.IR8);
    nmePR8->Text = pattern(kMilliwatts, v.PR8);
    btnExpand_Req1->Enabled = false;
    btnExpandALLtoRL->Visible = false;
}

// The whole back-substitution from the values as they stand; the last step's
// button stays checked.
void TForm2::btnExpandALLtoRLClick(TObject*) {
    runSteps({btnExpand_RT, btnSeparate_Req3_from_R4, btnExpand_Req3, btnSeparate_Req1_from_R5});
    btnExpand_Req1->Checked = true;
    btnClearALLComputations->Visible = true;
    btnExpandALLtoRL->Visible = false;
}

// ------------------------------------------------------------ power display

void TForm2::btnShow_Power_ValuesClick(TObject*) {
    show({nmePR1, nmePR2, nmePR3, nmePR4, nmePR5, nmePR6, nmePR7, nmePR8, nmePRT, nmeRT, lblPRT,
          lblRT, nmePRL});
}

void TForm2::btnTurnOFFPowerValuesClick(TObject*) {
    hide({nmePR1, nmePR2, nmePR3, nmePR4, nmePR5, nmePR6, nmePR7, nmePR8, nmePRT, nmeRT, lblPRT,
          lblRT, nmePRL, nmePRL2});
}
