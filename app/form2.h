#pragma once

// The one window of the program: the ladder drawn as boxes on the upper
// board, the input column, the action buttons and the equivalent-circuit panel
// below. Every control is a field named as the control; every action is a
// method named after its control's click, taking the sender. The controls are
// created from the tables in catalogue.cpp, the actions live in actions/.
//
// The names are the design's own, kept so that each control is found by the
// name its design gives it. By family:
//   nme...          boxes of the drawing and of the equivalent-circuit panel:
//                   nmeR1 a value, nmeER1 / nmeIR1 / nmePR1 its voltage,
//                   current and power, nmeReq1..nmeReq4 and nmeRT equivalents,
//                   a trailing 2 the panel's (nmeRL2, nmeERL2, nmeRT2), and
//                   nmeBuffer1/2 the comment boxes; two exceptions: nmeEXIT is
//                   the push button, nmeR1_V a label
//   s...            the input column: sVolts, sR1..sR8, sRL
//   btn...          option buttons: the selectors beside the input boxes
//                   (btnSource, btnR1, ...) and every action
//   ck...           the check box
//   lbl..., Label.. labels (Label11 and the like keep the design's numbers)
//   Edit1, StatusBar1  generic names of the design

#include "app/practice.h"
#include "app/working.h"
#include "application.h"
#include "model/circuit_values.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class TForm2 : public vcl::TForm {
public:
    using TButton = vcl::TButton;
    using TCheckBox = vcl::TCheckBox;
    using TEdit = vcl::TEdit;
    using TLabel = vcl::TLabel;
    using TObject = vcl::TObject;
    using TRadioButton = vcl::TRadioButton;
    using TStatusBar = vcl::TStatusBar;

    // Detached: a window never shown, with no native widgets (the worksheet
    // takes the lesson's steps in one).
    explicit TForm2(bool detached = false);

    // The circuit this window analyses: every number it shows is written from
    // these values.
    model::CircuitValues circuit;

    // How each result the window has shown since the last transfer came
    // about: every action button's click runs through it.
    app::Working working;

    // Practice: the steps' results asked of the student before they show.
    app::Practice practice;

    // Frame
    TStatusBar* StatusBar1;
    TButton* nmeEXIT;
    TCheckBox* ckEnable_Comments;

    // Edit boxes: the drawing's value, voltage, current, power and equivalent
    // boxes, the input column, the comment boxes and the equivalent-circuit panel.
    TEdit *nmeSource, *nmeR1, *nmeR2, *nmeR3, *nmeR4, *nmeR5;
    TEdit *nmeR6, *nmeR7, *nmeR8, *nmeRL, *nmeER1, *nmeIR1;
    TEdit *nmeER2, *nmeIR2, *nmeER3, *nmeIR3, *nmeER4, *nmeIR4;
    TEdit *nmeER5, *nmeIR5, *nmeER6, *nmeIR6, *nmeER7, *nmeIR7;
    TEdit *nmeER8, *nmeIR8, *nmeERL, *nmeIRL, *nmeEReq1, *nmeIReq1;
    TEdit *nmeEReq2, *nmeIReq2, *nmeEReq3, *nmeIReq3, *nmeEReq4, *nmeIReq4;
    TEdit *nmeSourceCurrent, *Edit1, *nmePR1, *nmePR2, *nmePR3, *nmePR4;
    TEdit *nmePR5, *nmePR6, *nmePR7, *nmePR8, *nmePRL, *nmePReq1;
    TEdit *nmePReq2, *nmePReq3, *nmePReq4, *nmePRT, *nmeReq1, *nmeReq2;
    TEdit *nmeReq3, *nmeReq4, *nmeRT, *nmeEOC, *nmeR_Thev, *nmeISC;
    TEdit *sVolts, *sR1, *sR2, *sR3, *sR4, *sR5;
    TEdit *sR6, *sR7, *sR8, *sRL, *nmeBuffer1, *nmeBuffer2;
    TEdit *nmeEOC2, *nmeR_Thev2, *nmeISC2, *nmeR_Nort, *nmeRT2, *nmeRL2;
    TEdit *nmeERL2, *nmeIRL2, *nmePRL2;

    // Labels
    TLabel *lblLadder_Circuit_Computations, *lblDate, *lblStep_by_Step;
    TLabel *lblSource, *Label11, *lblR1;
    TLabel *lblR2, *lblR3, *lblR4, *lblR5, *lblR6, *lblR7;
    TLabel *lblR8, *lblRL, *lblPRT, *lblReq1, *lblReq2, *lblReq3;
    TLabel *lblReq4, *lblRT, *lblEOC, *lblR_Thev, *lblISC, *lblSourceCurrent;
    TLabel *lblSourceResistance, *nmeR1_V, *lblR1_ma, *Label14, *lblR2_ma, *lblR3_V;
    TLabel *lblR3_ma, *lblR4_V, *lblR4_ma, *Label20, *Label19, *lblR6_V;
    TLabel *lblR6_ma, *Label22, *Label21, *lblR8_V, *lblR8_ma, *Label2;
    TLabel *Label5, *lblRL_V, *lblRL_ma, *Label29, *Label28, *Label32;
    TLabel *Label31, *Label10, *Label7, *Label35, *Label34, *Label25;
    TLabel *Label12, *Label13, *Label15, *Label26, *Label17, *Label18;
    TLabel *Label23, *Label24, *Label1, *lblEOC2, *lblRThev2, *lblSeries;
    TLabel *lblISC2, *lblRNort, *lblParallel, *lblRT2, *lblRL2, *lblERL2;
    TLabel* lblIRL2;

    // Option buttons: selectors, actions, and the two unnamed comment buttons
    TRadioButton *btnSource, *btnR1, *btnR2, *btnR3, *btnR4, *btnR5;
    TRadioButton *btnR6, *btnR7, *btnR8, *btnRL, *btnRestore_Originals, *btnTransfer;
    TRadioButton *btnCompute_Req1, *btnCompute_Req2, *btnCompute_Req3, *btnCompute_Req4,
        *btnCompute_RT, *btnComputeALLtoRT;
    TRadioButton *btnComputeALL, *btnClearALLComputations, *btnExpand_RT, *btnSeparate_Req3_from_R4,
        *btnExpand_Req3, *btnSeparate_Req1_from_R5;
    TRadioButton *btnExpand_Req1, *btnExpandALLtoRL, *btnTurnONReqs, *btnTurnOFFReqs,
        *btnShow_Power_Values, *btnTurnOFFPowerValues;
    TRadioButton *btnCompute_EOC, *btnCompute_R_Thev, *btnComputeRL_Values, *btnShow_ISC,
        *btnCompute_R_Nort, *btnCompute_Nort_RL_Values;
    TRadioButton *btnBuffer1, *btnBuffer2;

    void nmeEXITClick(TObject* Sender);
    void ckEnable_CommentsClick(TObject* Sender);
    void btnClearALLComputationsClick(TObject* Sender);
    void btnComputeALLClick(TObject* Sender);
    void btnComputeALLtoRTClick(TObject* Sender);
    void btnComputeRL_ValuesClick(TObject* Sender);
    void btnCompute_EOCClick(TObject* Sender);
    void btnCompute_Nort_RL_ValuesClick(TObject* Sender);
    void btnCompute_RTClick(TObject* Sender);
    void btnCompute_R_NortClick(TObject* Sender);
    void btnCompute_R_ThevClick(TObject* Sender);
    void btnCompute_Req1Click(TObject* Sender);
    void btnCompute_Req2Click(TObject* Sender);
    void btnCompute_Req3Click(TObject* Sender);
    void btnCompute_Req4Click(TObject* Sender);
    void btnExpandALLtoRLClick(TObject* Sender);
    void btnExpand_RTClick(TObject* Sender);
    void btnExpand_Req2Click(TObject* Sender);
    void btnExpand_Req3Click(TObject* Sender);
    void btnR1Click(TObject* Sender);
    void btnR2Click(TObject* Sender);
    void btnR3Click(TObject* Sender);
    void btnR4Click(TObject* Sender);
    void btnR5Click(TObject* Sender);
    void btnR6Click(TObject* Sender);
    void btnR7Click(TObject* Sender);
    void btnR8Click(TObject* Sender);
    void btnRLClick(TObject* Sender);
    void btnRestore_OriginalsClick(TObject* Sender);
    void btnSeparate_Req1_from_R5Click(TObject* Sender);
    void btnSeparate_Req3_from_R4Click(TObject* Sender);
    void btnShow_ISCClick(TObject* Sender);
    void btnShow_Power_ValuesClick(TObject* Sender);
    void btnSourceClick(TObject* Sender);
    void btnTransferClick(TObject* Sender);
    void btnTurnOFFPowerValuesClick(TObject* Sender);
    void btnTurnOFFReqsClick(TObject* Sender);
    void btnTurnONReqsClick(TObject* Sender);

    // Groups of controls that several actions show, hide or run, each named
    // once (groups.cpp).
    using Controls = std::vector<vcl::TControl*>;
    using Steps = std::vector<TRadioButton*>;
    // R(eq1) to R(eq4) and RT, with the equivalents' voltage and current boxes.
    Controls equivalentResistances() const;
    // What Show_Power_Values shows: every power box but the panel's load power,
    // which the panel's own steps show, and RT with the total power.
    Controls powerValues() const;
    // What turning the power display off hides: the same and the panel's load power.
    Controls powerValuesAndPanelLoad() const;
    // The Norton source of the panel: ISC, R_Nort and the parallel sign.
    Controls nortonSource() const;
    // The reduction steps, Compute R(eq1) to Compute RT.
    Steps reductionSteps() const;
    // Transfer Source Values and then the reduction steps.
    Steps transferToRT() const;
    // The expansion steps, Expand_RT to Expand_Req1.
    Steps expansionSteps() const;

    // The decimal separator changed from `previous`: input boxes that still
    // show their design-time numbers ("18.0") or their start values show
    // them with the new one.
    void decimalSeparatorChanged(const std::string& previous);

    // The input boxes show this run's start values (app/start_values.h) in
    // place of the factory ones; with `previous`, only those still showing
    // them written with that separator.
    void showStartValues(const std::string& previous = {});

    // The values of the last transfer (before one, this run's originals), in
    // the input column's order: what a link to these values holds.
    std::array<double, 10> transferredValues() const;

private:
    // Shapes that several actions share.
    void selectForChange(TEdit* input, const char* prompt);
    void reduceStep(void (*equation)(model::CircuitValues&), const double& result, TEdit* box,
                    TLabel* label, const Controls& replaced, TRadioButton* next, TRadioButton* own);

    // The values the drawing was last given (none yet: the originals').
    std::optional<std::array<double, 10>> transferred_;

    // The separator the load box of the panel was written with (empty: the
    // current one), so that reading it back survives a change of settings.
    std::string nmeRL2Separator_;

    // What the status bar says of the input box at fault in the last
    // transfer (empty: none).
    std::string inputFault_;

    void createFrame();
    void createBoard();
    void createControlPanel();
    void applyTabOrder();
};

// The program's one window, set at start-up.
extern TForm2* Form2;
