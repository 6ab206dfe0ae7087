#pragma once

// The series-parallel reduction of the ladder, seen from the source:
//   Req1 = R3 + RL + R8          (the load loop)
//   Req2 = R5 || Req1
//   Req3 = R2 + Req2 + R7
//   Req4 = R4 || Req3
//   RT   = R1 + Req4 + R6, and the source current Source / RT.
// Each function evaluates one formula on the program-wide values and stores
// its result; a fault leaves the value being computed as it was.

#include "model/circuit_values.h"

namespace model {

void evaluateReq1(CircuitValues& v); // Req1 := (R3 + RL) + R8
void evaluateReq2(CircuitValues& v); // Req2 := (Req1 x R5) / (Req1 + R5)
void evaluateReq3(CircuitValues& v); // Req3 := (R2 + Req2) + R7
void evaluateReq4(CircuitValues& v); // Req4 := (Req3 x R4) / (Req3 + R4)
void evaluateRT(CircuitValues& v);   // RT := (R1 + Req4) + R6
// SourceCurrent := Source / RT; then IT := SourceCurrent
void evaluateSourceCurrent(CircuitValues& v);
// The resistance seen from the load's terminals with the source shorted,
// built up from the source's end: ReqT1 := R1 + R6, ReqT2 := ReqT1 || R4,
// ReqT3 := (R2 + ReqT2) + R7, ReqT4 := ReqT3 || R5, RThev := (R3 + ReqT4) + R8
void evaluateThevResistance(CircuitValues& v);

} // namespace model
