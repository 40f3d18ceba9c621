// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <variant>

#include <windows.h>

#include "i18n/program_language.h"
#include "platform/program_arguments.h"
#include "win32/application_title.h"
#include "win32/main_window.h"
#include "win32/message_loop.h"
#include "win32/regional_separator.h"
#include "win32/wide_text.h"

// Starts the program: parses the arguments, shows the main form and runs the message loop until
// WM_QUIT. Arguments that do not parse end it with a message box and exit code 2, before a form
// exists. The language must be set before the form is built, because its constructor reads it.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    namespace i18n = tubepi::i18n;
    const auto parsed = i18n::ParseProgramArguments(tubepi::platform::ProgramArguments(), i18n::UserLanguage());
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        MessageBoxW(nullptr, tubepi::win32::Widen(*error).c_str(), tubepi::win32::ExecutableTitle().c_str(),
                    MB_OK | MB_ICONSTOP);
        return 2;
    }
    i18n::SetProgramLanguage(std::get<i18n::ProgramArguments>(parsed).language);

    tubepi::win32::ReadRegionalDecimalSeparator();
    tubepi::win32::TForm1 Form1;
    Form1.Show(showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        tubepi::win32::DispatchQueued(Form1.Window(), message);
    }
    // WM_QUIT carries the exit code given to PostQuitMessage in wParam.
    return static_cast<int>(message.wParam);
}
