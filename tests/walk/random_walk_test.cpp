// Random students: thousands of clicks on whatever option button or check box
// is visible and enabled, and texts typed into whichever input box is
// editable, from ordinary values of every size and sign to blanks, the other
// locale's separator, letters, 1E400 and strings thousands of characters
// long. After every action the window must still be sound; after every
// successful "Compute ALL Values" its numbers must agree with a mesh analysis
// of the ladder written here.
//
// Reproduce a failure with the seed it prints:
//   LADDER_WALK_SEED=<seed> LADDER_WALK_STEPS=<n> walk_tests --gtest_filter=<test>

#include "model/circuit_values.h"
#include "tests/walk/mesh_analysis.h"
#include "tests/window/window_fixture.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>

using namespace vcl;

namespace {

// Reads a decimal setting such as a seed or a step count. An unset or empty variable gives the
// fallback, while text without leading digits gives 0, as strtoull does.
std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != 0 ? std::strtoull(value, nullptr, 10) : fallback;
}

// Takes the number after "VmRSS:" in Linux's /proc/self/status; strtol skips the padding and stops
// at the unit. The result is 0 where no such line can be read.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return 0;
}

// Keeps its own record of what each input box should hold and compares the window with it after
// each action. The random generator is seeded by the test, so one seed gives one sequence of
// choices.
class RandomWalk : public WindowTest {
protected:
    struct Input {
        TRadioButton* selector;
        TEdit* box;
    };

    void SetUp() override {
        WindowTest::SetUp();
        // The order source, R1 to R8, RL is relied on elsewhere: expected_, the factory values in
        // clickSomething() and the Ladder built in compareWithMeshAnalysis() all go by the same
        // index.
        inputs_ = {{f->btnSource, f->sVolts}, {f->btnR1, f->sR1}, {f->btnR2, f->sR2},
                   {f->btnR3, f->sR3},        {f->btnR4, f->sR4}, {f->btnR5, f->sR5},
                   {f->btnR6, f->sR6},        {f->btnR7, f->sR7}, {f->btnR8, f->sR8},
                   {f->btnRL, f->sRL}};
        for (const Input& input : inputs_) {
            expected_.push_back(input.box->Text);
        }
    }

    // One random user action, then the checks.
    void step() {
        std::uniform_int_distribution<int> percent(0, 99);
        // Collected anew at each step, because a click can lock, unlock, show or hide a box.
        std::vector<TEdit*> editable;
        for (const Input& input : inputs_) {
            if (!input.box->ReadOnly && shown(input.box)) {
                editable.push_back(input.box);
            }
        }
        // Typing gets 30 of 100 draws, but only while a box is editable; otherwise the step is a
        // click and this draw is not made.
        if (!editable.empty() && percent(rng_) < 30) {
            TEdit* box = editable[pick(editable.size())];
            const std::string text = randomText();
            type(box, QString::fromStdString(text));
            // The text is recorded exactly as typed, even when it is no number, since
            // checkInvariants() expects the box to show it unchanged and an error box to quote it.
            expected_[indexOf(box)] = text;
        } else {
            clickSomething();
        }
        checkInvariants();
    }

