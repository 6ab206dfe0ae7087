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
    v.IT = v.SourceCurrent;
}

} // namespace model
