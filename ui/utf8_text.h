// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything below the window speaks UTF-8; Qt speaks QString. The one conversion, header-only
// so that the print module has it too.

#include <string_view>

#include <QString>

namespace tubepi {

inline QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

}  // namespace tubepi
