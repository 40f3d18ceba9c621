// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tubepi::sheet {

// Text safe inside an XML element or a quoted attribute.
std::string XmlEscaped(std::string_view text);

}  // namespace tubepi::sheet
