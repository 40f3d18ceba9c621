// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/language.h"

#include <algorithm>
#include <cstdlib>

#include "i18n/compiled_catalogs.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace tubepi::i18n {

namespace {

// "en_GB.UTF-8", "en-GB", "en@euro" → "en"; "C" and "POSIX", with any codeset, name no language.
std::string LanguageCode(std::string_view locale) {
    std::string code;
    for (const char c : locale.substr(0, locale.find_first_of("_-.@"))) {
        // Lowered by hand and for ASCII only, so the result doesn't depend on the C locale.
        code += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (code == "c" || code == "posix") code.clear();
    return code;
}

}  // namespace

std::span<const Language> Languages() {
    // Built on the first call and unchanged after that, so the spans returned stay valid while the
    // program runs.
    static const std::vector<Language> languages = [] {
        std::vector<Language> all{Language::Russian};
        for (const CompiledCatalog& catalog : CompiledCatalogs()) all.push_back({catalog.code});
        return all;
    }();
    return languages;
}

// The comparison is exact: "EN" finds nothing. ChooseLanguage lowers its codes beforehand, while a
// --lang value is compared as typed.
std::optional<Language> LanguageNamed(std::string_view code) {
    const std::span<const Language> languages = Languages();
    const auto found = std::find_if(languages.begin(), languages.end(),
                                    [code](Language language) { return language.code == code; });
    if (found == languages.end()) return std::nullopt;
    return *found;
}

// With a catalog for English alone, {"de_DE", "ru_RU"} gives Russian, the first match, and
// {"de_DE"} gives English.
Language ChooseLanguage(std::optional<Language> asked, const std::vector<std::string>& userLanguages) {
    if (asked) return *asked;
    bool named = false;
    for (const std::string& locale : userLanguages) {
        const std::string code = LanguageCode(locale);
        // Skipped before named is set, so a list of nothing but C or POSIX still ends in Russian.
        if (code.empty()) continue;
        if (const auto language = LanguageNamed(code)) return *language;
        named = true;
    }
    // English is returned without a look at the catalogs; if none has its code, Translated falls
    // back to the Russian text.
    return named ? Language::English : Language::Russian;
}

std::vector<std::string> UserLanguagesOf(const Environment& environment) {
    std::vector<std::string> languages;
    if (const auto list = environment("LANGUAGE")) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            // Empty items are dropped: "en::ru" gives en and ru.
            if (colon != 0) languages.emplace_back(rest.substr(0, colon));
            // Needed to end the loop: npos + 1 wraps to 0, so remove_prefix would take nothing off
            // the last item.
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto value = environment(name);
        // A variable set to an empty string counts as unset, and the next one is tried.
        if (value && !value->empty()) {
            languages.push_back(*value);
            break;
        }
    }
    return languages;
}

std::vector<std::string> UserLanguages() {
#ifdef _WIN32
    ULONG count = 0;
    ULONG length = 0;
    // Without a buffer the call only reports the length needed; the second call fills in the
    // names.
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length)) return {};
    std::wstring names(length, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length)) return {};
    // A list of names, each ended by a null, and a null after the last.
    std::vector<std::string> languages;
    for (std::size_t start = 0; start < names.size() && names[start] != L'\0';) {
        const std::size_t end = names.find(L'\0', start);
        // Language names are ASCII, such as "ru-RU".
        std::string name;
        for (std::size_t i = start; i < end; ++i) name += names[i] < 0x80 ? static_cast<char>(names[i]) : '?';
        languages.push_back(name);
        start = end + 1;
    }
    return languages;
#else
    return UserLanguagesOf([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // Null has to be caught here, since a std::string can't be built from it.
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    });
#endif
}

}  // namespace tubepi::i18n
