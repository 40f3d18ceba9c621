// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace tubepi {

// A modal notice: the text unchanged, wrapped at half the screen width, no icon, one "OK"
// that Enter, Space, Escape and the close box all answer; centred on the screen and captioned
// with the application's title.
void ShowNotice(QWidget* parent, const QString& text);

}  // namespace tubepi
