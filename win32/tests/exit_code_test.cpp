// The program as the user starts it: its window and its sheet window appear at the screen's
// dpi, and the exit button ends it with exit code 0.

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

// tubepi.exe started as a program of its own, ended when the test is done with it.
class Program {
public:
    Program() {
        std::wstring commandLine = L"\"" + ProgramPath() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &process_);
        if (!started_) return;
        WaitForInputIdle(process_.hProcess, kStartMilliseconds);
        Search search{process_.dwProcessId};
        for (DWORD waited = 0; search.found == nullptr && waited < kStartMilliseconds; waited += 100) {
            Sleep(100);
            EnumWindows(FindVisibleWindowOf, reinterpret_cast<LPARAM>(&search));
        }
        window_ = search.found;
        if (window_ != nullptr) {
            EnumChildWindows(window_, FindExitButton, reinterpret_cast<LPARAM>(&exitButton_));
        }
    }

    ~Program() {
        if (!started_) return;
        if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }

    bool started() const { return started_; }
    HWND window() const { return window_; }
    HWND exitButton() const { return exitButton_; }

    // The exit code once the program has ended, or STILL_ACTIVE.
    DWORD WaitForExit() const {
        WaitForSingleObject(process_.hProcess, kExitMilliseconds);
        DWORD exitCode = STILL_ACTIVE;
        GetExitCodeProcess(process_.hProcess, &exitCode);
        return exitCode;
    }

private:
    bool started_ = false;
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
    HWND exitButton_ = nullptr;
};

// Wine takes the dpi from the user's settings when a program starts: the programs started while
// this lives have the dpi given.
class UserDpi {
public:
    explicit UserDpi(DWORD dpi) {
        DWORD size = sizeof original_;
        hadSetting_ = RegGetValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels", RRF_RT_REG_DWORD, nullptr, &original_,
                                   &size) == ERROR_SUCCESS;
        set_ = RegSetKeyValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels", REG_DWORD, &dpi, sizeof dpi) == ERROR_SUCCESS;
    }
    ~UserDpi() {
        if (hadSetting_) {
            RegSetKeyValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels", REG_DWORD, &original_, sizeof original_);
        } else {
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels");
        }
    }
    UserDpi(const UserDpi&) = delete;
    UserDpi& operator=(const UserDpi&) = delete;

    bool set() const { return set_; }

private:
    static constexpr wchar_t kDesktop[] = L"Control Panel\\Desktop";
    DWORD original_ = 0;
    bool hadSetting_ = false;
    bool set_ = false;
};

}  // namespace

TEST(Program, ExitButtonEndsItWithExitCodeZero) {
    Program program;
    ASSERT_TRUE(program.started()) << "cannot start " << tubepi::win32::Narrow(ProgramPath());
    ASSERT_NE(program.exitButton(), nullptr) << "no window with an exit button appeared";
    PostMessageW(program.exitButton(), BM_CLICK, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

TEST(Program, AtTwiceTheDpiEverythingIsTwiceAsLarge) {
    const UserDpi doubled(192);
    ASSERT_TRUE(doubled.set());
    {
        Program program;
        ASSERT_NE(program.exitButton(), nullptr);
        RECT client;
        GetClientRect(program.window(), &client);
        EXPECT_EQ(client.right, 2 * 585);
        EXPECT_EQ(client.bottom, 2 * 418);
        RECT button;
        GetWindowRect(program.exitButton(), &button);
        MapWindowPoints(nullptr, program.window(), reinterpret_cast<POINT*>(&button), 2);
        const RECT doubledBox{2 * 224, 2 * 376, 2 * (224 + 89), 2 * (376 + 33)};
        EXPECT_TRUE(EqualRect(&button, &doubledBox))
            << button.left << ", " << button.top << " to " << button.right << ", " << button.bottom;
        PostMessageW(program.exitButton(), BM_CLICK, 0, 0);
        EXPECT_EQ(program.WaitForExit(), 0u);
    }
}

TEST(Program, AtTwiceTheDpiTheSheetWindowIsTwiceAsLarge) {
    const UserDpi doubled(192);
    ASSERT_TRUE(doubled.set());
    Program program;
    ASSERT_NE(program.window(), nullptr);
    PostMessageW(program.window(), WM_KEYDOWN, VK_F2, 1);
    HWND sheet = nullptr;
    for (DWORD waited = 0; sheet == nullptr && waited < kStartMilliseconds; waited += 100) {
        Sleep(100);
        // Found once it is shown, whole.
        sheet = FindWindowW(L"TubepiSheet", nullptr);
        if (sheet != nullptr && !IsWindowVisible(sheet)) sheet = nullptr;
    }
    ASSERT_NE(sheet, nullptr) << "F2 opened no sheet window";
    // Every button is one line high, 22 pixels at 96 dpi.
    HWND button = FindWindowExW(sheet, nullptr, L"Button", nullptr);
    ASSERT_NE(button, nullptr);
    RECT box;
    GetWindowRect(button, &box);
    EXPECT_EQ(box.bottom - box.top, 2 * 22);
    PostMessageW(program.exitButton(), BM_CLICK, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}
