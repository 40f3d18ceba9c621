// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFont;
class QScreen;

namespace tubepi {

// A message box's text cut in its middle, where the screen could not show it whole in the
// box's font; a quoted field text is what gives way, so the message keeps its form.
QString FittedToScreen(const QString& text, const QScreen& screen, const QFont& font);

// The text with a line break inside every word too long for a line of a box on the screen,
// which would otherwise widen the box to keep it whole; blanks are left for the box to break at.
QString WithLongWordsBroken(const QString& text, const QScreen& screen, const QFont& font);

}  // namespace tubepi
