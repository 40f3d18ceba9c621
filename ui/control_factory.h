// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/control_table.h"

class QWidget;

namespace tubepi {

// Creates the widget that a row of the control table describes, as a child of parent, named,
// placed, captioned, coloured, hinted and named for screen readers.
QWidget* CreateControl(const Control& control, QWidget* parent);

}  // namespace tubepi
