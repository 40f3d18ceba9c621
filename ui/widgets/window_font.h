// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace tubepi {

// MS Sans Serif at a character height in pixels; where that face is not installed, Liberation
// Sans stands in with the same sizes, styles and Cyrillic glyphs.
QFont WindowFont(int pixelSize, bool bold, bool italic);

}  // namespace tubepi
