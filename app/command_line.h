#pragma once

// The programs' command line, one for the desktop and the Windows program:
// the options, their help text and how they are read. An edition hands over
// its arguments and writes the answer where its platform shows it; the
// manual page's OPTIONS are made from the same table at build time.
//
//   Ladder --r1 47 --rl 2.2   ->  status 0: R1 and RL start at 47 and 2.2
//   Ladder --version          ->  status -1, output "Ladder 1.8\n"
//   Ladder --r1 abc           ->  status 2, error "Ladder: --r1: 'abc' is not a number\n"
//   Ladder --bogus            ->  status 2, error "Ladder: Unknown option 'bogus'.\n
//                                                  Try 'Ladder --help'.\n"

#include <string>
#include <vector>

namespace app {

// One line of the options' table: how it is written, and what it does (a
// text to translate). Options taking a value show its placeholder.
struct CommandLineOption {
    const char* written; // "-h, --help", "--lang CODE"
    const char* help;
};

// The options, in the order --help lists them.
const std::vector<CommandLineOption>& commandLineOptions();

// An option's text in the language set now (the languages filled in).
std::string optionHelp(const CommandLineOption& option);

// The options' closing note (start values' separators), to translate.
const char* commandLineNote();

// What the command line asks of the program.
struct CommandLineAnswer {
    // 0: open the window; -1: answered (--help, --version), exit status 0;
    // otherwise the exit status of a mistake.
    int status = 0;
    std::string output; // for standard output
    std::string error;  // for standard error
};

// Reads the arguments (without the program's name): chooses the window's
// language (--lang, else the first of the user's that the program has) and
// this run's start values (--source,
// --r1 .. --r8, --rl, read with "." or with the decimal separator set now).
// Options of the toolkit underneath (`toolkitValued` take a value,
// `toolkitFlags` none; "-platform offscreen") are passed over. Options are
// written with one dash or two, their value after a space or "=".
CommandLineAnswer readCommandLine(const std::vector<std::string>& arguments,
                                  const std::vector<std::string>& userLanguages,
                                  const std::vector<std::string>& toolkitValued = {},
                                  const std::vector<std::string>& toolkitFlags = {});

// The whole --help text in the language set now.
std::string commandLineHelp();

} // namespace app