    std::mt19937_64 rng_;
    bool compareResults_ = true;
    int comparisons_ = 0;

private:
    // The count must be at least 1, as count - 1 would wrap round at 0. step() tests for an empty
    // list first, and the list in clickSomething() holds at least the check box.
    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(rng_);
    }

    std::size_t indexOf(TEdit* box) const {
        for (std::size_t i = 0; i < inputs_.size(); ++i) {
            if (inputs_[i].box == box) {
                return i;
            }
        }
        return 0;
    }

    std::string randomText() {
        const std::string& sep = model::decimalSeparator();
        const std::string other = sep == "." ? "," : ".";
        std::uniform_int_distribution<int> percent(0, 99);
        // Out of 100 draws, 0 to 74 give an ordinary number, 75 to 96 one of the odd texts and 97
        // to 99 a very long string.
        const int kind = percent(rng_);
        if (kind < 75) { // an ordinary value: any size, either sign
            std::uniform_int_distribution<int> digits(0, 99999);
            std::uniform_int_distribution<int> exponent(-4, 6);
            // The draws stand in separate statements so that their order is fixed; inside one
            // expression it could differ between compilers and a seed would no longer repeat the
            // walk.
            const int mantissa = digits(rng_);
            const int scale = exponent(rng_);
            // The two halves are joined without padding: 12345 becomes 123.45 and 1205 becomes
            // 12.5. With a scale of 3 the first may go on to 123.45E3.
            std::string text =
                std::to_string(mantissa / 100) + sep + std::to_string(mantissa % 100);
            if (percent(rng_) < 30) {
                text += "E" + std::to_string(scale);
            }
            if (percent(rng_) < 20) {
                text = "-" + text;
            }
            return text;
        }
        // Built on each call because several entries depend on the current separator. 1E400 is
        // beyond a double's range, 1E308 fits but overflows once multiplied by 100, and -1E-320 is
        // below the smallest normal double.
        const std::vector<std::string> odd = {"0",
                                              "0" + sep + "0",
                                              "1E400",
                                              "-1E400",
                                              "1E5000",
                                              "",
                                              " ",
                                              "  12  ",
                                              "1" + other + "5",
                                              "abc",
                                              "12 K",
                                              "1E308",
                                              "-1E-320",
                                              "5e",
                                              sep,
                                              "+",
                                              "1" + sep + "2" + sep + "3"};
        if (kind < 97) {
            return odd[pick(odd.size())];
        }
        std::uniform_int_distribution<int> length(1000, 3000);
        const auto size = static_cast<std::size_t>(length(rng_));
        // A run of at least 1000 nines is well-formed but far too large for a double; a run of x
        // is no number at all.
        return std::string(size, percent(rng_) < 50 ? '9' : 'x');
    }

    void clickSomething() {
        std::vector<TControl*> clickable;
        for (TRadioButton* button : f->radioButtons()) {
            if (shown(button) && widgetOf(button)->isEnabled()) {
                clickable.push_back(button);
            }
        }
        clickable.push_back(f->ckEnable_Comments);
        TControl* target = clickable[pick(clickable.size())];
        // Must be read before the click, which can itself check the button. Clicking a button that
        // is already checked runs nothing, so the recorded texts change only when it was
        // unchecked.
        const bool restores =
            target == f->btnRestore_Originals && !f->btnRestore_Originals->Checked;
        // An unchanged count after the click means that no error box appeared, which is the
        // condition for comparing the results.
        const std::size_t errorsBefore = errors.size();
        click(target);
        if (restores) {
            const double factory[] = {18, 12, 9.1, 5.1, 22, 6.8, 18, 8.2, 4.7, 3.9};
            for (std::size_t i = 0; i < expected_.size(); ++i) {
                // The boxes must show the restored values exactly as generalForm() writes them,
                // because the later check compares text and not numbers.
                expected_[i] = model::generalForm(factory[i]);
            }
        }
        if (target == f->btnComputeALL && errors.size() == errorsBefore && compareResults_) {
            compareWithMeshAnalysis();
        }
    }

    // A failed ASSERT leaves only this method, so the loops that call step() test HasFailure() to
    // stop the walk. step() calls this last, when expected_ already reflects the action.
    void checkInvariants() {
        int checked = 0;
        for (TRadioButton* button : f->radioButtons()) {
            checked += button->Checked ? 1 : 0;
        }
        // None checked is allowed too, as in a window where nothing has been selected yet.
        ASSERT_LE(checked, 1) << "more than one option button checked";

        // Besides these three fixed messages, an error box may only quote a text that is in a box
        // now: with "12 K" typed, "'12 K' is not a valid floating point value." is accepted.
        std::set<std::string> allowed = {"Invalid floating point operation.",
                                         "Floating point division by zero.",
                                         "Floating point overflow."};
        for (const std::string& text : expected_) {
            allowed.insert("'" + text + "' is not a valid floating point value.");
        }
        // This box is not among inputs_, so the text it shows has to be added separately.
        allowed.insert("'" + text(f->nmeRL2) + "' is not a valid floating point value.");
        // Each message is checked once, against the texts of the moment it
        // showed, and then dropped so that a long walk keeps no history.
        for (std::size_t i = 0; i < errors.size(); ++i) {
            // The message is cut to 200 characters because it may quote a typed text thousands of
            // characters long.
            ASSERT_TRUE(allowed.count(errors[i]))
                << "unexpected error box: " << errors[i].substr(0, 200);
            ASSERT_EQ(errorTitles[i], "walk_tests");
        }
        // Both lists are emptied together, since a title belongs to the message at the same index.
        errors.clear();
        errorTitles.clear();

        // Views the start of the circuit as 73 doubles in a row. The count must follow the struct:
        // too large a number would read past its end, too small a one would leave values
        // unchecked.
        double values[73];
        std::memcpy(values, &f->circuit, sizeof values);
        for (double value : values) {
            ASSERT_TRUE(std::isfinite(value)) << "a circuit value is not finite";
        }
        for (std::size_t i = 0; i < inputs_.size(); ++i) {
            ASSERT_EQ(text(inputs_[i].box), expected_[i])
                << inputs_[i].box->Name() << " changed by itself";
        }
    }

    // A number as the student typed or sees it; nullopt when it is not plain.
    static std::optional<double> number(std::string text, const std::string& unit = "") {
        // Only an exact match at the end is removed, so ".439 ma" with the unit " ma" becomes
        // ".439".
        if (!unit.empty() && text.size() >= unit.size() &&
            text.compare(text.size() - unit.size(), unit.size(), unit) == 0) {
            text.erase(text.size() - unit.size());
        }
        const std::string& sep = model::decimalSeparator();
        // Only the first separator is replaced. In "1,2,3" the second comma stays, the parse stops
        // there and the result is nullopt.
        if (const auto at = text.find(sep); at != std::string::npos) {
            text.replace(at, sep.size(), ".");
        }
        while (!text.empty() && text.front() == ' ') {
            text.erase(0, 1);
        }
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        // std::from_chars takes no leading plus sign. A lone "+" becomes empty here and counts as
        // zero below, just as blanks do.
        if (!text.empty() && text.front() == '+') {
            text.erase(0, 1);
        }
        if (text.empty() || text == "-") {
            return text.empty() ? std::optional<double>(0) : std::nullopt; // "" is a zero
        }
        // Results are shown without a leading zero, so ".439" becomes "0.439" and "-.5" becomes
        // "-0.5". A lone separator becomes "0." and reads as 0, where a point without digits would
        // fail.
        if (text.front() == '.' || (text.size() > 1 && text[0] == '-' && text[1] == '.')) {
            text.insert(text.front() == '-' ? 1 : 0, "0");
        }
        double value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used up: "12 K" stops at the blank and "5e" at the letter, and
        // 1E400 reports a range error. All three give nullopt.
        if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
            return std::nullopt;
        }
        return value;
    }

    // The shown results against the mesh currents of the same inputs, to the
    // digits the boxes show.
    void compareWithMeshAnalysis() {
        double in[10];
        for (std::size_t i = 0; i < 10; ++i) {
            const auto value = number(expected_[i]);
            // Zero is let through, but other sizes must lie between 0.001 and 1000000. One input
            // outside that range drops the whole comparison without counting it.
            if (!value || (*value != 0 && (std::fabs(*value) < 1e-3 || std::fabs(*value) > 1e6))) {
                return; // only ordinary inputs are compared
            }
            in[i] = *value;
        }
        const walk::Ladder c{in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], in[9]};
        const walk::MeshSolution s = walk::solveMeshes(c);
        const model::CircuitValues& v = f->circuit;
        // True when two values of opposite sign nearly add up to zero, such as 6.8 and -6.8. Two
        // exact zeros do not count, as 0 is not less than 0.
        auto cancels = [](double a, double b) {
            return std::fabs(a + b) < 1e-6 * (std::fabs(a) + std::fabs(b));
        };
        // Negative resistances are possible, so the sums the reduction divides by can almost
        // vanish: Req1 + R5, Req3 + R4 and RT. Rounding would then swamp the results, and a
        // difference would prove nothing.
        if (!s.wellConditioned || cancels(v.Req1, v.R5) || cancels(v.Req3, v.R4) ||
            std::fabs(v.RT) < 1e-6 * (std::fabs(v.R1) + std::fabs(v.Req4) + std::fabs(v.R6))) {
            return;
        }
        ++comparisons_;
        struct Element {
            TEdit *voltage, *current, *power;
            double resistance;
            long double milliamps;
        };
        const long double i1 = s.i1, i2 = s.i2, i3 = s.i3;
        // An outer branch carries its own mesh current. R4 and R5 each lie in two meshes whose
        // currents run through them in opposite directions, hence the differences: with the
        // factory values R4 carries about .439 - .220 = .219 mA.
        const Element elements[] = {
            {f->nmeER1, f->nmeIR1, f->nmePR1, c.r1, i1},
            {f->nmeER2, f->nmeIR2, f->nmePR2, c.r2, i2},
            {f->nmeER3, f->nmeIR3, f->nmePR3, c.r3, i3},
            {f->nmeER4, f->nmeIR4, f->nmePR4, c.r4, i1 - i2},
            {f->nmeER5, f->nmeIR5, f->nmePR5, c.r5, i2 - i3},
            {f->nmeER6, f->nmeIR6, f->nmePR6, c.r6, i1},
            {f->nmeER7, f->nmeIR7, f->nmePR7, c.r7, i2},
            {f->nmeER8, f->nmeIR8, f->nmePR8, c.r8, i3},
            {f->nmeERL, f->nmeIRL, f->nmePRL, c.rl, i3},
        };
        // A small result can be the difference of larger ones and inherits their rounding error,
        // so the tolerance also grows with the circuit as a whole. With 18 V and .439 mA this is
        // about 26.3.
        const double scale =
            std::fabs(c.source) * (1 + std::fabs(double(i1))) + std::fabs(double(i1));
        auto agrees = [&](TEdit* box, const std::string& unit, long double exact) {
            const auto shown = number(box->Text, unit);
            // ASSERT inside the lambda leaves only the lambda, so the remaining boxes are still
            // compared.
            ASSERT_TRUE(shown.has_value()) << box->Name() << " shows " << text(box);
            // Three decimals are shown, so rounding alone may be off by .0005: .43944 appears as
            // .439. The first term is a hair above that half digit, and the second covers floating
            // point error in large values.
            const double tolerance =
                5.0001e-4 + 1e-8 * std::max<double>(std::fabs(double(exact)), scale);
            EXPECT_NEAR(*shown, double(exact), tolerance)
                << box->Name() << " for inputs " << expected_[0] << " " << expected_[1] << " "
                << expected_[2] << " " << expected_[3] << " " << expected_[4] << " " << expected_[5]
                << " " << expected_[6] << " " << expected_[7] << " " << expected_[8] << " "
                << expected_[9];
        };
        for (const Element& e : elements) {
            // Resistances are in kilohms and currents in milliamperes, so the products are volts
            // and milliwatts without any factor: R1 gives .43944 * 12 = 5.273 V and 2.317 mW.
            const long double voltage = e.milliamps * e.resistance;
            agrees(e.current, " ma", e.milliamps);
            agrees(e.voltage, " V", voltage);
            // The unit of nmePRL is matched without a blank before it; number() strips any blank
            // left over.
            agrees(e.power, e.power == f->nmePRL ? "mw" : " mw", e.milliamps * voltage);
        }
        // The source lies in the left mesh alone, so its current is i1 and the total power is i1
        // times the source voltage, about 7.910 mW for the factory values.
        agrees(f->nmeSourceCurrent, " ma", i1);
        agrees(f->nmePRT, " mw", i1 * c.source);
    }

    std::vector<Input> inputs_;
    std::vector<std::string> expected_;
};

} // namespace

