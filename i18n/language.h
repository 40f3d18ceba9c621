// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which language the program speaks: Russian, its own, or one of those its translation files
// give.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tubepi::i18n {

struct Language {
    std::string_view code;  // "ru", "en": as the command line and the translation files name it
    friend constexpr bool operator==(Language, Language) = default;

    static const Language Russian;
    // Where the user names only languages that the program does not have.
    static const Language English;
};
inline constexpr Language Language::Russian{"ru"};
inline constexpr Language Language::English{"en"};

// Russian, then the languages of the translation files.
std::span<const Language> Languages();

// The language with that code, if the program has it.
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
