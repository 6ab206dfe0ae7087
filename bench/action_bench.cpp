// The latency of every user action on the real window (offscreen): from the
// click to the handler's return ("handler"), and to the end of the repaint
// that follows ("repaint"). Each iteration first brings the window, untimed,
// to a state where the click runs the action.

#include "app/form2.h"
#include "tests/program.h"
#include "tests/qt_widgets.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

using namespace vcl;

namespace {

using Clock = std::chrono::steady_clock;

// Leaves no option button checked, so any visible one runs when clicked.
void uncheckAll(TForm2* f) {
    // This single assignment is the whole reset; runAction still tests the target button's Checked
    // state before it clicks.
    f->btnBuffer1->Checked = true;
}

// The preparations build on one another through Checked assignments instead of mouse clicks:
// cleared, then transferred, then reducedBy.
void cleared(TForm2* f) {
    f->btnClearALLComputations->Checked = true;
    // Comes last, so that the clear button checked just above does not stay checked.
    uncheckAll(f);
}

void transferred(TForm2* f) {
    cleared(f);
    f->btnTransfer->Checked = true;
}

// Checks the first Steps compute buttons in order after a transfer: reducedBy<2> checks the first
// and second, which leaves the third ready to be clicked. Steps must stay within 0 to 4, the
// length of the array.
template <int Steps> void reducedBy(TForm2* f) {
    transferred(f);
    TRadioButton* steps[] = {f->btnCompute_Req1, f->btnCompute_Req2, f->btnCompute_Req3,
                             f->btnCompute_Req4};
    for (int i = 0; i < Steps; ++i) {
        steps[i]->Checked = true;
    }
}

// The button is a pointer to member, so the table can be constant while the form it applies to is
// read from Form2 when the benchmark runs.
struct Action {
    const char* name;
    TRadioButton* TForm2::*button;
    void (*prepare)(TForm2*);
};

const Action kActions[] = {
    {"Transfer Source Values", &TForm2::btnTransfer, uncheckAll},
    {"Compute R(eq1)", &TForm2::btnCompute_Req1, transferred},
    {"Compute R(eq2)", &TForm2::btnCompute_Req2, reducedBy<1>},
    {"Compute R(eq3)", &TForm2::btnCompute_Req3, reducedBy<2>},
    {"Compute R(eq4)", &TForm2::btnCompute_Req4, reducedBy<3>},
    {"Compute RT", &TForm2::btnCompute_RT, reducedBy<4>},
    {"Compute ALL Values", &TForm2::btnComputeALL, uncheckAll},
    {"Expand ALL to RL", &TForm2::btnExpandALLtoRL,
     [](TForm2* f) {
         reducedBy<4>(f);
         f->btnCompute_RT->Checked = true;
         f->btnExpandALLtoRL->Visible = true; // it hides itself once the load is reached
     }},
    {"Clear ALL Computations", &TForm2::btnClearALLComputations,
     [](TForm2* f) {
         f->btnComputeALL->Checked = true;
         f->btnShow_Power_Values->Checked = true;
     }},
    {"Compute and show EOC", &TForm2::btnCompute_EOC, uncheckAll},
    {"Compute and Show_ISC", &TForm2::btnShow_ISC, uncheckAll},
    {"Show_Power_Values", &TForm2::btnShow_Power_Values,
     [](TForm2* f) {
         f->btnComputeALL->Checked = true;
         f->btnTurnOFFPowerValues->Checked = true;
     }},
};

// Only the span between the two clock readings is reported, so the preparation and its painting
// cost nothing in the result. This relies on UseManualTime at registration.
void runAction(benchmark::State& state, const Action& action, bool untilRepainted) {
    TForm2* f = Form2;
    for (auto _ : state) {
        action.prepare(f);
        QApplication::processEvents(); // paint what the preparation changed
        TRadioButton* control = f->*action.button;
        QWidget* button = widgetOf(control);
        // Clicking a checked option button changes nothing, and a hidden or disabled one cannot be
        // used. SkipWithError does not leave the loop by itself, hence the break.
        if (control->Checked || !button->isVisible() || !button->isEnabled()) {
            state.SkipWithError("the click would not run the action");
            break;
        }
        const auto start = Clock::now();
        // mouseClick delivers press and release synchronously, so the handler has returned when it
        // does; the repaint waits for processEvents.
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        if (untilRepainted) {
            QApplication::processEvents();
        }
        const auto end = Clock::now();
        // SetIterationTime expects seconds, which is the default unit of duration<double>: 0.00025
        // is printed as 250 microseconds.
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Must precede QApplication, which picks its platform plugin when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    vcl::TApplication application;
    int errors = 0;
    // The callback only counts, during preparations as well as timed clicks; a non-zero total
    // makes the exit code 1 after the results are printed.
    if (startShown(application, [&errors](const std::string&, const std::string&) { ++errors; }) ==
        nullptr) {
        return 1;
    }
    for (const Action& action : kActions) {
        for (bool repaint : {false, true}) {
            const std::string name =
                std::string(action.name) + (repaint ? " / to repaint" : " / to handler return");
            // The lambda runs later, inside RunSpecifiedBenchmarks. It may hold the action by
            // reference because kActions is static, but needs its own copy of the loop variable
            // repaint.
            benchmark::RegisterBenchmark(
                name.c_str(),
                [&action, repaint](benchmark::State& s) { runAction(s, action, repaint); })
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (errors != 0) {
        std::fprintf(stderr, "%d actions ended in the error box\n", errors);
        return 1;
    }
    return 0;
}