class Walks : public RandomWalk {
protected:
    // The body of both separator tests. The seed goes into the trace, so a failure message carries
    // what is needed to repeat the walk.
    void run(const char* separator) {
        const std::uint64_t seed = environmentNumber("LADDER_WALK_SEED", std::random_device{}());
        const std::uint64_t steps = environmentNumber("LADDER_WALK_STEPS", 8000);
        SCOPED_TRACE("LADDER_WALK_SEED=" + std::to_string(seed) +
                     " LADDER_WALK_STEPS=" + std::to_string(steps));
        // Set before the first step, because randomText() writes numbers with this separator and
        // number() reads them back with it.
        model::setDecimalSeparator(separator);
        rng_.seed(seed);
        for (std::uint64_t i = 0; i < steps && !HasFailure(); ++i) {
            step();
        }
        std::printf("%llu actions, %d results compared with the mesh analysis\n",
                    static_cast<unsigned long long>(steps), comparisons_);
        // Guards against a walk that passes because each comparison was skipped. A replay with
        // very few steps can fail here simply because no result was compared.
        EXPECT_GT(comparisons_, 0) << "no Compute ALL Values result was checked";
    }
};

TEST_F(Walks, PointSeparator) {
    run(".");
}

TEST_F(Walks, CommaSeparator) {
    run(",");
}

