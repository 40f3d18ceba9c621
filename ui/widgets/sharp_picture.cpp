// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/sharp_picture.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

namespace tubepi {

namespace {

// Read in the format the file's suffix names: left to guess, the reader would load every image
// plugin and ask each of them first.
QPixmap ReadPicture(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// The picture together with the denser file that QIcon(path) would add for the screens'
// pixel ratio; the icon hands out the pixmap that fits that ratio, with the ratio set.
QIcon IconOf(const QPixmap& picture, const QString& path) {
    QIcon icon(picture);
    const QString denser = qt_findAtNxFile(path, qApp->devicePixelRatio());
    if (denser != path) icon.addPixmap(ReadPicture(denser));
    return icon;
}

}  // namespace

QIcon SharpIcon(const QString& path) { return IconOf(ReadPicture(path), path); }

QPixmap SharpPicture(const QString& path) {
    const QPixmap picture = ReadPicture(path);
    return IconOf(picture, path).pixmap(picture.size());
}

}  // namespace tubepi
