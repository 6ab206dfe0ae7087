/*
 * Builds the main window from constant tables and sends clicks on its option buttons to TForm2's
 * handlers. The constructor makes the frame, the board and the control panel in turn; each step
 * hands its tables to the create functions, which make one control per row and store its pointer
 * in the TForm2 member the row names. The tab order and the working object come last, when those
 * members are set. catalogue() lends the same tables to other code. Captions are translated while
 * the controls are made, so the language has to be set before a TForm2 is constructed.
 */
#include "app/catalogue.h"

#include "app/accessibility.h"
#include "app/i18n.h"
#include "app/start_values.h"
#include "model/value_text.h"

// The window as designed: one row per control, places and sizes in pixels at
// 96 dpi. A row is checked against the design by reading it alone; one loop
// per kind of control creates the controls from the rows and fills the
// fields of TForm2.

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <vector>

using namespace vcl;
using namespace app;

namespace {

// Writes the first two values of a row from one word: F(nmeR1) becomes "nmeR1", &TForm2::nmeR1.
// The control's name and the member that receives its pointer cannot drift apart this way, and a
// word that is no member of TForm2, or a member of another control type, does not compile.
// EditRow, LabelRow and OptionRow must therefore all begin with name and then field.
#define F(name) #name, &TForm2::name

constexpr bool Shown = true;
// Short names that keep a row on one line. On the board, Tile3 goes to the source, the resistors
// and the equivalent resistances, Tile1 to the green and fuchsia boxes, Flat to the aqua ones.
constexpr TBevel Tile3 = TBevel::RaisedTile3, Tile1 = TBevel::LoweredTile1, Flat = TBevel::None;
// An empty colour, not a colour value: createOptionButtons skips SetColor for it and the button
// keeps the colour it was made with. Of the option rows only btnTransfer names a colour.
constexpr std::optional<TColor> Parent = std::nullopt;

// ---------------------------------------------------------------- frame

// "Thevinin's" in the title is the program's own spelling: keep it.
// clang-format off
const LabelRow kFrameLabels[] = {
    // name                                caption                                                                                               left top font  visible
    {F(lblLadder_Circuit_Computations), N_("   Ladder Circuit Computations, and Conversions to Thevinin's and Norton's Equivalent Circuits: (Ver %1)"), 8, 8, Title24, Shown},
    {F(lblDate), "ZORBEL - 12/26/2020", 1189, 8, Date16, Shown},
    {F(lblStep_by_Step), N_("(Step_by_Step_Process)"), 296, 480, Window, Shown},
};

// ---------------------------------------------------------------- board

// The ten value boxes (grey tiles), the voltage and current boxes (green), the
// source current, the power boxes (fuchsia), the equivalent resistances
// (olive tiles) and the Thevenin and Norton boxes beside the load (aqua).
const EditRow kBoardEdits[] = {
    // name            left top width height text colour bevel read-only visible tab-order
    {F(nmeSource), 39, 222, 65, 30, "", clGray, Tile3, true, true, 0},
    {F(nmeR1), 208, 89, 65, 30, "", clGray, Tile3, true, true, 1},
    {F(nmeR2), 568, 89, 65, 30, "", clGray, Tile3, true, true, 4},
    {F(nmeR3), 976, 84, 65, 30, "", clGray, Tile3, true, true, 56},
    {F(nmeR4), 384, 221, 65, 30, "", clGray, Tile3, true, true, 3},
    {F(nmeR5), 763, 220, 65, 30, "", clGray, Tile3, true, true, 6},
    {F(nmeR6), 208, 366, 65, 30, "", clGray, Tile3, true, true, 2},
    {F(nmeR7), 568, 366, 65, 30, "", clGray, Tile3, true, true, 5},
    {F(nmeR8), 976, 361, 65, 30, "", clGray, Tile3, true, true, 7},
    {F(nmeRL), 1207, 216, 65, 30, "", clGray, Tile3, true, true, 8},
    {F(nmeER1), 238, 60, 65, 23, "", clMoneyGreen, Tile1, true, false, 9},
    {F(nmeIR1), 238, 125, 65, 23, "", clMoneyGreen, Tile1, true, false, 10},
    {F(nmeER2), 607, 60, 65, 23, "", clMoneyGreen, Tile1, true, false, 14},
    {F(nmeIR2), 607, 125, 65, 23, "", clMoneyGreen, Tile1, true, false, 13},
    {F(nmeER3), 1006, 55, 65, 23, "", clMoneyGreen, Tile1, true, false, 60},
    {F(nmeIR3), 1006, 120, 65, 23, "", clMoneyGreen, Tile1, true, false, 15},
    {F(nmeER4), 406, 192, 65, 23, "", clMoneyGreen, Tile1, true, false, 12},
    {F(nmeIR4), 408, 257, 65, 23, "", clMoneyGreen, Tile1, true, false, 11},
    {F(nmeER5), 793, 194, 65, 23, "", clMoneyGreen, Tile1, true, false, 21},
    {F(nmeIR5), 793, 256, 65, 23, "", clMoneyGreen, Tile1, true, false, 20},
    {F(nmeER6), 238, 337, 65, 23, "", clMoneyGreen, Tile1, true, false, 17},
    {F(nmeIR6), 238, 402, 65, 23, "", clMoneyGreen, Tile1, true, false, 16},
    {F(nmeER7), 607, 337, 65, 23, "", clMoneyGreen, Tile1, true, false, 19},
    {F(nmeIR7), 607, 402, 65, 23, "", clMoneyGreen, Tile1, true, false, 18},
    {F(nmeER8), 1006, 332, 65, 23, "", clMoneyGreen, Tile1, true, false, 23},
    {F(nmeIR8), 1006, 395, 65, 23, "", clMoneyGreen, Tile1, true, false, 22},
    {F(nmeERL), 1246, 187, 65, 23, "", clMoneyGreen, Tile1, true, false, 25},
    {F(nmeIRL), 1242, 252, 65, 23, "", clMoneyGreen, Tile1, true, false, 24},
    {F(nmeEReq1), 1018, 187, 65, 23, "", clMoneyGreen, Tile1, true, false, 59},
    {F(nmeIReq1), 1018, 252, 65, 23, "", clMoneyGreen, Tile1, true, false, 58},
    {F(nmeEReq2), 857, 288, 65, 23, "", clMoneyGreen, Tile1, true, false, 63},
    {F(nmeIReq2), 857, 353, 65, 23, "", clMoneyGreen, Tile1, true, false, 62},
    {F(nmeEReq3), 618, 192, 65, 23, "", clMoneyGreen, Tile1, true, false, 69},
    {F(nmeIReq3), 618, 257, 65, 23, "", clMoneyGreen, Tile1, true, false, 68},
    {F(nmeEReq4), 477, 288, 65, 23, "", clMoneyGreen, Tile1, true, false, 66},
    {F(nmeIReq4), 477, 353, 65, 23, "", clMoneyGreen, Tile1, true, false, 65},
    {F(nmeSourceCurrent), 41, 264, 65, 23, "", clMoneyGreen, Tile1, true, false, 26},
    {F(Edit1), 41, 300, 65, 23, "", clMoneyGreen, Tile1, true, false, 27},
    {F(nmePR1), 284, 89, 65, 23, "", clFuchsia, Tile1, true, false, 101},
    {F(nmePR2), 645, 89, 65, 23, "", clFuchsia, Tile1, true, false, 102},
    {F(nmePR3), 1055, 84, 65, 23, "", clFuchsia, Tile1, true, false, 103},
    {F(nmePR4), 455, 224, 65, 23, "", clFuchsia, Tile1, true, false, 104},
    {F(nmePR5), 840, 221, 65, 23, "", clFuchsia, Tile1, true, false, 106},
    {F(nmePR6), 284, 366, 65, 23, "", clFuchsia, Tile1, true, false, 109},
    {F(nmePR7), 639, 367, 65, 23, "", clFuchsia, Tile1, true, false, 110},
    {F(nmePR8), 1055, 361, 65, 23, "", clFuchsia, Tile1, true, false, 108},
    {F(nmePRL), 1285, 216, 65, 23, "", clFuchsia, Tile1, true, false, 107},
    {F(nmePReq1), 1070, 216, 65, 23, "", clFuchsia, Tile1, true, false, 115},
    {F(nmePReq2), 905, 317, 65, 23, "", clFuchsia, Tile1, true, false, 114},
    {F(nmePReq3), 650, 221, 65, 23, "", clFuchsia, Tile1, true, false, 105},
    {F(nmePReq4), 519, 317, 65, 23, "", clFuchsia, Tile1, true, false, 111},
    {F(nmePRT), 285, 220, 65, 23, "", clFuchsia, Tile1, true, false, 113},
    {F(nmeReq1), 976, 216, 84, 30, "", clOlive, Tile3, false, false, 57},
    {F(nmeReq2), 815, 317, 75, 30, "", clOlive, Tile3, false, false, 61},
    {F(nmeReq3), 568, 221, 73, 30, "", clOlive, Tile3, false, false, 67},
    {F(nmeReq4), 435, 317, 70, 30, "", clOlive, Tile3, false, false, 64},
    {F(nmeRT), 208, 220, 71, 30, "", clOlive, Tile3, false, false, 71},
    {F(nmeEOC), 1139, 216, 62, 23, "", clAqua, Flat, false, false, 79},
    {F(nmeR_Thev), 1138, 260, 62, 23, "", clAqua, Flat, false, false, 81},
    {F(nmeISC), 1139, 310, 61, 23, "", clAqua, Flat, false, false, 94},
};

// Name labels, the equivalents' labels, and unit labels no action shows.
const LabelRow kBoardLabels[] = {
    // name            caption left top font visible
    {F(lblSource), N_("Source:"), 49, 201, Window, true},
    {F(Label11), N_("Volts"), 110, 224, Window, true},
    {F(lblR1), "R1", 216, 70, Window, true},
    {F(lblR2), "R2", 576, 70, Window, true},
    {F(lblR3), "R3", 984, 65, Window, true},
    {F(lblR4), "R4", 384, 200, Window, true},
    {F(lblR5), "R5", 771, 199, Window, true},
    {F(lblR6), "R6", 216, 350, Window, true},
    {F(lblR7), "R7", 576, 353, Window, true},
    {F(lblR8), "R8", 984, 342, Window, true},
    {F(lblRL), "RL", 1217, 195, Window, true},
    {F(lblPRT), N_("Power"), 296, 205, Window, false},
    {F(lblReq1), "R(eq1)", 976, 200, Window, false},
    {F(lblReq2), "R(eq2)", 815, 296, Window, false},
    {F(lblReq3), "R(eq3)", 576, 202, Window, false},
    {F(lblReq4), "R(eq4)", 435, 296, Window, false},
    {F(lblRT), "RT", 224, 205, Window, false},
    {F(lblEOC), "EOC", 1158, 202, Window, false},
    {F(lblR_Thev), "R_Thev", 1151, 245, Window, false},
    {F(lblISC), "ISC", 1158, 295, Window, false},
    {F(lblSourceCurrent), "ma", 112, 267, Window, false},
    {F(lblSourceResistance), N_("Ohms"), 112, 299, Window, false},
    {F(nmeR1_V), N_("Volts"), 309, 58, Window, false},
    {F(lblR1_ma), "ma", 309, 125, Window, false},
    {F(Label14), N_("Volts"), 678, 63, Window, false},
    {F(lblR2_ma), "ma", 678, 126, Window, false},
    {F(lblR3_V), N_("Volts"), 1077, 58, Window, false},
    {F(lblR3_ma), "ma", 1077, 121, Window, false},
    {F(lblR4_V), N_("Volts"), 477, 193, Window, false},
    {F(lblR4_ma), "ma", 479, 260, Window, false},
    {F(Label20), N_("Volts"), 864, 199, Window, false},
    {F(Label19), "ma", 864, 257, Window, false},
    {F(lblR6_V), N_("Volts"), 309, 337, Window, false},
    {F(lblR6_ma), "ma", 309, 400, Window, false},
    {F(Label22), N_("Volts"), 678, 340, Window, false},
    {F(Label21), "ma", 678, 403, Window, false},
    {F(lblR8_V), N_("Volts"), 1077, 335, Window, false},
    {F(lblR8_ma), "ma", 1077, 396, Window, false},
    {F(Label2), N_("Volts"), 1311, 185, Window, false},
    {F(Label5), "ma", 1313, 252, Window, false},
    {F(lblRL_V), N_("Volts"), 1438, 175, Window, false},
    {F(lblRL_ma), "ma", 1438, 223, Window, false},
    {F(Label29), N_("Volts"), 1089, 190, Window, false},
    {F(Label28), "ma", 1089, 255, Window, false},
    {F(Label32), N_("Volts"), 928, 290, Window, false},
    {F(Label31), "ma", 928, 356, Window, false},
    {F(Label10), N_("Volts"), 689, 193, Window, false},
    {F(Label7), "ma", 689, 258, Window, false},
    {F(Label35), N_("Volts"), 548, 294, Window, false},
    {F(Label34), "ma", 548, 357, Window, false},
};

// ---------------------------------------------------------------- control panel

// The input column, the comment boxes and the equivalent-circuit panel.
const EditRow kPanelEdits[] = {
    {F(sVolts), 56, 439, 50, 23, "18.0", clSilver, Flat, true, true, 28},
    {F(sR1), 56, 468, 50, 23, "12.0", clSilver, Flat, true, true, 29},
    {F(sR2), 56, 499, 50, 23, "9.1", clSilver, Flat, true, true, 30},
    {F(sR3), 56, 530, 50, 23, "5.1", clSilver, Flat, true, true, 31},
    {F(sR4), 56, 561, 50, 23, "22", clSilver, Flat, true, true, 32},
    {F(sR5), 56, 592, 50, 23, "6.8", clSilver, Flat, true, true, 34},
    {F(sR6), 56, 623, 50, 23, "18.0", clSilver, Flat, true, true, 35},
    {F(sR7), 56, 654, 50, 23, "8.2", clSilver, Flat, true, true, 36},
    {F(sR8), 56, 685, 50, 23, "4.7", clSilver, Flat, true, true, 37},
    {F(sRL), 56, 714, 50, 23, "3.9", clSilver, Flat, true, true, 33},
    {F(nmeBuffer1), 656, 688, 265, 23, N_("Buffer-1"), clWindow, Flat, false, false, 88},
    {F(nmeBuffer2), 656, 717, 265, 23, N_("Buffer-2"), clWindow, Flat, false, false, 93},
    {F(nmeEOC2), 995, 587, 62, 23, "", clAqua, Flat, true, false, 85},
    {F(nmeR_Thev2), 1089, 587, 62, 23, "", clAqua, Flat, true, false, 86},
    {F(nmeISC2), 995, 662, 65, 23, "", clAqua, Flat, true, false, 98},
    {F(nmeR_Nort), 1090, 663, 62, 23, "", clAqua, Flat, true, false, 96},
    {F(nmeRT2), 1058, 727, 62, 23, "", clWindow, Flat, true, false, 92},
    {F(nmeRL2), 1208, 619, 65, 30, "", clGray, Tile3, true, false, 82},
    {F(nmeERL2), 1247, 590, 65, 23, "", clMoneyGreen, Tile1, true, false, 84},
    {F(nmeIRL2), 1247, 655, 65, 23, "", clMoneyGreen, Tile1, true, false, 83},
    {F(nmePRL2), 1285, 620, 65, 23, "", clFuchsia, Tile1, true, false, 112},
};

// The first ten rows caption the input boxes and are visible from the start; the other ten belong
// to the equivalent-circuit panel and start hidden. Nothing ties a label to its box but the
// numbers: sVolts ends at 56 + 50 = 106 and its label starts at 112, with a top of 442 beside the
// box's 439. Moving a box means moving its label row as well.
const LabelRow kPanelLabels[] = {
    {F(Label25), N_("Source Voltage"), 112, 442, Window, true},
    {F(Label12), N_("R1 in K_Ohms"), 112, 471, Window, true},
    {F(Label13), N_("R2 in K_Ohms"), 112, 499, Window, true},
    {F(Label15), N_("R3 in K_Ohms"), 112, 533, Window, true},
    {F(Label26), N_("R4 in K_Ohms"), 112, 566, Window, true},
    {F(Label17), N_("R5 in K_Ohms"), 112, 597, Window, true},
    {F(Label18), N_("R6 in K_Ohms"), 112, 629, Window, true},
    {F(Label23), N_("R7 in K_Ohms"), 112, 660, Window, true},
    {F(Label24), N_("R8 in K_Ohms"), 112, 688, Window, true},
    {F(Label1), N_("RL in K_Ohms"), 112, 717, Window, true},
    {F(lblEOC2), "EOC", 1005, 568, Window, false},
    {F(lblRThev2), "R_Thev", 1101, 569, Window, false},
    {F(lblSeries), N_("Series"), 1101, 613, Window, false},
    {F(lblISC2), "ISC", 1011, 641, Window, false},
    {F(lblRNort), "R_Nort", 1102, 645, Window, false},
    {F(lblParallel), N_("Parallel"), 1102, 690, Window, false},
    {F(lblRT2), N_("RT_(either)"), 1059, 712, Window, false},
    {F(lblRL2), "RL", 1224, 600, Window, false},
    {F(lblERL2), N_("Volts"), 1318, 591, Window, false},
    {F(lblIRL2), "ma", 1318, 656, Window, false},
};

// Selectors beside the input boxes, the action buttons, and the two unnamed
// comment buttons.
const OptionRow kOptionButtons[] = {
    // name            caption left top width height font colour visible tab-order handler
    {F(btnSource), "btnSource", 33, 441, 17, 17, Window, Parent, true, 38, &TForm2::btnSourceClick},
    {F(btnR1), "RadioButton1", 33, 470, 17, 17, Window, Parent, true, 40, &TForm2::btnR1Click},
    {F(btnR2), "RadioButton1", 33, 499, 17, 17, Window, Parent, true, 39, &TForm2::btnR2Click},
    {F(btnR3), "RadioButton1", 33, 530, 17, 17, Window, Parent, true, 41, &TForm2::btnR3Click},
    {F(btnR4), "RadioButton1", 33, 561, 17, 17, Window, Parent, true, 42, &TForm2::btnR4Click},
    {F(btnR5), "RadioButton1", 33, 594, 17, 17, Window, Parent, true, 43, &TForm2::btnR5Click},
    {F(btnR6), "RadioButton1", 33, 623, 17, 17, Window, Parent, true, 44, &TForm2::btnR6Click},
    {F(btnR7), "RadioButton1", 33, 656, 17, 17, Window, Parent, true, 45, &TForm2::btnR7Click},
    {F(btnR8), "RadioButton1", 33, 687, 17, 17, Window, Parent, true, 46, &TForm2::btnR8Click},
    {F(btnRL), "RadioButton1", 33, 716, 17, 17, Window, Parent, true, 47, &TForm2::btnRLClick},
    {F(btnRestore_Originals), N_("Restore_Originals"), 33, 410, 161, 17, BoldItalic16, Parent, true, 120, &TForm2::btnRestore_OriginalsClick},
    {F(btnTransfer), N_("Transfer Source Values"), 274, 457, 174, 17, Bold16, clLime, true, 48, &TForm2::btnTransferClick},
    {F(btnCompute_Req1), N_("Compute R(eq1)"), 276, 520, 113, 17, Window, Parent, false, 49, &TForm2::btnCompute_Req1Click},
    {F(btnCompute_Req2), N_("Compute R(eq2)"), 276, 552, 113, 17, Window, Parent, false, 50, &TForm2::btnCompute_Req2Click},
    {F(btnCompute_Req3), N_("Compute R(eq3)"), 277, 583, 113, 17, Window, Parent, false, 51, &TForm2::btnCompute_Req3Click},
    {F(btnCompute_Req4), N_("Compute R(eq4)"), 277, 614, 113, 17, Window, Parent, false, 53, &TForm2::btnCompute_Req4Click},
    {F(btnCompute_RT), N_("Compute RT"), 276, 647, 113, 17, Window, Parent, false, 70, &TForm2::btnCompute_RTClick},
    {F(btnComputeALLtoRT), N_("Compute ALL to RT"), 277, 717, 153, 17, Window, Parent, true, 89, &TForm2::btnComputeALLtoRTClick},
    {F(btnComputeALL), N_("Compute ALL Values"), 475, 457, 173, 17, Bold16, Parent, true, 78, &TForm2::btnComputeALLClick},
    {F(btnClearALLComputations), N_("Clear ALL Computations"), 475, 480, 216, 17, Bold16, Parent, false, 80, &TForm2::btnClearALLComputationsClick},
    {F(btnExpand_RT), N_("Expand_RT (Show Req4)"), 472, 519, 162, 17, Window, Parent, false, 73, &TForm2::btnExpand_RTClick},
    {F(btnSeparate_Req3_from_R4), N_("Separate Req3 from R4"), 489, 544, 153, 17, Window, Parent, false, 74, &TForm2::btnSeparate_Req3_from_R4Click},
    {F(btnExpand_Req3), N_("Expand_Req3 (Show Req2)"), 472, 567, 162, 17, Window, Parent, false, 72, &TForm2::btnExpand_Req3Click},
    {F(btnSeparate_Req1_from_R5), N_("Separate Req1 from R5"), 489, 590, 153, 17, Window, Parent, false, 75, &TForm2::btnSeparate_Req1_from_R5Click},
    {F(btnExpand_Req1), N_("Expand_Req1 (Show RL)"), 472, 613, 170, 17, Window, Parent, false, 90, &TForm2::btnExpand_Req2Click},
    {F(btnExpandALLtoRL), N_("Expand ALL to RL"), 472, 717, 113, 17, Window, Parent, true, 100, &TForm2::btnExpandALLtoRLClick},
    {F(btnTurnONReqs), N_("Turn ON Req's"), 715, 502, 113, 17, Window, Parent, true, 76, &TForm2::btnTurnONReqsClick},
    {F(btnTurnOFFReqs), N_("Turn OFF Req's"), 715, 525, 113, 17, Window, Parent, true, 77, &TForm2::btnTurnOFFReqsClick},
    {F(btnShow_Power_Values), N_("Show_Power_Values"), 715, 583, 165, 17, BoldItalic16, Parent, true, 116, &TForm2::btnShow_Power_ValuesClick},
    {F(btnTurnOFFPowerValues), N_("Turn_OFF_Power_Values"), 715, 606, 207, 17, BoldItalic16, Parent, true, 117, &TForm2::btnTurnOFFPowerValuesClick},
    {F(btnCompute_EOC), N_("Compute and show EOC"), 1004, 448, 153, 17, Bold13, Parent, true, 52, &TForm2::btnCompute_EOCClick},
    {F(btnCompute_R_Thev), N_("Compute R(Thev)"), 1004, 485, 147, 17, Bold13, Parent, false, 54, &TForm2::btnCompute_R_ThevClick},
    {F(btnComputeRL_Values), N_("Compute_RL_Thev_Values"), 1004, 520, 174, 17, Bold13, Parent, false, 87, &TForm2::btnComputeRL_ValuesClick},
    {F(btnShow_ISC), N_("Compute and Show_ISC"), 1203, 448, 158, 17, Window, Parent, true, 95, &TForm2::btnShow_ISCClick},
    {F(btnCompute_R_Nort), N_("Compute R(Nort)"), 1203, 485, 113, 17, Window, Parent, false, 99, &TForm2::btnCompute_R_NortClick},
    {F(btnCompute_Nort_RL_Values), N_("Compute_RL_Nort_Values"), 1203, 520, 170, 17, Window, Parent, false, 97, &TForm2::btnCompute_Nort_RL_ValuesClick},
    {F(btnBuffer1), "", 630, 688, 17, 17, Window, Parent, false, 118, nullptr},
    {F(btnBuffer2), "", 630, 717, 20, 17, Window, Parent, false, 119, nullptr},
};

// clang-format on

#undef F

} // namespace

