#include "win32/message_loop.h"

namespace tubepi::win32 {

void DispatchQueued(HWND form, MSG& message) {
    if (form != nullptr && IsDialogMessageW(form, &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace tubepi::win32
