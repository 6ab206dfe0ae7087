#pragma once

// The whole numeric state of the ladder: 73 values in kilo-ohms, volts,
// milliamperes and milliwatts (volts / kilo-ohms = mA, mA x V = mW, so no
// formula carries a scaling constant). All are zero when the program starts;
// the window owns its set, and its boxes only ever hold texts written from it.
namespace model {

struct CircuitValues {
    // Whole circuit
    double Source = 0, RT = 0, PRT = 0, IT = 0;
    // Elements: resistance, voltage, current, power
    double R1 = 0, ER1 = 0, IR1 = 0, PR1 = 0;
    double R2 = 0, ER2 = 0, IR2 = 0, PR2 = 0;
    double R3 = 0, ER3 = 0, IR3 = 0, PR3 = 0;
    double R4 = 0, ER4 = 0, IR4 = 0, PR4 = 0;
    double R5 = 0, ER5 = 0, IR5 = 0, PR5 = 0;
    double R6 = 0, ER6 = 0, IR6 = 0, PR6 = 0;
    double R7 = 0, ER7 = 0, IR7 = 0, PR7 = 0;
    double R8 = 0, ER8 = 0, IR8 = 0, PR8 = 0;
    double RL = 0, ERL = 0, IRL = 0, PRL = 0;
    // Equivalent resistances of the reduction
    double Req1 = 0, EReq1 = 0, IReq1 = 0, PReq1 = 0;
    double Req2 = 0, EReq2 = 0, IReq2 = 0, PReq2 = 0;
    double Req3 = 0, EReq3 = 0, IReq3 = 0, PReq3 = 0;
    double Req4 = 0, EReq4 = 0, IReq4 = 0, PReq4 = 0;
    // Source current as shown
    double SourceCurrent = 0;
    // The load side seen through its Thevenin and Norton equivalents
    double ReqT1 = 0, ReqT2 = 0, ReqT3 = 0, ReqT4 = 0;
    double RThev = 0, RThev2 = 0, RT2 = 0, EOC2 = 0, RL2 = 0, EOC = 0, IThev2 = 0;
    double ERL2 = 0, IRL2 = 0, RNort = 0, PRL2 = 0, ISC = 0;
};

static_assert(sizeof(CircuitValues) == 73 * sizeof(double));

} // namespace model
