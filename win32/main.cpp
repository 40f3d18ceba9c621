#include <windows.h>

#include "win32/main_window.h"
#include "win32/message_loop.h"
#include "win32/regional_separator.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    tubepi::win32::ReadRegionalDecimalSeparator();
    tubepi::win32::TForm1 Form1;
    Form1.Show(showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        tubepi::win32::DispatchQueued(Form1.Window(), message);
    }
    return static_cast<int>(message.wParam);
}
