/*
 * Chooses a language and looks texts up in it. setLanguage settles a code through choose and
 * points catalogue at its texts; tr finds a text by the key of its English words and gives those
 * words back where there is no catalogue or no entry. provideTexts adds catalogues at run time,
 * which find prefers to the built-in ones. The current code and catalogue are shared without a
 * lock, so changes and look-ups must not overlap.
 */
#include "app/i18n.h"

#include "app/translations.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace i18n {

namespace {

std::string current = "en";
const Catalogue* catalogue = nullptr;

// A catalogue whose texts came at run time.
struct Provided {
    std::string code;
    std::string texts;
    std::vector<Entry> entries;
    Catalogue catalogue{};
};
std::vector<Provided>& provided() {
    static std::vector<Provided> all;
    return all;
}

// "de_DE.UTF-8@euro" -> "de_de"; "pt-BR" -> "pt_br".
std::string normalized(std::string_view code) {
    std::string out;
    for (const char c : code) {
        if (c == '.' || c == '@') {
            break;
        }
        out += c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string primary(const std::string& code) {
    return code.substr(0, code.find('_'));
}

const Catalogue* find(const std::string& code) {
    for (const Provided& p : provided()) {
        if (code == p.code) {
            return &p.catalogue;
        }
    }
    for (const Catalogue& c : catalogues()) {
        if (code == c.code) {
            return &c;
        }
    }
    return nullptr;
}

} // namespace

// The entries have to come in ascending order of key: they are stored as given, and tr searches
// them by halves.
void provideTexts(const std::string& code,
                  const std::vector<std::pair<std::uint32_t, std::string>>& entries) {
    provided().push_back({code, {}, {}, {}});
    Provided& p = provided().back();
    for (const auto& [key, translated] : entries) {
        // The offset is taken before the text is added: after a first text of 2 bytes and its
        // null, the next starts at 3.
        p.entries.push_back({key, static_cast<std::uint32_t>(p.texts.size())});
        p.texts.append(translated).push_back('\0');
    }
    // (Moving the vector keeps every earlier catalogue's texts where they are.)
    for (Provided& each : provided()) {
        // Set again for all, not just the new one: push_back may have moved the elements, and a
        // short string can keep its characters inside itself, so that data() changes with the
        // move.
        each.catalogue = {nullptr, each.entries.data(), each.entries.size(), each.texts.data()};
    }
    // The push may have moved the catalogue in use, and the new texts may be the current
    // language's.
    catalogue = find(current);
}

std::vector<std::string> available() {
    std::vector<std::string> codes{"en"};
    for (const Catalogue& c : catalogues()) {
        codes.emplace_back(c.code);
    }
    return codes;
}

// An entry is tried in full, exactly and then by language, before the next one: {"de_AT", "fr"}
// gives "de" where both "de" and "fr" are there, though "fr" would match exactly.
std::string choose(const std::vector<std::string>& preferred) {
    const std::vector<std::string> codes = available();
    for (const std::string& wanted : preferred) {
        const std::string code = normalized(wanted);
        if (code.empty()) {
            continue;
        }
        if (code == "c" || code == "posix") {
            return "en";
        }
        for (const std::string& have : codes) {
            if (normalized(have) == code) {
                return have;
            }
        }
        for (const std::string& have : codes) {
            if (primary(normalized(have)) == primary(code)) {
                return have;
            }
        }
    }
    return "en";
}

std::vector<std::string> fromEnvironment() {
    std::vector<std::string> preferred;
    if (const char* list = std::getenv("LANGUAGE"); list != nullptr) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            // An empty item is skipped: "de::fr" gives "de" and "fr".
            if (colon != 0) {
                preferred.emplace_back(rest.substr(0, colon));
            }
            rest = colon == std::string_view::npos ? "" : rest.substr(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset; the first with a value ends the search.
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            preferred.emplace_back(value);
            break;
        }
    }
    return preferred;
}

void setLanguage(const std::string& code) {
    current = choose({code});
    catalogue = find(current);
}

const std::string& language() {
    return current;
}

const char* tr(const char* english) {
    if (catalogue == nullptr) {
        return english;
    }
    const std::uint32_t key = keyOf(english);
    const Entry* begin = catalogue->entries;
    const Entry* end = begin + catalogue->size;
    const Entry* at = std::lower_bound(begin, end, key,
                                       [](const Entry& e, std::uint32_t k) { return e.key < k; });
    return at != end && at->key == key ? catalogue->texts + at->at : english;
}

std::string tr(const char* english, std::initializer_list<std::string_view> arguments) {
    const std::string_view text = tr(english);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // '1' gives 0, the first argument. A character below '1' wraps to a huge number and a
        // final '%' gives 99, so both stay as text. One digit is read: "%12" is argument 1 and
        // then "2".
        const auto n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : 99;
        if (text[i] == '%' && n < arguments.size()) {
            out += arguments.begin()[n];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string translateMessage(const std::string& english) {
    static constexpr std::string_view kParseTail = "' is not a valid floating point value";
    if (english.size() >= kParseTail.size() + 1 && english.front() == '\'' &&
        english.ends_with(kParseTail)) {
        // The tail starts with the closing quote and has 37 characters: for 'abc' the message has
        // 41, and 41 - 37 - 1 leaves the 3 of abc.
        const std::string_view text =
            std::string_view(english).substr(1, english.size() - kParseTail.size() - 1);
        return tr(N_("'%1' is not a valid floating point value"), {text});
    }
    for (const char* fixed :
         {N_("Invalid floating point operation"), N_("Floating point division by zero"),
          N_("Floating point overflow")}) {
        if (english == fixed) {
            return tr(fixed);
        }
    }
    return english;
}

} // namespace i18n
