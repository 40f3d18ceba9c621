// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <windows.h>

#include "window/sheet_view.h"

namespace tubepi::win32 {

// Where the sheet window keeps its settings, under HKEY_CURRENT_USER.
inline constexpr wchar_t kSheetSettingsKey[] = L"Software\\tubepi\\Sheet";

// Settings as string values of one key of the user's registry hive, a value per key named as
// the behaviour names it. A value that is missing, not a string or oversized reads as none.
class RegistrySettings final : public SettingsStore {
public:
    explicit RegistrySettings(std::wstring subKey = kSheetSettingsKey) : subKey_(std::move(subKey)) {}

    std::optional<std::string> Read(std::string_view key) const override;
    void Write(std::string_view key, std::string_view value) override;

private:
    std::wstring subKey_;
};

}  // namespace tubepi::win32
