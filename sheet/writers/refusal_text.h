// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "sheet/sheet_model.h"
#include "sheet/writer_style.h"

namespace tubepi::sheet {

// Why the design is refused, with its figures and, where there is one, the figure that would
// work: one line without a final period.
std::string RefusalText(const Refusal& refusal, const WriterStyle& style);

}  // namespace tubepi::sheet
