// Writes the manual page from its template, with the OPTIONS the programs'
// --help lists (app/command_line.h), so the two never disagree. Run at build
// time:
//   man_page Ladder.1.template Ladder.1
// The template's line ".\" OPTIONS" becomes one tagged paragraph an option.

#include "app/command_line.h"
#include "app/i18n.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

// Roff's own characters: a dash is "\-", a backslash "\e".
std::string roff(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out += c == '-' ? std::string("\\-") : c == '\\' ? std::string("\\e") : std::string(1, c);
    }
    return out;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: man_page TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::ofstream out(argv[2]);
    i18n::setLanguage("en");
    for (std::string line; std::getline(in, line);) {
        if (line != ".\\\" OPTIONS") {
            out << line << '\n';
            continue;
        }
        for (const app::CommandLineOption& option : app::commandLineOptions()) {
            out << ".TP\n.B " << roff(option.written) << '\n'
                << roff(app::optionHelp(option)) << '\n';
        }
    }
    return in.eof() && out.good() ? 0 : 1;
}
