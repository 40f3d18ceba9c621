// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "i18n/decimal_separator.h"
#include "i18n/texts.h"

namespace tubepi::i18n {
namespace {

// Each row gives a simulated environment and an optional --lang value, which outranks every
// variable. A LANGUAGE list is searched from the left, so "de:ru:en" gives Russian, and LANG is
// consulted if nothing in the list matches: "fr_FR:de" with ru_RU ends in Russian. With no
// language named, or only C or POSIX, the result is Russian; with only unsupported ones it is
// English.
TEST(LanguageTest, TheRuleOverTheEnvironment) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* asked;  // --lang, or nullptr
        Language language;
    };
    const Case cases[] = {
        {{}, nullptr, Language::Russian},
        {{{"LANG", "C"}}, nullptr, Language::Russian},
        {{{"LANG", "POSIX"}}, nullptr, Language::Russian},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, nullptr, Language::Russian},  // LC_ALL overrides
        {{{"LANG", "en_GB.UTF-8"}}, nullptr, Language::English},
        {{{"LANG", "ru_RU.UTF-8"}}, nullptr, Language::Russian},
        {{{"LANG", "de_DE.UTF-8"}}, nullptr, Language::English},  // named, but not one the program has
        {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, nullptr, Language::English},
        {{{"LC_MESSAGES", "ru_UA.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, nullptr, Language::Russian},
        {{{"LANGUAGE", "de:ru:en"}, {"LANG", "en_GB.UTF-8"}}, nullptr, Language::Russian},
        {{{"LANGUAGE", "fr"}, {"LANG", "en_GB.UTF-8"}}, nullptr, Language::English},
        {{{"LANGUAGE", "fr_FR:de"}, {"LANG", "ru_RU.UTF-8"}}, nullptr, Language::Russian},
        {{{"LANGUAGE", ""}, {"LANG", "de_AT"}}, nullptr, Language::English},
        {{{"LANG", "en_GB.UTF-8"}}, "ru", Language::Russian},
        {{{"LANG", "ru_RU.UTF-8"}}, "en", Language::English},
        {{}, "en", Language::English},
    };
    for (const Case& c : cases) {
        // Unset and empty stay distinct here: a missing variable gives nullopt, while LANGUAGE=""
        // gives an empty string, which must not stop LANG from being used.
        const auto environment = [&](const char* name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            if (found == c.environment.end()) return std::nullopt;
            return found->second;
        };
        // A null pointer means that --lang was not given, and must not reach LanguageNamed.
        const std::optional<Language> asked = c.asked ? LanguageNamed(c.asked) : std::nullopt;
        std::string shown;
        for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
        EXPECT_EQ(ChooseLanguage(asked, UserLanguagesOf(environment)), c.language)
            << shown << (c.asked ? c.asked : "");
    }
}

// These names use a hyphen where the environment has an underscore. The order of the list decides:
// de-DE is passed over and ru-RU wins before en-US is reached.
TEST(LanguageTest, WindowsLanguageNamesCountToo) {
    EXPECT_EQ(ChooseLanguage(std::nullopt, {"de-DE", "ru-RU", "en-US"}), Language::Russian);
    EXPECT_EQ(ChooseLanguage(std::nullopt, {"uk-UA"}), Language::English);
}

// The match is exact and case-sensitive; other names give nullopt instead of a default language.
TEST(LanguageTest, OnlyRuAndEnAreNamesOfLanguages) {
    EXPECT_EQ(LanguageNamed("ru"), Language::Russian);
    EXPECT_EQ(LanguageNamed("en"), Language::English);
    EXPECT_EQ(LanguageNamed("de"), std::nullopt);
    EXPECT_EQ(LanguageNamed("RU"), std::nullopt);
}

// The one rule for every platform's setting: Windows' regional one, the C library's locale, Qt's
// and the browser's.
TEST(DecimalSeparatorTest, OneCharacterSettingsOnly) {
    // The dot is the fallback for unusable settings. The Arabic separator is one character to a
    // reader but two bytes in UTF-8, so it does not fit in the char returned.
    const std::pair<std::string_view, char> cases[] = {
        {",", ','}, {".", '.'}, {"'", '\''},
        // Unusable: nothing, more than one character, a character the fields cannot hold, a digit.
        {"", '.'}, {",,", '.'}, {"٫", '.'}, {"5", '.'},
    };
    for (const auto& [setting, separator] : cases) EXPECT_EQ(SeparatorOfSetting(setting), separator) << setting;
}

// Values are matched by name, not position: "text" is passed first although {option} comes first
// in the pattern. A place without a value keeps its braces.
TEST(TextsTest, PlacesFilledByName) {
    EXPECT_EQ(Fill("{option}: '{text}' is not a number", {{"text", "abc"}, {"option", "--ua"}}),
              "--ua: 'abc' is not a number");
    EXPECT_EQ(Fill("{unknown} stays", {}), "{unknown} stays");
    EXPECT_EQ(Translate(Text::Decibel, Language::Russian), "дБ");
    EXPECT_EQ(Translate(Text::Microhenry, Language::English), "µH");
}

}  // namespace
}  // namespace tubepi::i18n
