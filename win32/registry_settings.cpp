// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/registry_settings.h"

#include "win32/wide_text.h"

namespace tubepi::win32 {

namespace {

// Far more than any setting needs; a larger value is not one this program wrote.
constexpr DWORD kLargestValue = 4096;

}  // namespace

std::optional<std::string> RegistrySettings::Read(std::string_view key) const {
    const std::wstring name = Widen(key);
    DWORD type = 0;
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, subKey_.c_str(), name.c_str(), RRF_RT_ANY, &type, nullptr, &bytes)
            != ERROR_SUCCESS
        || type != REG_SZ || bytes > kLargestValue) {
        return std::nullopt;
    }
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    // RRF_RT_REG_SZ has the value ended by a null even where it was stored without one.
    if (RegGetValueW(HKEY_CURRENT_USER, subKey_.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &bytes)
        != ERROR_SUCCESS) {
        return std::nullopt;
    }
    text.resize(wcsnlen(text.c_str(), text.size()));
    return Narrow(text);
}

void RegistrySettings::Write(std::string_view key, std::string_view value) {
    const std::wstring name = Widen(key);
    const std::wstring text = Widen(value);
    // A setting that cannot be kept is not worth a word to the user: the defaults come back.
    RegSetKeyValueW(HKEY_CURRENT_USER, subKey_.c_str(), name.c_str(), REG_SZ, text.c_str(),
                    static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

}  // namespace tubepi::win32
