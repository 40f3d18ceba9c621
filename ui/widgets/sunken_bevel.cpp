// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/sunken_bevel.h"

namespace tubepi {

SunkenBevel::SunkenBevel(QWidget* parent) : QFrame(parent) {
    // A sunken panel of width 1 is a single line: shadow top and left, highlight bottom and right.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace tubepi
