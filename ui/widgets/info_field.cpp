// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/info_field.h"

namespace tubepi {

// Only the Base colour of the palette changes, so the text keeps its usual colour.
InfoField::InfoField(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::ToolTipBase));
    setPalette(colours);
}

}  // namespace tubepi
