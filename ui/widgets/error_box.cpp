#include "ui/widgets/error_box.h"

#include <QMessageBox>

#include "ui/widgets/application_title.h"

namespace tubepi {

QString WithFinalPeriod(const QString& text) {
    if (text.isEmpty() || text.back().unicode() <= u'.') return text;
    return text + u'.';
}

void ShowError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), WithFinalPeriod(text),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace tubepi
