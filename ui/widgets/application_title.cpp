// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/application_title.h"

#include <QCoreApplication>

#include "window/box_texts.h"

namespace tubepi {

// Hands the executable's path to the string_view overload; the byte array is a named local because
// the view points into it.
QString ApplicationTitle() {
    const QByteArray path = QCoreApplication::applicationFilePath().toUtf8();
    return QString::fromStdString(ApplicationTitle(std::string_view(path.data(), path.size())));
}

}  // namespace tubepi
