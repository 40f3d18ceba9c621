// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/coil_turns.h"

#include "core/calculation_steps.h"
#include "i18n/source_text.h"

namespace tubepi {

namespace {

// The two zero notices differ in the final " !" of the inductance one.
constexpr const char* kInductanceZeroNotice = N_("Стоимость должна отличаться от нуля ! !");
constexpr const char* kZeroNotice = N_("Стоимость должна отличаться от нуля !");

constexpr int kTurnsPrecision = 4;
constexpr float kDiameterFactor = 45.0f;
constexpr float kLengthFactor = 100.0f;

// Single-layer coil L = D^2 N^2 / (45 D + 100 l), L in uH, D and l in cm, solved for N.
void CountTurns(CalculationOutcome& outcome, std::string_view inductanceText,
                std::string_view lengthText, std::string_view diameterText) {
    const float inductance = ReadInputField(inductanceText, "Edit26", outcome);
    if (inductance == 0) return Refuse(outcome, kInductanceZeroNotice);
    const float length = ReadInputField(lengthText, "Edit27", outcome);
    if (length == 0) return Refuse(outcome, kZeroNotice);
    const float diameter = ReadInputField(diameterText, "Edit28", outcome);
    if (diameter == 0) return Refuse(outcome, kZeroNotice);

    const Extended windingTerm =
        (static_cast<Extended>(kDiameterFactor) * diameter + static_cast<Extended>(kLengthFactor) * length) *
        inductance;
    const float turns = Store(Divide(SquareRoot(windingTerm), diameter));
    outcome.writes.push_back({"Edit29", FormatGeneral(turns, kTurnsPrecision)});
}

}  // namespace

CalculationOutcome CalculateCoilTurns(std::string_view inductanceText, std::string_view lengthText,
                                      std::string_view diameterText) {
    return RunCalculation([&](CalculationOutcome& outcome) {
        CountTurns(outcome, inductanceText, lengthText, diameterText);
    });
}

}  // namespace tubepi
