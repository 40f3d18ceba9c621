// tubepi-sheet: the builder's sheet on the command line.

#include <iostream>
#include <string>
#include <vector>

#include "cli/sheet_command.h"
#include "i18n/decimal_separator.h"
#include "i18n/language.h"

#ifdef _WIN32
// windows.h first: shellapi.h builds on it.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include "win32/wide_text.h"
#endif

namespace {

// The arguments as UTF-8: Windows hands a program its command line in UTF-16, and its char
// arguments in the ANSI code page, which cannot hold every name of a file.
std::vector<std::string> Arguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef _WIN32
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(tubepi::win32::Narrow(wide[i]));
    LocalFree(wide);
    return arguments;
#else
    return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The sheet is UTF-8 bytes, the same on every system: the console is told so, and nothing
    // turns its line ends into CR LF.
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    const tubepi::cli::UserSettings user{tubepi::i18n::UserLanguages(), tubepi::i18n::UserDecimalSeparator()};
    return tubepi::cli::RunSheetCommand(Arguments(argc, argv), user, std::cout, std::cerr);
}
