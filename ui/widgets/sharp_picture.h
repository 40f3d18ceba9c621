// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tubepi {

// A picture file as an icon that also holds its double-size version (the file of the same
// name with "@2x" before the extension) when the densest screen has twice the pixel density
// or more.
QIcon SharpIcon(const QString& path);

// A picture at its natural size, taken from its double-size version when the densest screen
// has twice the pixel density or more, so that it stays sharp there.
QPixmap SharpPicture(const QString& path);

}  // namespace tubepi
