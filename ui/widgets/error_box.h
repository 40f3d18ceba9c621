#pragma once

#include <QString>

class QWidget;

namespace tubepi {

// The text with a period appended, unless its last character is one at or below the period
// in code order (such as ".", "!", ")" or a blank).
QString WithFinalPeriod(const QString& text);

// A modal error box with the stop icon and "OK", captioned with the application's title.
void ShowError(QWidget* parent, const QString& text);

}  // namespace tubepi