// Many actions in one run: after the warm-up the resident memory stays flat.
TEST_F(Walks, SoakKeepsMemoryFlat) {
    const std::uint64_t seed = environmentNumber("LADDER_WALK_SEED", std::random_device{}());
    const std::uint64_t steps = environmentNumber("LADDER_SOAK_STEPS", 100000);
    SCOPED_TRACE("LADDER_WALK_SEED=" + std::to_string(seed));
    rng_.seed(seed);
    // This walk is judged by its memory, so the mesh comparison is left out; the other checks
    // still run after each action.
    compareResults_ = false;
    // The first quarter, 25000 of 100000 actions, lets caches and lazily created objects fill up
    // before the reference reading.
    const std::uint64_t warmUp = steps / 4;
    long afterWarmUp = 0;
    for (std::uint64_t i = 0; i < steps && !HasFailure(); ++i) {
        step();
        if (i + 1 == warmUp) {
            // Pending events are handled before the reading, as they are before the last one, so
            // that queued work does not distort the difference.
            QApplication::processEvents();
            afterWarmUp = residentKilobytes();
        }
        if ((i + 1) % (steps / 10) == 0) {
            std::printf("  after %llu actions: %ld KiB resident\n",
                        static_cast<unsigned long long>(i + 1), residentKilobytes());
        }
        if (i % 64 == 0) {
            QApplication::processEvents(); // let the window repaint as it would
        }
    }
    QApplication::processEvents();
    const long atEnd = residentKilobytes();
    std::printf("%llu actions; resident memory %ld KiB after the warm-up, %ld KiB at the end\n",
                static_cast<unsigned long long>(steps), afterWarmUp, atEnd);
    // The difference is signed, so memory that shrank after the warm-up passes as well.
    EXPECT_LT(atEnd - afterWarmUp, 1024) << "resident memory grew by more than 1 MiB";
}
