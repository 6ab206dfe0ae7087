/*
 * Each reduction step reads what earlier ones stored, so Req1 through Req4, RT and source current
 * go in that order; the Thevenin chain needs only resistors.
 */
#include "model/ladder_equations.h"

#include "model/arithmetic.h"

namespace model {

void evaluateReq1(CircuitValues& v) {
    store(v.Req1, ext(v.R3) + v.RL + v.R8);
}

void evaluateReq2(CircuitValues& v) {
    store(v.Req2, divide(ext(v.Req1) * v.R5, ext(v.Req1) + v.R5));
}

void evaluateReq3(CircuitValues& v) {
    store(v.Req3, ext(v.R2) + v.Req2 + v.R7);
}

void evaluateReq4(CircuitValues& v) {
    store(v.Req4, divide(ext(v.Req3) * v.R4, ext(v.Req3) + v.R4));
}

void evaluateRT(CircuitValues& v) {
    store(v.RT, ext(v.R1) + v.Req4 + v.R6);
}

void evaluateSourceCurrent(CircuitValues& v) {
    store(v.SourceCurrent, divide(v.Source, v.RT));
    // A zero RT throws above, so IT keeps its previous value too.
    v.IT = v.SourceCurrent;
}

void evaluateThevResistance(CircuitValues& v) {
    store(v.ReqT1, ext(v.R1) + v.R6);
    // With R1, R6 and R4 all zero this throws: ReqT1 is already new, RThev still old.
    store(v.ReqT2, divide(ext(v.ReqT1) * v.R4, ext(v.ReqT1) + v.R4));
    store(v.ReqT3, ext(v.R2) + v.ReqT2 + v.R7);
    store(v.ReqT4, divide(ext(v.ReqT3) * v.R5, ext(v.ReqT3) + v.R5));
    store(v.RThev, ext(v.R3) + v.ReqT4 + v.R8);
}

} // namespace model
