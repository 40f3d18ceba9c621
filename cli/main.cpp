// SPDX-License-Identifier: GPL-3.0-or-later
// tubepi-sheet: the builder's sheet on the command line.

#include <iostream>

#include "cli/sheet_command.h"
#include "i18n/decimal_separator.h"
#include "i18n/language.h"
#include "platform/program_arguments.h"

#ifdef _WIN32
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // The sheet is UTF-8 bytes, the same on every system: the console is told so, and nothing
    // turns its line ends into CR LF.
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    const tubepi::cli::UserSettings user{tubepi::i18n::UserLanguages(), tubepi::i18n::UserDecimalSeparator()};
    return tubepi::cli::RunSheetCommand(tubepi::platform::ProgramArguments(argc, argv), user, std::cout, std::cerr);
}
