// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_arguments.h"

#ifdef _WIN32
// windows.h first: shellapi.h builds on it.
#include <windows.h>

#include <shellapi.h>

#include "platform/wide_text.h"
#endif

namespace tubepi::platform {

#ifdef _WIN32

std::vector<std::string> ProgramArguments() {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // Starts at 1 to leave out the program's name; a failed split gives null and so an empty list.
    for (int i = 1; wide != nullptr && i < count; ++i) arguments.push_back(Narrow(wide[i]));
    // The pointers and their strings share one block, so a single call frees them, once Narrow has
    // made its copies.
    LocalFree(wide);
    return arguments;
}

std::vector<std::string> ProgramArguments(int, char**) { return ProgramArguments(); }

#else

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    // With argc 0, argv + 1 would lie past the end of the range.
    if (argc < 1) return {};
    return std::vector<std::string>(argv + 1, argv + argc);
}

#endif

}  // namespace tubepi::platform
