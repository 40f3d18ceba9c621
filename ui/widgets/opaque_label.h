// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace tubepi {

// A one-line label that fills its box with the window background, so it hides whatever it
// overlaps; adjustSize() fits the box to the whole text, trailing blanks included.
class OpaqueLabel : public QLabel {
    Q_OBJECT

public:
    OpaqueLabel(const QString& text, QWidget* parent);
};

}  // namespace tubepi
