#pragma once

// Which language the program speaks: Russian or English.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tubepi::i18n {

enum class Language { Russian, English };

// "ru" or "en", as the command line names them.
std::optional<Language> LanguageNamed(std::string_view code);

// The language asked for if any; else the first of the user's languages (in order of
// preference, as locale names such as "en_GB.UTF-8" or "ru-RU") that the program has; English
// when the user names languages but none of those; Russian when none is named, or only C or POSIX.
Language ChooseLanguage(std::optional<Language> asked, const std::vector<std::string>& userLanguages);

// The user's languages as the environment names them: LANGUAGE's colon-separated list, then
// the first set of LC_ALL, LC_MESSAGES and LANG (each overriding the next, as in POSIX).
using Environment = std::function<std::optional<std::string>(const char* name)>;
std::vector<std::string> UserLanguagesOf(const Environment& environment);

// The running user's languages: on Windows the preferred UI languages, elsewhere the process
// environment's.
std::vector<std::string> UserLanguages();

}  // namespace tubepi::i18n
