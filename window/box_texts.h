// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts of the boxes and the title, fitted as every front end shows them.

#include <cstddef>
#include <string>
#include <string_view>

namespace tubepi {

// An error box's text: a period is appended unless the last character's code is at or below
// that of the period.
std::string WithFinalPeriod(std::string_view text);

// The application's title from the executable's path: the file name cut before its first ".",
// its first character unchanged and the rest in lower case.
std::string ApplicationTitle(std::string_view executablePath);

// A box's text shortened to at most `maxCharacters` characters (UTF-8 code points): a quoted
// field text loses its middle to "…", keeping the message's form
// ("'12…89' is not a valid floating point value.").
std::string FitToBox(std::string_view text, std::size_t maxCharacters);

// A text of more than `maxCharacters` characters cut to that many, its middle replaced by "…".
std::string ShortenedText(std::string_view text, std::size_t maxCharacters);

}  // namespace tubepi
