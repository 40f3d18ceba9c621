#include "ui/widgets/window_font.h"

#include <QStringList>

namespace tubepi {

QFont WindowFont(int pixelSize, bool bold, bool italic) {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace tubepi
