// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/opaque_label.h"

namespace tubepi {

OpaqueLabel::OpaqueLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // Plain text stops Qt from guessing at rich text, so angle brackets and tags are shown
    // literally.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
}

}  // namespace tubepi
