// SPDX-License-Identifier: GPL-3.0-or-later
// tubepi-sheet's command on any argument list: it never crashes, exits 0, 1 or 2, writes no
// infinity or NaN, and ends a refusal with one line and a usage error with two, printing
// nothing else. Input: one byte for the user's language and separator, then the arguments,
// each ended by a NUL byte. Arguments naming --output are dropped: the fuzzer writes no files.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/sheet_command.h"
#include "fuzz/sheet_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tubepi;
    using namespace tubepi::fuzz;
    if (size == 0) return 0;
    const cli::UserSettings user{{(data[0] & 2) != 0 ? "en_GB.UTF-8" : "ru_RU.UTF-8"}, SeparatorFrom(data[0])};
    std::vector<std::string> arguments;
    std::string argument;
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] != 0) {
            argument += static_cast<char>(data[i]);
            continue;
        }
        if (!argument.starts_with("--o")) arguments.push_back(argument);
        argument.clear();
    }
    if (!argument.empty() && !argument.starts_with("--o")) arguments.push_back(argument);

    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::RunSheetCommand(arguments, user, out, err);
    std::string shown;
    for (const std::string& a : arguments) shown += "'" + a + "' ";
    const std::string printed = out.str();
    const std::string complaint = err.str();
    const auto lines = std::count(complaint.begin(), complaint.end(), '\n');
    switch (status) {
        case cli::kDone:
            Require(complaint.empty(), "a success prints nothing on stderr", shown);
            RequireNoInfinityOrNaN(printed, shown);
            if (printed.starts_with("{")) RequireJson(printed);
            break;
        case cli::kRefused:
            Require(printed.empty() && lines == 1 && complaint.back() == '\n', "a refusal is one line on stderr",
                    shown + "\n" + Printable(complaint));
            RequireNoInfinityOrNaN(complaint, shown);
            break;
        case cli::kUsageError:
            Require(printed.empty() && lines == 2 && complaint.back() == '\n', "a usage error is two lines on stderr",
                    shown + "\n" + Printable(complaint));
            break;
        default: Fail("the exit status is 0, 1 or 2", shown);
    }
    return 0;
}
