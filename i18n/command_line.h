// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line as both programs read it: long options that take a value ("--q 12" or
// "--q=12") or none. An option given again takes its last value; a list option keeps them all.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language.h"

namespace tubepi::i18n {

struct OptionRule {
    std::string_view name;  // "--ua", or a short alias such as "-h"
    bool takesValue;
};

enum class ArgumentFault {
    UnknownOption,    // option
    ValueMissing,     // option: at the end, or followed by another option
    UnexpectedValue,  // text: a word no option takes, or a value given to a flag
};

struct CommandLine {
    struct Fault {
        ArgumentFault kind;
        std::string option;
        std::string text;
    };

    // The values of each option given, in the order given; a flag has none.
    std::map<std::string, std::vector<std::string>, std::less<>> given;
    // The first fault in the order of the arguments; the rest are read all the same, so that a
    // --lang after the fault still chooses the language of its message.
    std::optional<Fault> fault;

    bool Has(std::string_view option) const { return given.find(option) != given.end(); }
    // A single-valued option's value: the last one given.
    std::optional<std::string> Last(std::string_view option) const;
    // A list option's values.
    std::vector<std::string> All(std::string_view option) const;
};

CommandLine ReadCommandLine(const std::vector<std::string>& arguments, std::span<const OptionRule> rules);

// The fault worded in `language`; a control character typed into an argument is shown as '?',
// so that the message stays one line and nothing reaches the terminal as a command.
std::string FaultText(const CommandLine::Fault& fault, Language language);

// A typed text as a message may quote it: control characters shown as '?'.
std::string Printable(std::string_view text);

}  // namespace tubepi::i18n
