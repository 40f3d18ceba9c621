// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculation_steps.h"

namespace tubepi {

float ReadInputField(std::string_view text, const char* field, CalculationOutcome& outcome) {
    if (text.empty()) {
        outcome.writes.push_back({field, FormatGeneral(0, kInputPrecision)});
        // Reads back the text just written, so the calculation uses exactly what the field will
        // show.
        return Store(Extended(ParseNumber(outcome.writes.back().text)));
    }
    return Store(Extended(ParseNumber(text)));
}

// Only sets the message; the caller must return to stop the steps.
void Refuse(CalculationOutcome& outcome, const char* notice) {
    outcome.message = Message{MessageKind::Notice, notice};
}

}  // namespace tubepi
