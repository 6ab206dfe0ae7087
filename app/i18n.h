#pragma once

// The languages the program speaks. English is the program's own text, in
// the code; every other language is a catalogue made at build time from its
// translators' file (po/LANG.po), carried inside the program. A text is
// looked up by its English words, which stay the text wherever a catalogue
// lacks it:
//
//   i18n::setLanguage(i18n::choose({"de_DE.UTF-8"}));
//   i18n::tr("Enable Comments")                  -> "Kommentare an"
//   i18n::tr("Changing %1", {"R1"})              -> "Ändere R1"
//
// The decimal separator is not the language's: it stays with the user's
// regional number format (model/value_text.h).

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Marks a text for the translators' template (po/ladder.pot); the program
// looks it up with i18n::tr where it shows it.
#define N_(text) text

namespace i18n {

// The codes of the languages the program has, English ("en") first.
std::vector<std::string> available();

// The first of the user's preferred languages that the program has, by
// exact code or else by language alone ("de_AT" -> "de", "pt" -> "pt_BR");
// "en" where none is ("C" and "POSIX" mean English). Codes may be written
// as locales or as web tags: "de_DE.UTF-8", "pt-BR", "fr".
std::string choose(const std::vector<std::string>& preferred);

// The user's languages from the environment, in gettext's order: each entry
// of LANGUAGE, then the first of LC_ALL, LC_MESSAGES and LANG that is set.
std::vector<std::string> fromEnvironment();

void setLanguage(const std::string& code);
// The language texts are shown in now, as a code available() lists.
const std::string& language();

// The text in the current language.
const char* tr(const char* english);
// The same with %1, %2, ... replaced by the arguments, in any order the
// translation puts them.
std::string tr(const char* english, std::initializer_list<std::string_view> arguments);

// A message of the model's in the current language: its fixed texts, and the
// parse message with the student's text kept whole.
std::string translateMessage(const std::string& english);

} // namespace i18n
