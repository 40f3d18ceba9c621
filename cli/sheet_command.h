// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command tubepi-sheet, apart from the process it runs in: what it reads of the user's
// settings comes in, and what it prints goes to the streams given.

#include <ostream>
#include <string>
#include <vector>

namespace tubepi::cli {

struct UserSettings {
    std::vector<std::string> languages;  // in order of preference, as locale names
    char decimalSeparator = '.';
};

// 74 is EX_IOERR of <sysexits.h>: the sheet was made, but could not be written.
enum ExitStatus { kDone = 0, kRefused = 1, kUsageError = 2, kWriteFailed = 74 };

// Runs the command on its arguments (UTF-8, without the program's name). On success the sheet
// goes to `out` (flushed) or to the --output file, which is written whole or left as it was; a
// refusal, a usage error or a failure to write is one line on `err` (a usage error adds a hint
// line).
int RunSheetCommand(const std::vector<std::string>& arguments, const UserSettings& user, std::ostream& out,
                    std::ostream& err);

}  // namespace tubepi::cli
