// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tubepi {

// The title of the running executable, which captions the message boxes.
QString ApplicationTitle();

}  // namespace tubepi
