// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <system_error>

#include "i18n/language.h"

namespace tubepi::cli {

// The system's own reason for a failure, as one line of UTF-8 like every other message. On
// Windows a system error is worded by FormatMessageW, in `language` where the system has it,
// and converted from UTF-16: the narrow wording would come in the ANSI code page instead.
std::string SystemReason(std::error_code error, i18n::Language language);

}  // namespace tubepi::cli
