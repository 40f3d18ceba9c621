#include "i18n/program_language.h"

#include "i18n/texts.h"

namespace tubepi::i18n {

namespace {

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

// Control characters of a typed argument are not echoed to the terminal.
std::string Printable(std::string_view text) {
    std::string shown;
    for (const char c : text) shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return shown;
}

}  // namespace

std::variant<ProgramArguments, std::string> ParseProgramArguments(const std::vector<std::string>& arguments,
                                                                  Language userLanguage) {
    const auto usageError = [&](Text text, std::string_view option, std::string_view value) {
        return Fill(Translate(text, userLanguage), {{"option", option}, {"text", Printable(value)},
                                                    {"choices", LanguageChoices()}}) +
               "\n" + Fill(Translate(Text::ProgramUsage, userLanguage), {{"choices", LanguageChoices()}});
    };
    ProgramArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        std::string value;
        if (argument == "--lang") {
            if (i + 1 == arguments.size()) return usageError(Text::ValueMissing, "--lang", {});
            value = arguments[++i];
        } else if (argument.starts_with("--lang=")) {
            value = argument.substr(7);
        } else {
            return usageError(Text::UnknownOption, Printable(argument), {});
        }
        parsed.language = LanguageNamed(value);
        if (!parsed.language) return usageError(Text::NotAChoice, "--lang", value);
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
