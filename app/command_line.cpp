/*
 * Turns the program's arguments into the settings the window starts with, and writes the help
 * text. readCommandLine first collects the options in one pass, then sets the language, then
 * answers a mistake or a request for help or version, and only after that reads the start values.
 * Values, exercise and practice mode do not travel in the returned answer: they are handed over
 * through setStartValues and setStartInPractice, once everything has been read without a mistake.
 */
#include "app/command_line.h"

#include "app/i18n.h"
#include "app/start_values.h"
#include "app/version.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace app {

namespace {

// Not translated; commandLineHelp puts it after the translated "Usage:", which is why it begins
// with a space.
constexpr const char* kUsage = " Ladder [--help] [--version] [--lang CODE] [--exercise N] "
                               "[--practice] [--source V] [--r1 R] ... [--r8 R] [--rl R]";

// The column the options' texts start in.
constexpr std::size_t kHelpColumn = 17;

std::string languageList() {
    std::string languages;
    for (const std::string& code : i18n::available()) {
        languages += (languages.empty() ? "" : ", ") + code;
    }
    return languages;
}

// One option as given: "--r1 47" or "--r1=47" (value), "--help" (none).
struct Given {
    std::string name;
    std::optional<std::string> value;
};

// Relies on startValueIndex giving kStartValueCount or more for a name it does not know.
bool takesValue(const std::string& name) {
    return name == "lang" || name == "exercise" || startValueIndex(name) < kStartValueCount;
}

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// tryHelp is false where a value was refused: the option itself was right, so the message stands
// alone.
CommandLineAnswer mistake(const std::string& what, bool tryHelp = true) {
    return {2, {}, "Ladder: " + what + "\n" + (tryHelp ? "Try 'Ladder --help'.\n" : "")};
}

} // namespace

// Feeds the help text only. The parser does not consult it, so a new option has to be entered
// here, in kUsage and in readCommandLine.
const std::vector<CommandLineOption>& commandLineOptions() {
    static const std::vector<CommandLineOption> options = {
        {"-h, --help", N_("Show this help and exit.")},
        {"-v, --version", N_("Show the version and exit.")},
        {"--lang CODE", N_("Show the window in this language (%1); without it, in the user's.")},
        {"--exercise N", N_("Start with exercise N's values (1 to 99999): the same ladder for the "
                            "same N everywhere.")},
        {"--practice", N_("Start in practice mode: each step asks for its results before it "
                          "shows them.")},
        {"--source V", N_("Start with this source voltage, in volts.")},
        {"--r1 R ... --r8 R, --rl R", N_("Start with these resistances, in kilo-ohms.")},
    };
    return options;
}

// The language list is passed for every option, but only the text of --lang has a %1 for it.
std::string optionHelp(const CommandLineOption& option) {
    return i18n::tr(option.help, {languageList()});
}

const char* commandLineNote() {
    return N_("Start values are written with \".\" or with the user's decimal separator;\n"
              "Restore_Originals brings them back.");
}

std::string commandLineHelp() {
    std::string help = std::string(i18n::tr(N_("Usage:"))) + kUsage + "\n\n" +
                       i18n::tr(N_("A teaching program for one resistor ladder: reduce it step "
                                   "by step to its total\nresistance, expand it back to every "
                                   "resistor's voltage, current and power, and\nfind the Thevenin "
                                   "and Norton equivalents of the load side.")) +
                       "\n" +
                       i18n::tr(N_("In the window, F1 opens the guide and Ctrl+P prints the "
                                   "window.")) +
                       "\n\n" + i18n::tr(N_("Options:")) + "\n";
    for (const CommandLineOption& option : commandLineOptions()) {
        // "  -v, --version" has 15 characters, just fits the column of 17 and gets two spaces. The
        // resistances' entry has 27, so its text goes on the next line.
        const std::string written = std::string("  ") + option.written;
        // At least two spaces before the text, or the text on a line of its own.
        help += written.size() + 2 <= kHelpColumn
                    ? written + std::string(kHelpColumn - written.size(), ' ')
                    : written + "\n" + std::string(kHelpColumn, ' ');
        help += optionHelp(option) + "\n";
    }
    return help + "\n" + i18n::tr(commandLineNote()) + "\n";
}

