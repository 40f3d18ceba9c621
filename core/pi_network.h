#pragma once

#include <string_view>

#include "core/outcome.h"

namespace tubepi {

enum class TubeClass { AB, B, C };

CalculationOutcome CalculatePiNetwork(std::string_view voltageText, std::string_view currentText,
                                      std::string_view qText, TubeClass tubeClass);

}  // namespace tubepi
