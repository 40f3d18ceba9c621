#include "ui/widgets/regional_separator.h"

#include "core/numeric_fields.h"

namespace tubepi {

char DecimalSeparatorOf(const QLocale& locale) {
    const QString separator = locale.decimalPoint();
    if (separator.size() != 1 || separator.front().unicode() > 0x7F) return '.';
    return separator.front().toLatin1();
}

void ReadRegionalDecimalSeparator() { SetDecimalSeparator(DecimalSeparatorOf(QLocale::system())); }

}  // namespace tubepi
