// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/sheet_view.h"

class QWidget;

namespace tubepi {

// Prints the page through the print module, loaded on the first print from the library
// directory beside the program's; says so in a box where the module cannot be loaded.
void PrintSheet(QWidget* parent, const PrintPage& page);

}  // namespace tubepi
