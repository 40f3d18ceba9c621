// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_settings_store.h"

#include "ui/utf8_text.h"

namespace tubepi {

QtSettingsStore::QtSettingsStore()
    : settings_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tubepi"), QStringLiteral("sheet-window")) {}

std::optional<std::string> QtSettingsStore::Read(std::string_view key) const {
    if (settings_.status() != QSettings::NoError) return std::nullopt;
    const QVariant value = settings_.value(FromUtf8(key));
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString().toStdString();
}

void QtSettingsStore::Write(std::string_view key, std::string_view value) {
    // Over a file it could not read, writing would lose what the user may still want back.
    if (settings_.status() == QSettings::FormatError) return;
    settings_.setValue(FromUtf8(key), FromUtf8(value));
}

}  // namespace tubepi
