#include "model/exercise.h"

#include "model/arithmetic.h"
#include "model/circuit_values.h"
#include "model/ladder_equations.h"
#include "model/value_text.h"

#include <cmath>
#include <vector>

namespace model {

namespace {

std::uint64_t next(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr const char* kE12[] = {"1.0", "1.2", "1.5", "1.8", "2.2", "2.7", "3.3", "3.9",
                                "4.7", "5.6", "6.8", "8.2", "10",  "12",  "15",  "18",
                                "22",  "27",  "33",  "39",  "47",  "56",  "68",  "82"};

double stored(const Extended& value) {
    double target = 0;
    store(target, value);
    return target;
}

// Every value the lesson shows for the ladder, by the window's formulas in
// its arithmetic: the reduction, the expansion with every power, the ladder
// with the load removed (EOC), R_Thev and the load from the Thevenin
// equivalent, ISC through R3 and R8 with the load shorted, and R_Nort's
// parallel pair with the load from the Norton equivalent.
std::vector<double> lessonValues(const std::array<std::string, 10>& texts) {
    CircuitValues v;
    double* const inputs[] = {&v.Source, &v.R1, &v.R2, &v.R3, &v.R4,
                              &v.R5,     &v.R6, &v.R7, &v.R8, &v.RL};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        store(*inputs[i], parseValue(texts[i], "."));
    }
    std::vector<double> shown;
    // An element of a series chain (E := I x R, P := I x E), and a branch of a
    // parallel pair (I := E / R, P := I x E): each adds its three values and
    // gives the one the next group needs.
    const auto series = [&shown](double current, double resistance) {
        const double voltage = stored(ext(current) * resistance);
        shown.insert(shown.end(), {current, voltage, stored(ext(current) * voltage)});
        return voltage;
    };
    const auto branch = [&shown](double voltage, double resistance) {
        const double current = stored(divide(voltage, resistance));
        shown.insert(shown.end(), {current, voltage, stored(ext(current) * voltage)});
        return current;
    };
    // The whole ladder, reduced to RT from a given R(eq2), then expanded down
    // to R(eq2)'s voltage.
    const auto reduceAndExpand = [&](CircuitValues& c) {
        evaluateReq3(c);
        evaluateReq4(c);
        evaluateRT(c);
        evaluateSourceCurrent(c);
        shown.insert(shown.end(),
                     {c.Req2, c.Req3, c.Req4, c.RT, c.IT, stored(ext(c.IT) * c.Source)});
        series(c.IT, c.R1);
        series(c.IT, c.R6);
        const double eReq4 = series(c.IT, c.Req4);
        branch(eReq4, c.R4);
        const double iReq3 = branch(eReq4, c.Req3);
        series(iReq3, c.R2);
        series(iReq3, c.R7);
        return series(iReq3, c.Req2);
    };
    evaluateReq1(v);
    evaluateReq2(v);
    shown.push_back(v.Req1);
    CircuitValues open = v;
    const double eReq2 = reduceAndExpand(v);
    branch(eReq2, v.R5);
    const double iReq1 = branch(eReq2, v.Req1);
    for (const double resistance : {v.R3, v.RL, v.R8}) {
        series(iReq1, resistance);
    }
    // The load removed: R(eq2) is R5 alone, whose voltage is EOC.
    open.Req2 = open.R5;
    const double eoc = reduceAndExpand(open);
    // R_Thev, from the source's end with the source shorted.
    evaluateThevResistance(v);
    const double rThev = v.RThev;
    shown.insert(shown.end(), {rThev, stored(ext(rThev) + v.RL)});
    series(stored(divide(eoc, ext(rThev) + v.RL)), v.RL);
    // ISC through R3 and R8; the load in parallel with R_Nort.
    const double isc = stored(divide(eoc, rThev));
    series(isc, v.R3);
    series(isc, v.R8);
    const double parallel = stored(divide(ext(rThev) * v.RL, ext(rThev) + v.RL));
    shown.push_back(parallel);
    branch(stored(ext(isc) * parallel), v.RL);
    return shown;
}

// Every box of the lesson shows its value with at least two significant
// digits at its three decimals.
bool everyValueReads(const std::array<std::string, 10>& texts) {
    for (const double value : lessonValues(texts)) {
        if (!(std::fabs(value) >= kLeastShownValue)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::array<std::string, 10> exerciseTexts(int n) {
    std::uint64_t state = static_cast<std::uint64_t>(n);
    std::array<std::string, 10> texts;
    do {
        texts[0] = std::to_string(5 + next(state) % 20);
        for (std::size_t i = 1; i < texts.size(); ++i) {
            texts[i] = kE12[next(state) % 24];
        }
    } while (!everyValueReads(texts));
    return texts;
}

} // namespace model
