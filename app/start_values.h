#pragma once

// The values a class starts with: the source voltage and the nine
// resistances, handed out by a teacher as a link (?source=12&r1=47) or a
// command (--source 12 --r1 47). They become this run's originals: the input
// boxes show them from the start and Restore_Originals brings them back;
// those not given keep their factory values.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

inline constexpr std::size_t kStartValueCount = 10;

// The names, in the order of the input column.
inline constexpr std::array<const char*, kStartValueCount> kStartValueNames = {
    "source", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "rl"};

using StartValues = std::array<std::optional<double>, kStartValueCount>;

// The index of a name in any case ("R1", "rl"), or kStartValueCount for none.
std::size_t startValueIndex(std::string_view name);

// A given text as a number the input boxes would take, written with "." (so
// one link or one command works in every country) or, where
// `userSeparatorToo`, also with the user's separator; as the box will show it
// (its general form read back). Throws std::invalid_argument with the
// message "WHERE: 'TEXT' is not a number" in the user's language otherwise.
double readStartValue(const std::string& where, const std::string& text, bool userSeparatorToo);

// A numbered exercise (model/exercise.h): its number read from a text
// ("WHERE: 'TEXT' is not an exercise number from 1 to 99999", in the user's
// language, as std::invalid_argument otherwise), and its ten values.
int readExercise(const std::string& where, const std::string& text);
StartValues exerciseValues(int number);

// The values of a page address's query ("?source=12&R1=4.7&lang=de"): names
// in any case, percent-encoded or not; names that are no start value are
// left to others. "exercise=N" gives exercise N's values, and values named
// beside it replace its own. A bad value stays out and its message is added
// to `errors`; the exercise's number, where one is good, goes to `exercise`.
StartValues startValuesFromQuery(std::string_view query, std::vector<std::string>& errors,
                                 std::optional<int>* exercise = nullptr);

// Whether a page address's query sets a flag ("practice=1", "practice=true"
// or "practice" alone; the name in any case).
bool queryFlag(std::string_view query, const char* name);

// A number's text with its separator `from` written as `to`.
std::string withSeparator(const std::string& number, const std::string& from,
                          const std::string& to);

// The query that gives these values ("source=18&r1=12&..."), numbers with
// "."; "exercise=N" where they are still this run's exercise's.
std::string startValuesQuery(const std::array<double, kStartValueCount>& values);

// The exercise these values are, where they are still this run's exercise's.
std::optional<int> exerciseOf(const std::array<double, kStartValueCount>& values);

// The window's title: the program's, then "Exercise N" for an exercise.
std::string windowTitle(std::optional<int> exercise);

// Told the query of each transfer's values (the page's link to them).
void onValuesTransferred(std::function<void(const std::string& query)> listener);
void valuesTransferred(const std::array<double, kStartValueCount>& values);

// This run's start values, set before the window is made, and the exercise
// they came from, if any.
void setStartValues(const StartValues& values, std::optional<int> exercise = std::nullopt);
const StartValues& startValues();
// The exercise, where the start values are all its own.
std::optional<int> startsAsExercise();

// Whether the window starts in practice mode (--practice, ?practice=1).
void setStartInPractice(bool practice);
bool startInPractice();

} // namespace app
