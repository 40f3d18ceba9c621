// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/system_reason.h"

#ifdef _WIN32
#include <windows.h>

#include <string_view>

#include "platform/wide_text.h"
#endif

namespace tubepi::cli {

#ifdef _WIN32

namespace {

// The wording in one language (0: the system's choice); empty where the system has none.
std::wstring SystemWording(DWORD code, LANGID language) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
        language, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring wording(buffer, length);
    LocalFree(buffer);
    return wording;
}

}  // namespace

std::string SystemReason(std::error_code error, i18n::Language language) {
    if (error.category() != std::system_category()) return error.message();
    const DWORD code = static_cast<DWORD>(error.value());
    const LCID locale = LocaleNameToLCID(platform::Widen(language.code).c_str(), 0);
    std::wstring wording = SystemWording(code, LANGIDFROMLCID(locale));
    if (wording.empty()) wording = SystemWording(code, 0);
    // The system ends its wording with a period and a line break; the message goes on after it.
    while (!wording.empty() && (wording.back() == L'\n' || wording.back() == L'\r' || wording.back() == L'.')) {
        wording.pop_back();
    }
    if (wording.empty()) return "Windows error " + std::to_string(code);
    return platform::Narrow(wording);
}

#else

std::string SystemReason(std::error_code error, i18n::Language) { return error.message(); }

#endif

}  // namespace tubepi::cli
