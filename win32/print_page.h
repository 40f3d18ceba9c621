// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include <windows.h>

#include "i18n/language.h"
#include "window/sheet_view.h"

namespace tubepi::win32 {

// What became of a page handed to the browser to print.
struct PrintHandOff {
    std::filesystem::path file;  // where the page was written; empty where it could not be
    std::error_code error;       // why the page was not written, or no browser started
    HANDLE browser = nullptr;    // the browser's process where one was started, the caller's to close
};

// Printing goes through the user's browser, which brings its own print dialog and preview: the
// page, the sheet's HTML page in the sheet's language that prints as it opens, is written to
// the temporary folder, always under one name, and opened.
PrintHandOff OpenPageToPrint(HWND owner, const PrintPage& page, i18n::Language language);

// The system's reason for an error, in UTF-8 whatever the system's code page.
std::string ReasonOf(const std::error_code& error);

// Watches a browser's process and posts the message to the window, with the exit code as
// wParam, if the browser ends with an error. Owns the process handle.
class BrowserWatch {
public:
    BrowserWatch(HANDLE browser, HWND window, UINT message);
    ~BrowserWatch();
    BrowserWatch(const BrowserWatch&) = delete;
    BrowserWatch& operator=(const BrowserWatch&) = delete;

private:
    static void CALLBACK Ended(void* watch, BOOLEAN timedOut);

    HANDLE browser_;
    HWND window_;
    UINT message_;
    HANDLE wait_ = nullptr;
};

}  // namespace tubepi::win32
