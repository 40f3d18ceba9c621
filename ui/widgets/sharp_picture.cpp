#include "ui/widgets/sharp_picture.h"

#include <QIcon>
#include <QImageReader>

namespace tubepi {

QPixmap SharpPicture(const QString& path) {
    // QIcon takes in the "@2x" file when the screens need it and hands back the pixmap that
    // fits their pixel ratio, with that ratio set.
    return QIcon(path).pixmap(QImageReader(path).size());
}

}  // namespace tubepi
