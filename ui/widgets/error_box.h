// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace tubepi {

// A modal error box with the stop icon and "OK", captioned with the application's title.
void ShowError(QWidget* parent, const QString& textWithFinalPeriod);

}  // namespace tubepi
