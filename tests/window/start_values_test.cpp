// Start values given on the command line (Ladder --r1 47 ...): read as main()
// reads them, shown in the input boxes, transferred into the drawing, and
// brought back by Restore_Originals; numbers with "." work under every
// regional format, and with the user's own decimal separator too.

#include "app/desktop/command_line.h"
#include "app/start_values.h"
#include "tests/window/window_fixture.h"

#include <QStringList>

namespace {

class CommandLineStartValues : public WindowTest {
protected:
    void TearDown() override {
        app::setStartValues({});
        WindowTest::TearDown();
    }

    // The program started as `Ladder ARGUMENTS` by a user whose decimal
    // separator is `separator`: the command line's answer, and the window
    // where it goes on.
    int startWith(const QStringList& arguments, const std::string& separator) {
        app::setStartValues({});
        model::setDecimalSeparator(separator);
        const int answer = app::answerCommandLine(QStringList{"Ladder"} + arguments);
        if (answer == 0) {
            startWithSeparator(separator);
        }
        return answer;
    }
};

TEST_F(CommandLineStartValues, ShownTransferredAndRestored) {
    ASSERT_EQ(startWith({"--source", "12", "--r1", "47", "--rl", "2.2"}, "."), 0);
    struct Box {
        vcl::TEdit* input;
        const char* shown;
        vcl::TEdit* drawn;
        const char* transferred;
    };
    const Box boxes[] = {
        // input     shown  drawing box   transferred
        {f->sVolts, "12", f->nmeSource, "12 V"},
        {f->sR1, "47", f->nmeR1, "47 K"},
        {f->sR2, "9.1", f->nmeR2, "9.1 K"}, // not given: the factory value
        {f->sRL, "2.2", f->nmeRL, "2.2 K"},
    };
    for (const Box& box : boxes) {
        EXPECT_EQ(text(box.input), box.shown) << box.input->Name();
    }
    click(f->btnTransfer);
    for (const Box& box : boxes) {
        EXPECT_EQ(text(box.drawn), box.transferred) << box.drawn->Name();
    }
    enter(f->btnR1, f->sR1, "5");
    enter(f->btnSource, f->sVolts, "1");
    click(f->btnRestore_Originals);
    for (const Box& box : boxes) {
        EXPECT_EQ(text(box.input), box.shown) << "restored " << box.input->Name();
    }
    click(f->btnTransfer);
    EXPECT_EQ(text(f->nmeR1), "47 K");
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(CommandLineStartValues, PointEverywhereAndTheUsersSeparator) {
    struct Case {
        const char* what;
        const char* separator; // the user's
        QStringList arguments;
        const char* shown; // sR2, and after the transfer nmeR2
        const char* transferred;
    };
    const Case cases[] = {
        // what                      separator  arguments         shown  transferred
        {"point, point format", ".", {"--r2", "4.7"}, "4.7", "4.7 K"},
        {"comma, comma format", ",", {"--r2", "4,7"}, "4,7", "4,7 K"},
        {"point, comma format", ",", {"--r2", "4.7"}, "4,7", "4,7 K"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(startWith(c.arguments, c.separator), 0) << c.what;
        EXPECT_EQ(text(f->sR2), c.shown) << c.what;
        click(f->btnTransfer);
        EXPECT_EQ(text(f->nmeR2), c.transferred) << c.what;
        EXPECT_EQ(errors, std::vector<std::string>{}) << c.what;
    }
}

TEST_F(CommandLineStartValues, ABadValueIsToldInOneLineWithStatus2) {
    struct Case {
        const char* separator;
        QStringList arguments;
        const char* told;
    };
    const Case cases[] = {
        {".", {"--r1", "abc"}, "Ladder: --r1: 'abc' is not a number\n"},
        {".", {"--r2", "4,7"}, "Ladder: --r2: '4,7' is not a number\n"},
        {",", {"--source", "12", "--rl", "1e999"}, "Ladder: --rl: '1e999' is not a number\n"},
        {".",
         {"--exercise", "0"},
         "Ladder: --exercise: '0' is not an exercise number from 1 to 99999\n"},
        {".",
         {"--exercise", "100000"},
         "Ladder: --exercise: '100000' is not an exercise number from 1 to 99999\n"},
        {".",
         {"--exercise", "7.5"},
         "Ladder: --exercise: '7.5' is not an exercise number from 1 to 99999\n"},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(startWith(c.arguments, c.separator), 2) << c.told;
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.told);
    }
}

// --exercise N: the rule's values for N become the originals (values given
// beside it replace its own); the link to the values and the window's title
// keep N while the transferred values are still N's.
TEST_F(CommandLineStartValues, AnExerciseGivesItsValuesAndItsLinkKeepsIt) {
    const auto title = [this] { return windowOf(f)->windowTitle().toStdString(); };
    ASSERT_EQ(startWith({"--exercise", "1", "--r8", "2.2"}, ","), 0);
    EXPECT_EQ(title(), "Ladder Circuit Computatios:") << "not exercise 1's values";
    // Exercise 1: 23 V; 1.5, 4.7, 2.2, 39, 6.8, 10, 47, 5.6 (here 2.2), 3.9 K.
    const std::vector<std::pair<vcl::TEdit*, const char*>> shown = {
        {f->sVolts, "23"}, {f->sR1, "1,5"}, {f->sR2, "4,7"}, {f->sR3, "2,2"}, {f->sR4, "39"},
        {f->sR5, "6,8"},   {f->sR6, "10"},  {f->sR7, "47"},  {f->sR8, "2,2"}, {f->sRL, "3,9"}};
    for (const auto& [box, value] : shown) {
        EXPECT_EQ(text(box), value) << box->Name();
    }
    std::string link;
    app::onValuesTransferred([&link](const std::string& query) { link = query; });
    click(f->btnTransfer);
    EXPECT_EQ(link, "source=23&r1=1.5&r2=4.7&r3=2.2&r4=39&r5=6.8&r6=10&r7=47&r8=2.2&rl=3.9")
        << "not exercise 1's values";

    ASSERT_EQ(startWith({"--exercise", "1"}, "."), 0);
    EXPECT_EQ(title(), "Ladder Circuit Computatios: Exercise 1");
    app::onValuesTransferred([&link](const std::string& query) { link = query; });
    click(f->btnTransfer);
    EXPECT_EQ(link, "exercise=1");
    enter(f->btnR1, f->sR1, "4.7");
    EXPECT_EQ(title(), "Ladder Circuit Computatios: Exercise 1") << "until the transfer";
    click(f->btnTransfer);
    EXPECT_EQ(link, "source=23&r1=4.7&r2=4.7&r3=2.2&r4=39&r5=6.8&r6=10&r7=47&r8=5.6&rl=3.9");
    EXPECT_EQ(title(), "Ladder Circuit Computatios:");
    click(f->btnRestore_Originals);
    EXPECT_EQ(text(f->sR1), "1.5") << "Restore_Originals brings the exercise's values back";
    click(f->btnTransfer);
    EXPECT_EQ(link, "exercise=1");
    EXPECT_EQ(title(), "Ladder Circuit Computatios: Exercise 1");
    app::onValuesTransferred({});
    EXPECT_EQ(errors, std::vector<std::string>{});
}

} // namespace
