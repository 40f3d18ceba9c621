// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "core/outcome.h"
#include "core/tube_class.h"

namespace tubepi {

// The tube load resistances, in ohms, the window designs a network for: at least the least,
// below the most.
inline constexpr float kLeastLoadOhms = 500.0f;
inline constexpr float kMostLoadOhms = 7200.0f;

CalculationOutcome CalculatePiNetwork(std::string_view voltageText, std::string_view currentText,
                                      std::string_view qText, TubeClass tubeClass);

}  // namespace tubepi
