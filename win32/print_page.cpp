// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/print_page.h"

#include <filesystem>

#include <shellapi.h>

#include "platform/replace_file.h"
#include "sheet/writers/sheet_writers.h"
#include "win32/wide_text.h"

namespace tubepi::win32 {

// Writes the page to a file, has the shell open it and reports the outcome in a PrintHandOff. Each
// step runs only if the one before left no error, so the file stays empty when writing failed but
// is set when only the opening failed. A BrowserWatch can then take over the process handle and
// report a bad exit to a window.
PrintHandOff OpenPageToPrint(HWND owner, const PrintPage& page, i18n::Language language) {
    PrintHandOff handOff;
    const std::filesystem::path file = std::filesystem::temp_directory_path(handOff.error) / "tubepi-sheet-print.html";
    if (!handOff.error) handOff.error = platform::ReplaceFileWith(
        file, sheet::WriteHtml({language, page.title, page.inputs, page.tables, &page.chart}, {.printOnOpen = true}));
    if (handOff.error) return handOff;
    handOff.file = file;
    SHELLEXECUTEINFOW open{};
    open.cbSize = sizeof open;
    // Asks for the process handle, which can still be null after success, as when a running
    // browser takes the page.
    open.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    open.hwnd = owner;
    open.lpVerb = L"open";
    open.lpFile = file.c_str();
    open.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&open)) handOff.browser = open.hProcess;
    else handOff.error = {static_cast<int>(GetLastError()), std::system_category()};
    return handOff;
}

std::string ReasonOf(const std::error_code& error) {
    if (error.category() != std::system_category()) return error.message();
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system stores the address of its own buffer in text, hence the cast
    // and the LocalFree.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(error.value()), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason(text, length);
    LocalFree(text);
    // The system ends its sentences with a full stop and a line break; the message goes on.
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L'.')) reason.pop_back();
    if (reason.empty()) return error.message();
    return Narrow(reason);
}

BrowserWatch::BrowserWatch(HANDLE browser, HWND window, UINT message)
    : browser_(browser), window_(window), message_(message) {
    // A process handle stays signalled after the exit, so without ONLYONCE the callback would run
    // again and again.
    RegisterWaitForSingleObject(&wait_, browser_, &BrowserWatch::Ended, this, INFINITE, WT_EXECUTEONLYONCE);
}

BrowserWatch::~BrowserWatch() {
    // Waits for a report under way, which reads this object.
    if (wait_ != nullptr) UnregisterWaitEx(wait_, INVALID_HANDLE_VALUE);
    CloseHandle(browser_);
}

void CALLBACK BrowserWatch::Ended(void* watch, BOOLEAN) {
    const auto& self = *static_cast<const BrowserWatch*>(watch);
    DWORD code = 0;
    // Runs on a thread-pool thread. Posting does not wait for the window's thread, which could
    // itself be waiting in the destructor.
    if (GetExitCodeProcess(self.browser_, &code) && code != 0) PostMessageW(self.window_, self.message_, code, 0);
}

}  // namespace tubepi::win32
