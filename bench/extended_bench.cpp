// The program's own extended arithmetic against the x87 hardware it
// replaces, per operation and per store, over circuit-sized operands. Each
// figure is the time of one operation (a loop over 1024 operand pairs).

#include "model/arithmetic.h"

#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kPairs = 1024;

// Resistances, voltages and currents as the ladder meets them: 0.001 .. 1000.
const std::vector<double>& operands() {
    // Built once on first use from a fixed seed, so both number types are timed on the same
    // operands.
    static const std::vector<double> values = [] {
        std::mt19937_64 engine(42);
        std::uniform_real_distribution<double> exponent(-3, 3);
        std::vector<double> v(2 * kPairs);
        for (double& x : v) {
            // The exponent is drawn evenly, not the value, so each decade is equally likely: -3
            // gives 0.001 and 0 gives 1.
            x = std::pow(10.0, exponent(engine));
        }
        return v;
    }();
    return values;
}

// Pair i comes from entries 2i and 2i+1. Conversion to T happens before the timed loop, so only op
// is measured.
template <typename T, typename Op> void run(benchmark::State& state, Op op) {
    std::vector<T> a, b;
    for (std::size_t i = 0; i < kPairs; ++i) {
        a.push_back(T(operands()[2 * i]) * T(1.1)); // a full 64-bit significand
        b.push_back(T(operands()[2 * i + 1]));
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPairs; ++i) {
            // Keeps the compiler from dropping a result that nothing reads.
            benchmark::DoNotOptimize(op(a[i], b[i]));
        }
    }
    // One iteration is a pass over 1024 pairs, while the items rate counts single operations: a
    // pass of 2048 ns means 2 ns each.
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kPairs));
}

template <typename T> void Add(benchmark::State& s) {
    run<T>(s, [](const T& x, const T& y) { return x + y; });
}
template <typename T> void Subtract(benchmark::State& s) {
    run<T>(s, [](const T& x, const T& y) { return x - y; });
}
template <typename T> void Multiply(benchmark::State& s) {
    run<T>(s, [](const T& x, const T& y) { return x * y; });
}
template <typename T> void Divide(benchmark::State& s) {
    run<T>(s, [](const T& x, const T& y) { return x / y; });
}
// Overloaded with the long double version below so that Store can serve both types. model::store
// throws if the result overflows a double, which operands of this size never do.
double stored(const model::Extended& x) {
    double target = 0;
    model::store(target, x);
    return target;
}
[[maybe_unused]] double stored(long double x) {
    return static_cast<double>(x);
}

template <typename T> void Store(benchmark::State& s) {
    run<T>(s, [](const T& x, const T&) { return stored(x); });
}
template <typename T> void FromDouble(benchmark::State& s) {
    run<T>(s, [](const T&, const T&) {
        // volatile forces a fresh load each time, so the conversion cannot be folded into a
        // constant.
        volatile double d = 2.5;
        return T(d);
    });
}

} // namespace

BENCHMARK(Add<model::Extended>);
BENCHMARK(Subtract<model::Extended>);
BENCHMARK(Multiply<model::Extended>);
BENCHMARK(Divide<model::Extended>);
BENCHMARK(Store<model::Extended>);
BENCHMARK(FromDouble<model::Extended>);
#if LDBL_MANT_DIG == 64
// Built only where long double has a 64-bit significand, the same precision as Extended.
BENCHMARK(Add<long double>);
BENCHMARK(Subtract<long double>);
BENCHMARK(Multiply<long double>);
BENCHMARK(Divide<long double>);
BENCHMARK(Store<long double>);
BENCHMARK(FromDouble<long double>);
#endif

BENCHMARK_MAIN();
