// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language the running program speaks, for all its windows: the one its command line asks
// for, else the first of the user's languages that it has (see ChooseLanguage).

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "i18n/command_line.h"
#include "i18n/language.h"

namespace tubepi::i18n {

// What the window program's command line asks for: a language, or nothing.
struct ProgramArguments {
    std::optional<Language> language;
};

// The language a command line asks for: its last --lang, if that names a language the program
// has. The messages about the command line are in it too (else in the user's language), in
// tubepi and tubepi-sheet alike.
std::optional<Language> LanguageAsked(const CommandLine& line);

// `--lang CODE` or `--lang=CODE` (the last one counts); anything else is a usage error, whose
// text (the fault, then the usage, in the language asked for or else the user's) is returned
// instead.
std::variant<ProgramArguments, std::string> ParseProgramArguments(const std::vector<std::string>& arguments,
                                                                  Language userLanguage);

// The language the user's settings choose, read once.
Language UserLanguage();

// Called once at start-up, before any window is made.
void SetProgramLanguage(std::optional<Language> asked);

// The language set at start-up; the user's when none was.
Language ProgramLanguage();

}  // namespace tubepi::i18n
