// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/program_language.h"

#include "i18n/texts.h"

namespace tubepi::i18n {

namespace {

// Settles which language the program speaks and reads the command line that may ask for one.
// ParseProgramArguments turns the arguments into a language or a usage message. SetProgramLanguage
// stores a choice in the static held here, and ProgramLanguage returns it, or the user's language
// while nothing is stored.
std::optional<Language>& AskedLanguage() {
    static std::optional<Language> asked;
    return asked;
}

std::string LanguageChoices() {
    std::string choices;
    for (const Language language : Languages()) {
        if (!choices.empty()) choices += '|';
        choices += language.code;
    }
    return choices;
}

constexpr OptionRule kProgramOptions[] = {{"--lang", true}};

}  // namespace

// Only the last value is looked up: "--lang=en --lang=xx", with no xx catalog, gives nothing
// rather than en.
std::optional<Language> LanguageAsked(const CommandLine& line) {
    const std::optional<std::string> code = line.Last("--lang");
    return code ? LanguageNamed(*code) : std::nullopt;
}

std::variant<ProgramArguments, std::string> ParseProgramArguments(const std::vector<std::string>& arguments,
                                                                  Language userLanguage) {
    const CommandLine line = ReadCommandLine(arguments, kProgramOptions);
    const ProgramArguments parsed{LanguageAsked(line)};
    const Language language = parsed.language.value_or(userLanguage);
    const auto usageError = [&](const std::string& fault) {
        return fault + "\n" + Fill(Translate(Text::ProgramUsage, language), {{"choices", LanguageChoices()}});
    };
    // Faults are dealt with first: once there is none, a --lang that was given has a value, and
    // Last can be dereferenced below.
    if (line.fault) return usageError(FaultText(*line.fault, language));
    if (line.Has("--lang") && !parsed.language) {
        return usageError(Fill(Translate(Text::NotAChoice, language), {{"option", "--lang"},
                                                                       {"text", Printable(*line.Last("--lang"))},
                                                                       {"choices", LanguageChoices()}}));
    }
    return parsed;
}

void SetProgramLanguage(std::optional<Language> asked) { AskedLanguage() = asked; }

Language UserLanguage() {
    static const Language user = ChooseLanguage(std::nullopt, UserLanguages());
    return user;
}

Language ProgramLanguage() { return AskedLanguage().value_or(UserLanguage()); }

}  // namespace tubepi::i18n
