// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "core/outcome.h"

namespace tubepi {

// Declares a calculation that turns three field texts into an outcome of field writes and optional
// message.
CalculationOutcome CalculateCoilTurns(std::string_view inductanceText, std::string_view lengthText,
                                      std::string_view diameterText);

}  // namespace tubepi
