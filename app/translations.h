#pragma once

// The catalogues made at build time from po/*.po (po/make_catalogues.py):
// for each language, its translated texts sorted by their English words.

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace i18n {

struct Entry {
    const char* english;
    const char* translated;
};

struct Catalogue {
    const char* code; // as the file is named: "de", "pt_BR"
    const Entry* entries;
    std::size_t size;
};

std::span<const Catalogue> catalogues();

// The texts of a catalogue made without them (the page's: each language's
// come with its start state), given at run time before the language is set.
void provideTexts(const std::string& code,
                  std::vector<std::pair<std::string, std::string>> entries);

} // namespace i18n