// Null from program start. The constructor's own code does not set it, so making a TForm2 is not
// enough to make this pointer usable.
TForm2* Form2 = nullptr;

// The tables are put together on the first call and shared by later ones. The spans copy no rows:
// they point at the constant arrays above, which live as long as the program, so a caller may keep
// the reference or a span from it.
const app::Catalogue& app::catalogue() {
    // Filled by position, in the order of Catalogue's fields. Three of the spans hold LabelRow and
    // two hold EditRow, so swapping two of the same kind would compile and quietly hand out the
    // wrong table.
    static const Catalogue tables{kFrameLabels, kBoardEdits,  kBoardLabels,
                                  kPanelEdits,  kPanelLabels, kOptionButtons};
    return tables;
}

// Each case names only what differs from a default TFont, and the fields left out keep their
// defaults. Title24 is thus the window's own typeface and weight at 24 pixels, and only Tahoma16
// changes the typeface.
TFont app::fontFor(FontId id) {
    // There is no default label, so a compiler that warns about unhandled enumerators will point
    // here when FontId grows. Without a case of its own a new font would fall through to the
    // window's.
    switch (id) {
    case Title24:
        return {.Height = -24};
    case Date16:
    case Bold16:
        return {.Height = -16};
    case BoldItalic16:
        return {.Height = -16, .Italic = true};
    case Tahoma16:
        return {.Name = "Tahoma", .Height = -16};
    // Both give the same font but are not treated alike: the create functions skip SetFont for
    // Window, while a Bold13 button is given this font explicitly and does not depend on what the
    // window has.
    case Window:
    case Bold13:
        break;
    }
    return {}; // "Times New Roman", 13 pixels, bold: the window's own
}

