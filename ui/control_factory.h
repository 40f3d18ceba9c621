#pragma once

#include "ui/window_layout.h"

class QWidget;

namespace tubepi {

// Creates the control that a layout row describes, as a child of parent, named, placed,
// captioned, coloured, hinted and named for screen readers.
QWidget* CreateControl(const ControlLayout& layout, QWidget* parent);

// Labels, pictures and frames lie beneath the controls that can take the focus.
bool IsDrawnBeneath(ControlKind kind);

}  // namespace tubepi
