// SPDX-License-Identifier: GPL-3.0-or-later
// CalculatePiNetwork on any three texts and class: it never throws, its input checks end it
// exactly as the rules say, and a design writes the 29 results in order, or stops after the power.
// Input: one byte for the separator and class, then the voltage and current texts, each ended by
// a backslash and one more byte ("\\" stands for a backslash), then the Q text.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/pi_network.h"
#include "fuzz/properties.h"

namespace tubepi::fuzz {
namespace {

const char* const kZeroNotice = "Стоимость должна отличаться от нуля !";
const char* const kQMissingNotice = "Введите стоимость Q  не ниже 12 и не больше 16 !";
const char* const kQRangeNotice = "Стоимость Q должна быть не ниже 12 и не больше 16 !";
const char* const kLowLoadNotice = "Критично ниское товарное сопротивление! Вычисление будет неточное!";
const char* const kHighLoadNotice = "Очень высокое товарное сопротивление! Вычисление будет неточное!";

const std::array<std::string_view, 29> kResultFields = {
    "Edit4",  "Edit3",                                                                           //
    "Edit30", "Edit5",  "Edit8",  "Edit11", "Edit14", "Edit17", "Edit20", "Edit23", "Edit33",  // C1
    "Edit31", "Edit6",  "Edit9",  "Edit12", "Edit15", "Edit18", "Edit21", "Edit24", "Edit34",  // C2
    "Edit32", "Edit7",  "Edit10", "Edit13", "Edit16", "Edit19", "Edit22", "Edit25", "Edit35",  // L
};

int PrecisionOf(std::size_t resultIndex) {
    if (resultIndex == 0) return 15;  // power
    if (resultIndex == 1) return 7;   // load resistance
    return 5;
}

// After the inputs pass: the whole design, or the power alone and then a refusal of the load,
// or an arithmetic error with or without the power.
void CheckDesign(const CalculationOutcome& outcome) {
    const auto& writes = outcome.writes;
    if (outcome.message) {
        RequireOutcome(writes.size() <= 1, "a refused design keeps at most the power", outcome);
    } else {
        RequireOutcome(writes.size() == kResultFields.size(), "a design writes all 29 results", outcome);
    }
    for (std::size_t i = 0; i < writes.size(); ++i) {
        RequireOutcome(writes[i].field == kResultFields[i], "the results are written in order", outcome);
        const long double value = CheckFormatted(writes[i].text, PrecisionOf(i));
        // A power of tiny inputs may underflow to 0; the load and band values cannot.
        if (!outcome.message) {
            RequireOutcome(value > 0 || (i == 0 && value == 0), "a design has positive values", outcome);
        }
        if (i == 1) RequireOutcome(value >= 500 && value <= 7200, "a designed load is 500..7200", outcome);
    }
    if (!outcome.message) return;
    const Message& message = *outcome.message;
    const bool loadRefused = message.kind == MessageKind::Notice
                             && (message.text == kLowLoadNotice || message.text == kHighLoadNotice);
    RequireOutcome(IsArithmeticError(message) || (loadRefused && writes.size() == 1),
                   "the design ends in a load notice after the power, or an arithmetic error", outcome);
}

void CheckPiNetwork(std::string_view voltage, std::string_view current, std::string_view q,
                    const CalculationOutcome& outcome) {
    const Message zeroNotice{MessageKind::Notice, kZeroNotice};
    for (const auto& [field, text] : {std::pair{"Edit1", voltage}, std::pair{"Edit2", current}}) {
        if (text.empty()) return ExpectOutcome(outcome, {{field, "0"}}, zeroNotice);
        if (const auto error = ReadingError(text)) return ExpectOutcome(outcome, {}, *error);
        if (ReadValue(text) == 0) return ExpectOutcome(outcome, {}, zeroNotice);
    }
    if (q.empty()) return ExpectOutcome(outcome, {}, {MessageKind::Notice, kQMissingNotice});
    if (const auto error = ReadingError(q)) return ExpectOutcome(outcome, {}, *error);
    const float qValue = ReadValue(q);
    if (qValue < 12 || qValue > 16) return ExpectOutcome(outcome, {}, {MessageKind::Notice, kQRangeNotice});
    CheckDesign(outcome);
}

}  // namespace
}  // namespace tubepi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tubepi;
    using namespace tubepi::fuzz;
    if (size == 0) return 0;
    SetDecimalSeparator(SeparatorFrom(data[0]));
    const TubeClass tubeClass = std::array{TubeClass::AB, TubeClass::B, TubeClass::C}[(data[0] >> 1) % 3];
    FuzzedDataProvider provider(data + 1, size - 1);
    const std::string voltage = provider.ConsumeRandomLengthString();
    const std::string current = provider.ConsumeRandomLengthString();
    const std::string q = provider.ConsumeRemainingBytesAsString();

    CalculationOutcome outcome;
    try {
        outcome = CalculatePiNetwork(voltage, current, q, tubeClass);
    } catch (...) {
        Fail("CalculatePiNetwork never throws", "voltage '" + Printable(voltage) + "', current '"
                                                     + Printable(current) + "', Q '" + Printable(q) + "'");
    }
    CheckPiNetwork(voltage, current, q, outcome);
    return 0;
}
