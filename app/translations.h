#pragma once

// The catalogues made at build time from po/*.po (po/make_catalogues.py):
// for each language, its translated texts sorted by their English words.

#include <cstddef>
#include <span>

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

} // namespace i18n
