// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Steps shared by the calculations: reading an input field and turning failures into messages.

#include <string>
#include <string_view>
#include <utility>

#include "core/extended.h"
#include "core/numeric_fields.h"
#include "core/outcome.h"

namespace tubepi {

inline constexpr int kInputPrecision = 15;

// An empty field is first written "0" and then read as 0; the value is stored as a float.
float ReadInputField(std::string_view text, const char* field, CalculationOutcome& outcome);

void Refuse(CalculationOutcome& outcome, const char* notice);

// Runs the steps on a fresh outcome. A conversion or arithmetic failure ends them as an
// error, keeping the writes made before it.
template <typename Steps>
CalculationOutcome RunCalculation(Steps&& steps) {
    CalculationOutcome outcome;
    try {
        std::forward<Steps>(steps)(outcome);
    } catch (const ConversionError& error) {
        outcome.message = Message{MessageKind::Error, error.message()};
    } catch (const FloatingPointError& error) {
        outcome.message = Message{MessageKind::Error, error.what()};
    }
    return outcome;
}

}  // namespace tubepi
