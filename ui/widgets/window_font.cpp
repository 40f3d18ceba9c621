// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace tubepi {

namespace {

// A face that is not installed would send every size and script of the font through
// fontconfig's substitutes before the next face is tried, so the list is cut once to the
// installed faces. With none of them installed, the matching falls back as it always would.
QStringList InstalledFamilies() {
    const QStringList wanted{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")};
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const QString& family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive)) found << family;
    }
    return found.isEmpty() ? wanted : found;
}

}  // namespace

QFont WindowFont(int pixelSize, bool bold, bool italic) {
    static const QStringList families = InstalledFamilies();
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace tubepi