CommandLineAnswer readCommandLine(const std::vector<std::string>& arguments,
                                  const std::vector<std::string>& userLanguages,
                                  const std::vector<std::string>& toolkitValued,
                                  const std::vector<std::string>& toolkitFlags) {
    std::vector<Given> options;
    std::optional<std::string> error;
    for (std::size_t i = 0; i < arguments.size() && !error; ++i) {
        const std::string& argument = arguments[i];
        const std::size_t dashes = argument.rfind("--", 0) == 0  ? 2
                                   : argument.rfind("-", 0) == 0 ? 1
                                                                 : 0;
        const std::size_t equals = argument.find('=');
        // For "--r1=47" this takes 4 - 2 = 2 characters, "r1". Without "=" the count is npos minus
        // the dashes, larger than the argument, and substr takes the rest.
        Given option{argument.substr(dashes, equals - dashes), std::nullopt};
        if (equals != std::string::npos) {
            option.value = argument.substr(equals + 1);
        }
        // A lone "-" or "--" leaves an empty name and is refused here too. The toolkit's lists
        // come next, ahead of the program's own options, and what they match is left out of
        // options.
        if (dashes == 0 || option.name.empty()) {
            error = "unexpected argument '" + argument + "'";
        } else if (listed(toolkitFlags, option.name)) {
            continue;
        } else if (listed(toolkitValued, option.name)) {
            // A value after "=" is part of this argument; otherwise the next argument is the value
            // and is stepped over. Past the last argument the loop simply ends.
            i += option.value ? 0U : 1U;
            continue;
        } else if (option.name == "h" || option.name == "help" || option.name == "v" ||
                   option.name == "version") {
            option.name = option.name.substr(0, 1);
        } else if (option.name == "practice") {
            // a mode, no value
        } else if (!takesValue(option.name)) {
            error = "Unknown option '" + option.name + "'.";
        } else if (!option.value && i + 1 < arguments.size()) {
            // Takes the next argument whatever it looks like, so a value may begin with "-".
            option.value = arguments[++i];
        } else if (!option.value) {
            error = "Missing value after '" + argument + "'.";
        }
        options.push_back(option);
    }
    // The language of the window and of these answers: --lang, else the user's.
    std::string language = i18n::choose(userLanguages);
    // Goes through all options, so the last --lang wins.
    for (const Given& option : options) {
        if (option.name == "lang" && option.value) {
            language = *option.value;
        }
    }
    // Must precede the help, which is translated while it is built.
    i18n::setLanguage(language);
    if (error) {
        return mistake(*error);
    }
    const auto given = [&options](const char* name) {
        return std::any_of(options.begin(), options.end(),
                           [name](const Given& option) { return option.name == name; });
    };
    // Help wins over version, and both come before the start values are read, so an unreadable
    // number beside --help is not reported.
    if (given("h") || given("v")) {
        return {-1, given("h") ? commandLineHelp() : "Ladder " LADDER_VERSION "\n", {}};
    }
    // An exercise first: the values given beside it replace its own.
    StartValues values;
    std::optional<int> exercise;
    for (const Given& option : options) {
        if (option.name == "exercise") {
            try {
                // The value is present, since the first loop ends in an error when it is missing.
                // A second --exercise replaces the whole set.
                exercise = readExercise("--exercise", *option.value);
                values = exerciseValues(*exercise);
            } catch (const std::invalid_argument& bad) {
                return mistake(bad.what(), false);
            }
        }
    }
    for (const Given& option : options) {
        // With "--exercise 7 --r1 47" only r1 changes and the exercise's other values stay.
        if (const std::size_t i = startValueIndex(option.name); i < kStartValueCount) {
            try {
                values[i] = readStartValue("--" + option.name, *option.value, true);
            } catch (const std::invalid_argument& bad) {
                return mistake(bad.what(), false);
            }
        }
    }
    // Reached only when every value was read, so a mistake changes no start values.
    setStartValues(values, exercise);
    setStartInPractice(given("practice"));
    return {};
}

} // namespace app
