#pragma once

#include <QString>

namespace tubepi {

// The title that captions the message boxes: the executable's file name without folder, cut
// before its first ".", first character kept, the rest in lower case.
QString ApplicationTitle(const QString& executablePath);

// The title of the running executable.
QString ApplicationTitle();

}  // namespace tubepi
