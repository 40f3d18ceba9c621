// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/program_language.h"

#include <gtest/gtest.h>

namespace tubepi::i18n {
namespace {

// ParseProgramArguments returns either the parsed arguments or an error text. Only the last --lang
// value is judged, so the unknown "xx" does no harm when --lang=en follows it.
TEST(ProgramArgumentsTest, LanguageAskedFor) {
    struct Case {
        std::vector<std::string> arguments;
        std::optional<Language> language;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{"--lang", "en"}, Language::English},
        {{"--lang=ru"}, Language::Russian},
        {{"--lang", "ru", "--lang", "en"}, Language::English},  // the last one counts
        {{"--lang", "xx", "--lang=en"}, Language::English},     // the earlier ones are not read
    };
    for (const Case& c : cases) {
        const auto parsed = ParseProgramArguments(c.arguments, Language::Russian);
        // This must stop the test on an error, since std::get below would throw for the other
        // alternative. The text after << is evaluated only on failure, when the error string is
        // the one held.
        ASSERT_TRUE(std::holds_alternative<ProgramArguments>(parsed)) << std::get<std::string>(parsed);
        EXPECT_EQ(std::get<ProgramArguments>(parsed).language, c.language);
    }
}

// The user's language words the message unless a valid --lang is found, even one after the
// mistake. In "--lang --lang en" the second --lang is not taken as the first one's value, so a
// value is missing, but the en behind it still makes the message English for a Russian user. "EN"
// is no language name, so that message stays Russian.
TEST(ProgramArgumentsTest, UsageErrors) {
    struct Case {
        std::vector<std::string> arguments;
        Language user;
        const char* error;
    };
    const Case cases[] = {
        {{"--lang", "de"}, Language::English,
         "--lang: 'de' is not one of ru|en\nUsage: tubepi [--lang ru|en]"},
        {{"--lang"}, Language::English, "--lang needs a value\nUsage: tubepi [--lang ru|en]"},
        {{"--verbose"}, Language::English, "unknown option --verbose\nUsage: tubepi [--lang ru|en]"},
        {{"--lang=EN"}, Language::Russian,
         "--lang: «EN» — нужно одно из: ru|en\nИспользование: tubepi [--lang ru|en]"},
        {{"--lang", "--lang", "en"}, Language::Russian, "--lang needs a value\nUsage: tubepi [--lang ru|en]"},
        {{"en"}, Language::English, "unexpected value 'en'\nUsage: tubepi [--lang ru|en]"},
        {{"--lang", "en", "--lang", "de"}, Language::English,
         "--lang: 'de' is not one of ru|en\nUsage: tubepi [--lang ru|en]"},
        // The messages are in the language asked for, as tubepi-sheet's are.
        {{"--verbose", "--lang", "en"}, Language::Russian, "unknown option --verbose\nUsage: tubepi [--lang ru|en]"},
        // A control character typed into an argument is not echoed to the terminal.
        {{"--x\x1b[2J"}, Language::English, "unknown option --x?[2J\nUsage: tubepi [--lang ru|en]"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseProgramArguments(c.arguments, c.user);
        // front() needs at least one argument, so a row with an empty list does not belong in this
        // table.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.arguments.front();
        EXPECT_EQ(std::get<std::string>(parsed), c.error);
    }
}

// The setting is shared by the whole process and the second call replaces the first. Russian
// remains set for tests that run later in the same process.
TEST(ProgramLanguageTest, TheLanguageAskedForHoldsForTheWholeProgram) {
    SetProgramLanguage(Language::English);
    EXPECT_EQ(ProgramLanguage(), Language::English);
    SetProgramLanguage(Language::Russian);
    EXPECT_EQ(ProgramLanguage(), Language::Russian);
}

}  // namespace
}  // namespace tubepi::i18n
