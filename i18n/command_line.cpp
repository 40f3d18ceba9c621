// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/command_line.h"

#include <algorithm>

#include "i18n/texts.h"

namespace tubepi::i18n {

namespace {

// "-3" and "-.5" are values (a negative frequency is refused with its own reason); "-x" and
// "--x" are options. A value that looks like an option is given as --option=VALUE.
bool LooksLikeOption(std::string_view argument) {
    // A lone "-" or an empty argument counts as a value.
    if (argument.size() < 2 || argument[0] != '-') return false;
    const char next = argument[1];
    return !((next >= '0' && next <= '9') || next == '.' || next == ',');
}

}  // namespace

// Gives nothing both for an option not given and for a flag, which has no values; Has tells the
// two apart.
std::optional<std::string> CommandLine::Last(std::string_view option) const {
    const auto found = given.find(option);
    if (found == given.end() || found->second.empty()) return std::nullopt;
    return found->second.back();
}

std::vector<std::string> CommandLine::All(std::string_view option) const {
    const auto found = given.find(option);
    return found == given.end() ? std::vector<std::string>{} : found->second;
}

// Goes over the arguments once; a name must match a rule exactly, with no abbreviations. "--q 5
// --q=7" leaves 5 and 7 under "--q", of which Last returns 7.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments, std::span<const OptionRule> rules) {
    CommandLine line;
    const auto fault = [&](ArgumentFault kind, std::string_view option, std::string_view text) {
        if (!line.fault) line.fault = CommandLine::Fault{kind, std::string(option), std::string(text)};
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!LooksLikeOption(argument)) {
            fault(ArgumentFault::UnexpectedValue, {}, argument);
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const auto rule = std::find_if(rules.begin(), rules.end(), [&](const OptionRule& r) { return r.name == name; });
        if (rule == rules.end()) {
            fault(ArgumentFault::UnknownOption, name, {});
            continue;
        }
        // The entry is made before any value is found, so Has is true for a flag and also for an
        // option whose value is missing.
        std::vector<std::string>& values = line.given[std::string(name)];
        if (!rule->takesValue) {
            if (equals != std::string_view::npos) {
                fault(ArgumentFault::UnexpectedValue, name, argument.substr(equals + 1));
            }
        } else if (equals != std::string_view::npos) {
            // "--q=" stores an empty value here and is no fault.
            values.emplace_back(argument.substr(equals + 1));
        } else if (i + 1 < arguments.size() && !LooksLikeOption(arguments[i + 1])) {
            // The increment uses up the value, so the loop doesn't meet it again as a stray word.
            values.push_back(arguments[++i]);
        } else {
            fault(ArgumentFault::ValueMissing, name, {});
        }
    }
    return line;
}

std::string FaultText(const CommandLine::Fault& fault, Language language) {
    const Text text = fault.kind == ArgumentFault::UnknownOption ? Text::UnknownOption
                      : fault.kind == ArgumentFault::ValueMissing ? Text::ValueMissing
                                                                  : Text::UnexpectedValue;
    // Fill gets both values whatever the fault; it ignores those that its text has no mark for.
    return Fill(Translate(text, language), {{"option", Printable(fault.option)}, {"text", Printable(fault.text)}});
}

std::string Printable(std::string_view text) {
    std::string shown(text);
    // The parameter must be unsigned: where char is signed, the bytes of Cyrillic in UTF-8 would
    // be negative, pass c < 0x20 and become '?'.
    std::replace_if(shown.begin(), shown.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
    return shown;
}

}  // namespace tubepi::i18n
