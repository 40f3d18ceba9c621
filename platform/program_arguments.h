// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tubepi::platform {

// The program's arguments after its name, in UTF-8. Windows hands a program its command line
// in UTF-16 and its char arguments in the ANSI code page, which cannot hold every name of a
// file: there they are read from the command line itself, and argv is not looked at.
std::vector<std::string> ProgramArguments(int argc, char** argv);

#ifdef _WIN32
// The same for a program that starts at wWinMain, which is given no argv.
std::vector<std::string> ProgramArguments();
#endif

}  // namespace tubepi::platform
