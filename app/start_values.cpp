/*
 * Turns a start query or an exercise number into the circuit's start values, and transferred
 * values back into a query. Text is decoded, parsed and rounded to what a box can show, and what
 * fails is thrown as std::invalid_argument; startValuesFromQuery collects those messages and
 * carries on. The setters keep the chosen values, exercise and practice flag in the file's shared
 * state, which the window's start reads later. After a transfer, valuesTransferred hands the
 * matching query to the one listener, naming the exercise alone if its values are unchanged.
 */
#include "app/start_values.h"

#include "app/i18n.h"
#include "model/exercise.h"
#include "model/value_text.h"

#include <cctype>
#include <stdexcept>

namespace app {

namespace {

StartValues given;
// Set together with the values by setStartValues; it stays set even when some of those values
// differ from the exercise's own, so exerciseOf and startsAsExercise compare before they report
// it.
std::optional<int> givenExercise;
bool givenPractice = false;
std::function<void(const std::string&)> transferListener;

// The most of a bad value's text a message repeats, in bytes.
constexpr std::size_t kLongestShown = 40;

// Compares without regard to case, but folds only a: b has to be lower case already, or its
// capitals never match.
bool sameName(std::string_view a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != 0; ++i) {
        // std::tolower is undefined for a negative char, hence the cast for bytes above 127.
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) {
            return false;
        }
    }
    // Both must end together, so a name that is only the beginning of the other does not match.
    return i == a.size() && b[i] == 0;
}

// A hexadecimal digit's value, or -1.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// A query's component as written: "+" is a blank, %XX the byte XX.
std::string decoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text; a "%" cut short or followed by other characters is
        // kept as it stands. "%2C" gives 2 * 16 + 12 = 44, a comma.
        const int high = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && high >= 0 && low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The value a text parses to, stored as a circuit value is; nothing where it
// does not parse or does not fit.
std::optional<double> parsed(const std::string& text, const std::string& separator) {
    try {
        double value = 0;
        // Storing can fail as well as parsing, so both sit in the try; only NumericError means "no
        // value", other exceptions pass through.
        model::store(value, model::parseValue(text, separator));
        return value;
    } catch (const model::NumericError&) {
        return std::nullopt;
    }
}

} // namespace

// Returns kStartValueCount, one past the last index, for an unknown name: check for it before
// indexing.
std::size_t startValueIndex(std::string_view name) {
    for (std::size_t i = 0; i < kStartValueCount; ++i) {
        if (sameName(name, kStartValueNames[i])) {
            return i;
        }
    }
    return kStartValueCount;
}

double readStartValue(const std::string& where, const std::string& text, bool userSeparatorToo) {
    // The point is tried first, so a text that parses with it is never read by the user's
    // separator.
    std::optional<double> value = parsed(text, ".");
    if (!value && userSeparatorToo) {
        value = parsed(text, model::decimalSeparator());
    }
    // As the box will show it, and as a transfer will read that back.
    if (value) {
        // The round trip may change the value or fail, and a failure ends in the same error as
        // unreadable text. generalForm writes the user's separator, so the parse back has to use
        // it too.
        value = parsed(model::generalForm(*value), model::decimalSeparator());
    }
    if (!value) {
        // Anyone can send a link: a long text is cut (at a character's start).
        std::string shown = text;
        if (shown.size() > kLongestShown) {
            std::size_t cut = kLongestShown;
            // Bytes of the form 10xxxxxx continue a UTF-8 character. If a two-byte character fills
            // bytes 39 and 40, byte 40 is such a byte, so the cut moves back to 39 and drops the
            // character whole.
            while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) {
                --cut;
            }
            shown.resize(cut);
            shown += "…";
        }
        throw std::invalid_argument(i18n::tr(N_("%1: '%2' is not a number"), {where, shown}));
    }
    return *value;
}

int readExercise(const std::string& where, const std::string& text) {
    // The length limit keeps std::stoi from overflowing and the digit test keeps it from throwing;
    // whatever fails either becomes 0 and is refused by the range check. Leading zeros count
    // towards the five characters.
    const bool digits = !text.empty() && text.size() <= 5 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    const int number = digits ? std::stoi(text) : 0;
    if (number < model::kFirstExercise || number > model::kLastExercise) {
        std::string shown = text.substr(0, kLongestShown);
        throw std::invalid_argument(
            i18n::tr(N_("%1: '%2' is not an exercise number from 1 to 99999"), {where, shown}));
    }
    return number;
}

StartValues exerciseValues(int number) {
    StartValues values;
    const auto texts = model::exerciseTexts(number);
    for (std::size_t i = 0; i < kStartValueCount; ++i) {
        values[i] = readStartValue(kStartValueNames[i], texts[i], false);
    }
    return values;
}

