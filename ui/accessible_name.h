#pragma once

#include <QString>

#include "ui/window_layout.h"

namespace tubepi {

// What a screen reader announces for a control of the main window: a field the texts of the
// labels beside it, a button its caption, the picture its hint; blanks are collapsed. Empty for
// labels, which Qt names by their text, and for frames.
QString AccessibleName(const ControlLayout& control);

}  // namespace tubepi
