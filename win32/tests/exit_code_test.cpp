// SPDX-License-Identifier: GPL-3.0-or-later
// The program as the user starts it: its window and its sheet window appear at the screen's
// dpi and in the language its command line asks for, the exit button ends it with exit code 0
// and a command line it does not understand with exit code 2.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <windows.h>

#include <gtest/gtest.h>

#include "i18n/program_language.h"
#include "i18n/texts.h"
#include "user_dpi.h"
#include "win32/wide_text.h"
#include "window/control_table.h"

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

struct ButtonSearch {
    std::string_view caption;
    HWND found = nullptr;
};

BOOL CALLBACK FindButton(HWND child, LPARAM search) {
    auto& wanted = *reinterpret_cast<ButtonSearch*>(search);
    wchar_t text[32] = {};
    GetWindowTextW(child, text, 32);
    if (tubepi::win32::Narrow(text) != wanted.caption) return TRUE;
    wanted.found = child;
    return FALSE;
}

// tubepi.exe started as a program of its own with the arguments given, ended when the test is
// done with it. Russian is asked for unless the arguments say otherwise, whatever the user's
// languages are; the exit button is found by its caption in the language asked for.
class Program {
public:
    explicit Program(const std::wstring& arguments = L"--lang ru", std::string_view exitCaption = "ВЬIХОД") {
        std::wstring commandLine = L"\"" + ProgramPath() + L"\" " + arguments;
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
            ButtonSearch exit{exitCaption};
            EnumChildWindows(window_, FindButton, reinterpret_cast<LPARAM>(&exit));
            exitButton_ = exit.found;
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

}  // namespace

TEST(Program, ExitButtonEndsItWithExitCodeZero) {
    Program program;
    ASSERT_TRUE(program.started()) << "cannot start " << tubepi::win32::Narrow(ProgramPath());
    ASSERT_NE(program.exitButton(), nullptr) << "no window with an exit button appeared";
    PostMessageW(program.exitButton(), BM_CLICK, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

TEST(Program, SpeaksTheLanguageItsCommandLineAsksFor) {
    using tubepi::i18n::Language;
    Program program(L"--lang=en", tubepi::i18n::Translated("ВЬIХОД", Language::English));
    ASSERT_NE(program.exitButton(), nullptr) << "no window with an English exit button appeared";
    wchar_t caption[256] = {};
    GetWindowTextW(program.window(), caption, 256);
    EXPECT_EQ(tubepi::win32::Narrow(caption), tubepi::WindowCaption(Language::English));
    PostMessageW(program.exitButton(), BM_CLICK, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

// An unknown language is a usage error: a box with a stop icon says what is wrong and how the
// program is used, in the user's language, and the program ends with exit code 2.
TEST(Program, AnUnknownLanguageIsRefusedInABoxWithExitCodeTwo) {
    namespace i18n = tubepi::i18n;
    const auto parsed = i18n::ParseProgramArguments({"--lang", "xx"}, i18n::UserLanguage());
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    Program program(L"--lang xx");
    ASSERT_NE(program.window(), nullptr) << "no box appeared";
    wchar_t text[512] = {};
    GetWindowTextW(program.window(), text, 512);
    EXPECT_EQ(tubepi::win32::Narrow(text), "tubepi");
    std::vector<std::string> texts;
    bool showsIcon = false;
    for (HWND child = GetWindow(program.window(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        GetClassNameW(child, text, 512);
        if (_wcsicmp(text, L"Static") != 0) continue;
        if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            showsIcon = true;
            continue;
        }
        DWORD_PTR length = 0;
        SendMessageTimeoutW(child, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &length);
        texts.emplace_back(tubepi::win32::Narrow(std::wstring_view(text, length)));
    }
    EXPECT_TRUE(showsIcon);
    EXPECT_EQ(texts, std::vector<std::string>{std::get<std::string>(parsed)});
    PostMessageW(program.window(), WM_COMMAND, IDOK, 0);
    EXPECT_EQ(program.WaitForExit(), 2u);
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
