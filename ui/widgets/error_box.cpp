#include "ui/widgets/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "ui/widgets/application_title.h"
#include "ui/widgets/box_text.h"

namespace tubepi {

QString WithFinalPeriod(const QString& text) {
    if (text.isEmpty() || text.back().unicode() <= u'.') return text;
    return text + u'.';
}

void ShowError(QWidget* parent, const QString& text) {
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const QFont font = QApplication::font("QMessageBoxLabel");
    const QString shown =
        WithLongWordsBroken(FittedToScreen(WithFinalPeriod(text), *screen, font), *screen, font);
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), shown, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace tubepi
