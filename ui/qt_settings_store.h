// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>

#include "window/sheet_view.h"

namespace tubepi {

// Settings in the platform's usual place for the user's settings of this program
// (~/.config/tubepi/sheet-window.conf on Linux). A file Qt cannot read holds nothing, and a
// value that is not one text is missing.
class QtSettingsStore final : public SettingsStore {
public:
    QtSettingsStore();

    std::optional<std::string> Read(std::string_view key) const override;
    void Write(std::string_view key, std::string_view value) override;

private:
    QSettings settings_;
};

}  // namespace tubepi