// Looks at the first character only. "18.0" and "22" are numbers, "Buffer-1" is a caption, and ""
// is no number because its first character is the terminating zero. A design value written as ".5"
// or "-5" would count as a caption and go to translation. The cast is needed because isdigit is
// undefined for a negative char, which a byte of UTF-8 text can be.
bool app::isDesignNumber(const char* text) {
    return std::isdigit(static_cast<unsigned char>(*text)) != 0;
}

// Replaces each "." by the separator and copies everything else: "9.1" with "," gives "9,1", and
// "22" comes back unchanged. The separator is a string, so it may take more than one byte. No
// digits are grouped or rounded.
std::string app::designNumber(const char* text, const std::string& separator) {
    std::string out;
    for (const char* c = text; *c != 0; ++c) {
        out += *c == '.' ? separator : std::string(1, *c);
    }
    return out;
}

namespace {

// The name and description a screen reader announces; buttons pass their
// caption, which most of them are announced by.
void describe(TControl* control, const std::string& caption = {}) {
    // Both texts are looked up by the control's name, so this works only after the control has
    // been added under its row's name. Edit boxes come here without a caption; labels do not come
    // here at all, since their own text is announced.
    control->Describe(app::accessibleName(control->Name(), caption),
                      app::accessibleDescription(control->Name()));
}

// Makes the boxes in row order and sets each one's member last, after its text, look and
// description are in place. Rows are trusted as they stand: a name used twice would make two
// boxes, and the member would point at the second.
void createEdits(TForm2* form, std::span<const EditRow> rows) {
    for (const EditRow& row : rows) {
        TEdit* edit = form->add<TEdit>(row.name, row.bevel);
        edit->SetBounds(row.left, row.top, row.width, row.height);
        // The row's text chooses one of three cases. "18.0" starts with a digit and is rewritten
        // for the user's regional format without being offered for translation. "Buffer-1" is a
        // caption and is translated. "" sets nothing, which is how the result boxes start.
        if (isDesignNumber(row.text)) {
            // The separator is asked for while the box is made. If it changes later, the text
            // already placed here is not rewritten.
            edit->Text = designNumber(row.text, model::decimalSeparator());
        } else if (*row.text != 0) {
            edit->Text = i18n::tr(row.text);
        }
        edit->Color = row.color;
        edit->ReadOnly = row.readOnly;
        // Boxes that start hidden are made all the same, so their members are valid pointers from
        // the start and showing one later takes no more than setting Visible.
        edit->Visible = row.visible;
        describe(edit);
        // Writes through the pointer to member: for the row of nmeR1 this is form->nmeR1 = edit.
        // Code that uses such a member must not run before its table has been gone through.
        form->*row.field = edit;
    }
}

// The version the window's own heading names, "(Ver 1.8)": the window's
// design, which stays as it is from release to release (LADDER_VERSION,
// the release's, is in --version, the about line and the packages).
constexpr const char* kWindowVersion = "1.8";

// Serves the frame, board and panel tables alike. Every caption passes through translation, also
// those not marked with N_, such as "R1" and "ma".
void createLabels(TForm2* form, std::span<const LabelRow> rows) {
    for (const LabelRow& row : rows) {
        // The version is passed along for every row, but only the window's heading contains %1,
        // which it fills to read "Ver 1.8".
        TLabel* label = form->add<TLabel>(row.name, i18n::tr(row.caption, {kWindowVersion}));
        // A row marked Window keeps the window's font, so the form must have its font before the
        // first label is made; createFrame sees to that.
        if (row.font != Window) {
            label->SetFont(fontFor(row.font));
        }
        label->SetPosition(row.left, row.top);
        label->Visible = row.visible;
        form->*row.field = label;
    }
}

// Makes the selectors, the action buttons and the two comment buttons, and connects each row's
// handler. The tab-order column is not used here; it stays in the table for the step that follows
// once all controls exist.
void createOptionButtons(TForm2* form, std::span<const OptionRow> rows) {
    for (const OptionRow& row : rows) {
        // Translated once and used twice, on the button and for the screen reader, so the two
        // cannot differ.
        const std::string caption = i18n::tr(row.caption);
        TRadioButton* button = form->add<TRadioButton>(row.name, caption);
        button->SetBounds(row.left, row.top, row.width, row.height);
        if (row.font != Window) {
            button->SetFont(fontFor(row.font));
        }
        // Tests whether the row has a colour at all, not which one it is; any TColor value in a
        // row would be applied, black included.
        if (row.color) {
            button->SetColor(*row.color);
        }
        button->Visible = row.visible;
        describe(button, caption);
        // The rows of btnBuffer1 and btnBuffer2 hold nullptr. They get no OnClick here, because
        // calling through a null member pointer is undefined.
        if (row.onClick != nullptr) {
            // Form, button and handler are captured by value because the closure outlives this
            // pass of the loop: a reference to the local button would be dangling by the time of
            // the first click.
            button->OnClick = [form, button, handler = row.onClick](TObject* sender) {
                // The calls are nested: practice receives the whole step as a function, and
                // working and the handler run only when practice calls it. Swapping the two would
                // let working begin before practice has had its say. The inner functions capture
                // by reference, so they are valid only during this click; run has to call them
                // before it returns and must not keep them.
                form->practice.run(*form, button, [&] {
                    // The parentheses around form->*handler are required, since a call binds
                    // tighter than ->*. The handler gets the sender of the click, just as if it
                    // were connected directly.
                    form->working.run(*form, button, [&] { (form->*handler)(sender); });
                });
            };
        }
        form->*row.field = button;
    }
}

} // namespace

