// Ladder.exe's command line. The options and their texts are the desktop
// program's; what differs is where the answers go. A windowed program has
// standard handles only where they were redirected (or handed on, as Wine
// does from a shell); without them the answer goes to the console the
// program was started from, and where there is none (a shortcut, Explorer's
// double click) to a message box, so that the user learns it all the same.

#include "app/i18n.h"
#include "app/start_values.h"
#include "app/startup.h"
#include "app/version.h"
#include "app/windows/program_windows.h"
#include "win32_backend.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

namespace {

bool writable(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Writes the text to standard output or error (`which`), else to the console
// the program was started from, else shows it in a message box.
void tell(DWORD which, const std::string& text) {
    HANDLE out = GetStdHandle(which);
    if (!writable(out) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
    }
    const std::wstring shown = vcl::native::wide(text);
    DWORD mode = 0, written = 0;
    if (writable(out) && GetConsoleMode(out, &mode)) {
        WriteConsoleW(out, shown.data(), static_cast<DWORD>(shown.size()), &written, nullptr);
    } else if (!writable(out) ||
               !WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) {
        const UINT icon = which == STD_ERROR_HANDLE ? MB_ICONERROR : MB_ICONINFORMATION;
        MessageBoxW(nullptr, shown.c_str(), L"Ladder", MB_OK | icon);
    }
}

// A mistake in the command line: exit status 2.
int mistake(const std::string& what, bool tryHelp = true) {
    tell(STD_ERROR_HANDLE,
         "Ladder: " + what + "\n" + (tryHelp ? "Try 'Ladder --help'.\n" : std::string()));
    return 2;
}

std::string help() {
    std::string languages;
    for (const std::string& code : i18n::available()) {
        languages += (languages.empty() ? "" : ", ") + code;
    }
    return std::string(i18n::tr(N_("Usage:"))) +
           " Ladder [--help] [--version] [--lang CODE] [--source V] [--r1 R] ... [--r8 R] "
           "[--rl R]\n\n" +
           i18n::tr(N_("A teaching program for one resistor ladder: reduce it step by step to "
                       "its total\nresistance, expand it back to every resistor's voltage, "
                       "current and power, and\nfind the Thevenin and Norton equivalents of the "
                       "load side.")) +
           "\n" + i18n::tr(N_("In the window, F1 opens the guide and Ctrl+P prints the window.")) +
           "\n\n" + i18n::tr(N_("Options:")) + "\n  -h, --help     " +
           i18n::tr(N_("Show this help and exit.")) + "\n  -v, --version  " +
           i18n::tr(N_("Show the version and exit.")) + "\n  --lang CODE    " +
           i18n::tr(N_("Show the window in this language (%1); without it, in the user's."),
                    {languages}) +
           "\n  --source V     " + i18n::tr(N_("Start with this source voltage, in volts.")) +
           "\n  --r1 R ... --r8 R, --rl R\n                 " +
           i18n::tr(N_("Start with these resistances, in kilo-ohms.")) + "\n\n" +
           i18n::tr(N_("Start values are written with \".\" or with the user's decimal "
                       "separator;\nRestore_Originals brings them back.")) +
           "\n";
}

// One option as given: "--r1 47" or "--r1=47" (value), "--help" (none).
struct Option {
    std::string name;
    std::optional<std::string> value;
};

bool takesValue(const std::string& name) {
    return name == "lang" || startValueIndex(name) < kStartValueCount;
}

} // namespace

int answerCommandLine() {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; words != nullptr && i < count; ++i) {
        arguments.push_back(vcl::native::narrow(words[i]));
    }
    LocalFree(words);

    std::vector<Option> options;
    std::optional<std::string> error;
    for (std::size_t i = 0; i < arguments.size() && !error; ++i) {
        const std::string& argument = arguments[i];
        const std::size_t dashes = argument.rfind("--", 0) == 0  ? 2
                                   : argument.rfind("-", 0) == 0 ? 1
                                                                 : 0;
        const std::size_t equals = argument.find('=');
        Option option{argument.substr(dashes, equals - dashes), std::nullopt};
        if (equals != std::string::npos) {
            option.value = argument.substr(equals + 1);
        }
        if (dashes == 0 || option.name.empty()) {
            error = "unexpected argument '" + argument + "'";
        } else if (option.name == "h" || option.name == "help" || option.name == "v" ||
                   option.name == "version") {
            option.name = option.name.substr(0, 1);
        } else if (!takesValue(option.name)) {
            error = "Unknown option '" + option.name + "'.";
        } else if (!option.value && i + 1 < arguments.size()) {
            option.value = arguments[++i];
        } else if (!option.value) {
            error = "Missing value after '" + argument + "'.";
        }
        options.push_back(option);
    }
    // The language of the window and of these answers: --lang, else the user's.
    std::string language = i18n::choose(userLanguages());
    for (const Option& option : options) {
        if (option.name == "lang" && option.value) {
            language = *option.value;
        }
    }
    i18n::setLanguage(language);
    if (error) {
        return mistake(*error);
    }
    const auto given = [&options](const char* name) {
        return std::any_of(options.begin(), options.end(),
                           [name](const Option& option) { return option.name == name; });
    };
    if (given("h") || given("v")) {
        tell(STD_OUTPUT_HANDLE, given("h") ? help() : "Ladder " LADDER_VERSION "\n");
        return -1;
    }
    StartValues values;
    for (const Option& option : options) {
        if (const std::size_t i = startValueIndex(option.name); i < kStartValueCount) {
            try {
                values[i] = readStartValue("--" + option.name, *option.value, true);
            } catch (const std::invalid_argument& bad) {
                return mistake(bad.what(), false);
            }
        }
    }
    setStartValues(values);
    return 0;
}

} // namespace app
