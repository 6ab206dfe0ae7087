// The groups of controls that several actions share.

#include "app/form2.h"

TForm2::Controls TForm2::equivalentResistances() const {
    return {nmeReq1, lblReq1,  nmeEReq1, nmeIReq1, nmeReq2, lblReq2,  nmeEReq2, nmeIReq2, nmeReq3,
            lblReq3, nmeEReq3, nmeIReq3, nmeReq4,  lblReq4, nmeEReq4, nmeIReq4, nmeRT,    lblRT};
}

// nmeRT and lblRT are also in equivalentResistances, so hiding either group hides RT for the
// other.
TForm2::Controls TForm2::powerValues() const {
    return {nmePR1, nmePR2, nmePR3, nmePR4, nmePR5, nmePR6, nmePR7,
            nmePR8, nmePRT, nmeRT,  lblPRT, lblRT,  nmePRL};
}

// Built on powerValues, so that a box added there is included here too.
TForm2::Controls TForm2::powerValuesAndPanelLoad() const {
    Controls controls = powerValues();
    controls.push_back(nmePRL2);
    return controls;
}

TForm2::Controls TForm2::nortonSource() const {
    return {nmeISC2, lblISC2, nmeR_Nort, lblRNort, lblParallel};
}

// Practice's kindOf reads this list and expansionSteps: a button added to either asks for its
// results there.
TForm2::Steps TForm2::reductionSteps() const {
    return {btnCompute_Req1, btnCompute_Req2, btnCompute_Req3, btnCompute_Req4, btnCompute_RT};
}

// A copy with the transfer put in front, six buttons in all.
TForm2::Steps TForm2::transferToRT() const {
    Steps steps = reductionSteps();
    steps.insert(steps.begin(), btnTransfer);
    return steps;
}

TForm2::Steps TForm2::expansionSteps() const {
    return {btnExpand_RT, btnSeparate_Req3_from_R4, btnExpand_Req3, btnSeparate_Req1_from_R5,
            btnExpand_Req1};
}
