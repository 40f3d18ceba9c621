// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/tab_stop_radio_button.h"

namespace tubepi {

TabStopRadioButton::TabStopRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {
    // A new button is unchecked and so starts outside the Tab chain; toggled then moves it in and
    // out with its state.
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
}

}  // namespace tubepi
