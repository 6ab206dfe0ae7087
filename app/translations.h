#pragma once

// The catalogues made at build time from po/*.po (po/make_catalogues.py):
// for each language, its translated texts one after the other, each ending
// in a NUL, and their entries sorted by the key of their English words. A
// key is the 32-bit FNV-1a hash of the English text's UTF-8 bytes; the
// catalogues' maker checks that no two English texts share one. (The
// English words are in the program where they are used, so a catalogue
// need not hold them again.)

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace i18n {

struct Entry {
    std::uint32_t key; // keyOf(the English text)
    std::uint32_t at;  // where its translation starts in the catalogue's texts
};

struct Catalogue {
    const char* code; // as the file is named: "de", "pt_BR"
    const Entry* entries;
    std::size_t size;
    const char* texts;
};

constexpr std::uint32_t keyOf(std::string_view english) {
    std::uint32_t key = 2166136261U;
    for (const char c : english) {
        key = (key ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    return key;
}

std::span<const Catalogue> catalogues();

// The texts of a catalogue made without them (the page's: each language's
// come with its start state), given at run time before the language is set:
// each translation with its English words' key, in the order of the keys.
void provideTexts(const std::string& code,
                  const std::vector<std::pair<std::uint32_t, std::string>>& entries);

} // namespace i18n