// Appends to errors without clearing it, and writes *exercise only when a number was accepted, so
// the caller initialises both. Unknown names are skipped silently; of repeated ones the last
// readable wins.
StartValues startValuesFromQuery(std::string_view query, std::vector<std::string>& errors,
                                 std::optional<int>* exercise) {
    StartValues values;
    if (!query.empty() && query.front() == '?') {
        query.remove_prefix(1);
    }
    // An exercise first: the values named beside it replace its own.
    for (std::string_view rest = query; !rest.empty();) {
        const std::size_t end = std::min(rest.find('&'), rest.size());
        const std::string_view pair = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // Pairs are split before decoding, so an encoded "&" or "=" stays part of its value. In
        // "exercise=12" equals is 8 and the value starts at 9; without a "=" the clamps make the
        // name the whole pair and the value empty, where substr would otherwise throw.
        const std::size_t equals = std::min(pair.find('='), pair.size());
        if (sameName(decoded(pair.substr(0, equals)), "exercise")) {
            try {
                const int number = readExercise(
                    "exercise", decoded(pair.substr(std::min(equals + 1, pair.size()))));
                values = exerciseValues(number);
                if (exercise != nullptr) {
                    *exercise = number;
                }
            } catch (const std::invalid_argument& error) {
                errors.emplace_back(error.what());
            }
        }
    }
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        const std::size_t equals = std::min(pair.find('='), pair.size());
        const std::string name = decoded(pair.substr(0, equals));
        const std::size_t index = startValueIndex(name);
        if (index == kStartValueCount) {
            continue;
        }
        const std::string text = decoded(pair.substr(std::min(equals + 1, pair.size())));
        try {
            // A bad value leaves the entry as it was, from the exercise or an earlier pair. Only
            // the point is accepted, so a link reads alike under every user's separator.
            values[index] = readStartValue(name, text, false);
        } catch (const std::invalid_argument& error) {
            errors.emplace_back(error.what());
        }
    }
    return values;
}

bool queryFlag(std::string_view query, const char* name) {
    if (!query.empty() && query.front() == '?') {
        query.remove_prefix(1);
    }
    bool set = false;
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        const std::size_t equals = std::min(pair.find('='), pair.size());
        if (sameName(decoded(pair.substr(0, equals)), name)) {
            const std::string value = decoded(pair.substr(std::min(equals + 1, pair.size())));
            // A bare name or an empty value switches the flag on; any other text, such as "0",
            // switches it off, even after an earlier pair that set it.
            set = value.empty() || value == "1" || sameName(value, "true");
        }
    }
    return set;
}

std::string withSeparator(const std::string& number, const std::string& from,
                          const std::string& to) {
    // Replaces the first occurrence only: "4,7" from "," to "." finds 1 and gives "4" + "." + "7".
    const std::size_t at = number.find(from);
    if (at == std::string::npos) {
        return number;
    }
    std::string out(number, 0, at);
    out.append(to);
    out.append(number, at + from.size(), std::string::npos);
    return out;
}

std::optional<int> exerciseOf(const std::array<double, kStartValueCount>& values) {
    if (!givenExercise) {
        return std::nullopt;
    }
    const StartValues own = exerciseValues(*givenExercise);
    for (std::size_t i = 0; i < kStartValueCount; ++i) {
        // Exact comparison works because readStartValue has already rounded the exercise's values
        // to what a box shows and a transfer reads.
        if (own[i] != values[i]) {
            return std::nullopt;
        }
    }
    return givenExercise;
}

std::string startValuesQuery(const std::array<double, kStartValueCount>& values) {
    if (const std::optional<int> exercise = exerciseOf(values)) {
        return "exercise=" + std::to_string(*exercise);
    }
    std::string query;
    for (std::size_t i = 0; i < kStartValueCount; ++i) {
        if (i > 0) {
            query += '&';
        }
        query += kStartValueNames[i];
        query += '=';
        // Written with a point whatever the user's separator, as startValuesFromQuery requires.
        query += withSeparator(model::generalForm(values[i]), model::decimalSeparator(), ".");
    }
    return query;
}

std::string windowTitle(std::optional<int> exercise) {
    std::string title = i18n::tr(N_("Ladder Circuit Computatios:")); // the program's own spelling
    if (exercise) {
        title += ' ' + i18n::tr(N_("Exercise %1"), {std::to_string(*exercise)});
    }
    return title;
}

// Replaces any earlier listener; an empty function ends the notices.
void onValuesTransferred(std::function<void(const std::string& query)> listener) {
    transferListener = std::move(listener);
}

void valuesTransferred(const std::array<double, kStartValueCount>& values) {
    if (transferListener) {
        transferListener(startValuesQuery(values));
    }
}

void setStartValues(const StartValues& values, std::optional<int> exercise) {
    given = values;
    givenExercise = exercise;
}

std::optional<int> startsAsExercise() {
    // Tests the values given at the start, whereas exerciseOf tests the ones passed to it: a start
    // with one value replaced is no exercise here, yet transferring the exercise's own values
    // later still counts as one there.
    return givenExercise && given == exerciseValues(*givenExercise) ? givenExercise : std::nullopt;
}

void setStartInPractice(bool practice) {
    givenPractice = practice;
}

bool startInPractice() {
    return givenPractice;
}

const StartValues& startValues() {
    return given;
}

} // namespace app
