// SPDX-License-Identifier: GPL-3.0-or-later
// CalculateCoilTurns on any three texts: it never throws, its input checks end it exactly as the
// rules say, and past them it writes the turns alone or ends in an arithmetic error.
// Input: one byte for the separator, then the inductance and length texts, each ended by a
// backslash and one more byte ("\\" stands for a backslash), then the diameter text.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/coil_turns.h"
#include "fuzz/properties.h"

namespace tubepi::fuzz {
namespace {

struct Input {
    const char* field;
    std::string_view text;
    const char* zeroNotice;
};

void CheckCoilTurns(const Input (&inputs)[3], const CalculationOutcome& outcome) {
    for (const Input& input : inputs) {
        const Message zeroNotice{MessageKind::Notice, input.zeroNotice};
        if (input.text.empty()) return ExpectOutcome(outcome, {{input.field, "0"}}, zeroNotice);
        if (const auto error = ReadingError(input.text)) return ExpectOutcome(outcome, {}, *error);
        if (ReadValue(input.text) == 0) return ExpectOutcome(outcome, {}, zeroNotice);
    }
    if (outcome.message) {
        RequireOutcome(outcome.writes.empty() && IsArithmeticError(*outcome.message),
                       "past the inputs only an arithmetic error stops the turns", outcome);
        return;
    }
    RequireOutcome(outcome.writes.size() == 1 && outcome.writes[0].field == "Edit29",
                   "the turns are the one write", outcome);
    CheckFormatted(outcome.writes[0].text, 4);
}

}  // namespace
}  // namespace tubepi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tubepi;
    using namespace tubepi::fuzz;
    if (size == 0) return 0;
    SetDecimalSeparator(SeparatorFrom(data[0]));
    FuzzedDataProvider provider(data + 1, size - 1);
    const std::string inductance = provider.ConsumeRandomLengthString();
    const std::string length = provider.ConsumeRandomLengthString();
    const std::string diameter = provider.ConsumeRemainingBytesAsString();

    CalculationOutcome outcome;
    try {
        outcome = CalculateCoilTurns(inductance, length, diameter);
    } catch (...) {
        Fail("CalculateCoilTurns never throws", "inductance '" + Printable(inductance) + "', length '"
                                                    + Printable(length) + "', diameter '"
                                                    + Printable(diameter) + "'");
    }
    // The inductance notice ends in " ! !", the other two in " !".
    const Input inputs[] = {
        {"Edit26", inductance, "Стоимость должна отличаться от нуля ! !"},
        {"Edit27", length, "Стоимость должна отличаться от нуля !"},
        {"Edit28", diameter, "Стоимость должна отличаться от нуля !"},
    };
    CheckCoilTurns(inputs, outcome);
    return 0;
}