// The order matters. The frame sets the font that later controls rely on, the tab order needs the
// controls to exist, and watching starts last, so that working is handed a form whose members are
// filled.
TForm2::TForm2(bool detached) : TForm(detached) {
    createFrame();
    createBoard();
    createControlPanel();
    applyTabOrder();
    working.watch(*this);
}

void TForm2::createFrame() {
    // The title depends on whether the program starts with an exercise, so the start values must
    // be settled before the form is constructed. readCommandLine does that through setStartValues.
    SetCaption(app::windowTitle(app::startsAsExercise()));
    SetClientSize(1400, 800);
    SetColor(clSkyBlue);
    // A default TFont is the same font that fontFor(Window) returns. It is set ahead of
    // createLabels for the rows that set none.
    SetFont(TFont{});
    createLabels(this, kFrameLabels);

    StatusBar1 = add<TStatusBar>("StatusBar1");
    // 781 + 19 = 800: the bar ends at the lower edge of the client area set above, so these
    // numbers change together.
    StatusBar1->SetBounds(0, 781, 1400, 19);

    // The tables have row types for edits, labels and radio buttons only, so this button is made
    // by hand and its member is set directly.
    nmeEXIT = add<TButton>("nmeEXIT", i18n::tr(N_("EXIT")));
    nmeEXIT->SetBounds(1278, 724, 75, 25);
    nmeEXIT->SetFont(fontFor(Tahoma16));
    // Calls the handler directly, as the check box of the control panel does: neither passes
    // through practice or working, which wrap the option buttons only.
    nmeEXIT->OnClick = [this](TObject* sender) { nmeEXITClick(sender); };
}

// Runs after createFrame, because the board's labels are all marked Window and take the font set
// there.
void TForm2::createBoard() {
    createEdits(this, kBoardEdits);
    createLabels(this, kBoardLabels);
}

// Makes the inputs, their captions and the buttons from the tables, then the check box, which has
// no row. A button can be clicked only after construction, so its handler may use boxes of any
// table.
void TForm2::createControlPanel() {
    createEdits(this, kPanelEdits);
    createLabels(this, kPanelLabels);
    createOptionButtons(this, kOptionButtons);

    // Placed at 665, just above the two comment boxes at 688 and 717. Those boxes and their
    // buttons start hidden, while nothing here hides the check box.
    ckEnable_Comments = add<TCheckBox>("ckEnable_Comments", i18n::tr(N_("Enable Comments")));
    ckEnable_Comments->SetBounds(656, 665, 131, 17);
    ckEnable_Comments->OnClick = [this](TObject* sender) { ckEnable_CommentsClick(sender); };
}
