// The program as the user starts it: its window appears, and the exit button ends it with
// exit code 0.

#include <string>

#include <windows.h>

#include <gtest/gtest.h>

#include "win32/wide_text.h"

namespace {

constexpr DWORD kStartMilliseconds = 60000;
constexpr DWORD kExitMilliseconds = 20000;

std::wstring ProgramPath() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder.resize(folder.find_last_of(L"\\/") + 1);
    return folder + L"tubepi.exe";
}

struct Search {
    DWORD processId;
    HWND found = nullptr;
};

BOOL CALLBACK FindVisibleWindowOf(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<Search*>(search);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != wanted.processId || !IsWindowVisible(window)) return TRUE;
    wanted.found = window;
    return FALSE;
}

BOOL CALLBACK FindExitButton(HWND child, LPARAM found) {
    wchar_t text[32] = {};
    GetWindowTextW(child, text, 32);
    if (tubepi::win32::Narrow(text) != "ВЬIХОД") return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
}

}  // namespace

TEST(Program, ExitButtonEndsItWithExitCodeZero) {
    std::wstring commandLine = L"\"" + ProgramPath() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process))
        << "cannot start " << tubepi::win32::Narrow(commandLine);
    WaitForInputIdle(process.hProcess, kStartMilliseconds);

    Search search{process.dwProcessId};
    for (DWORD waited = 0; search.found == nullptr && waited < kStartMilliseconds; waited += 100) {
        Sleep(100);
        EnumWindows(FindVisibleWindowOf, reinterpret_cast<LPARAM>(&search));
    }
    HWND exitButton = nullptr;
    if (search.found != nullptr) {
        EnumChildWindows(search.found, FindExitButton, reinterpret_cast<LPARAM>(&exitButton));
    }
    EXPECT_NE(exitButton, nullptr) << "no window with an exit button appeared";
    if (exitButton != nullptr) PostMessageW(exitButton, BM_CLICK, 0, 0);

    const bool ended = WaitForSingleObject(process.hProcess, kExitMilliseconds) == WAIT_OBJECT_0;
    DWORD exitCode = STILL_ACTIVE;
    GetExitCodeProcess(process.hProcess, &exitCode);
    if (!ended) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_TRUE(ended) << "the exit button did not end the program";
    EXPECT_EQ(exitCode, 0u);
}
