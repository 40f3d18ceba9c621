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

enum ExitStatus { kDone = 0, kRefused = 1, kUsageError = 2 };

// Runs the command on its arguments (UTF-8, without the program's name). On success the sheet
// goes to `out` or to the --output file, which is written whole or left as it was; a refusal
// or a usage error is one line on `err` (a usage error adds a hint line).
int RunSheetCommand(const std::vector<std::string>& arguments, const UserSettings& user, std::ostream& out,
                    std::ostream& err);

}  // namespace tubepi::cli
