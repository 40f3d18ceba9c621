// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "ui/widgets/application_title.h"
#include "ui/widgets/box_text.h"

namespace tubepi {

// Fits the text to the parent's screen, or the primary one without a parent, then blocks until the
// box is closed.
void ShowError(QWidget* parent, const QString& textWithFinalPeriod) {
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const QFont font = QApplication::font("QMessageBoxLabel");
    // Cut first, then break, so that the added line breaks do not count towards the cut.
    const QString shown =
        WithLongWordsBroken(FittedToScreen(textWithFinalPeriod, *screen, font), *screen, font);
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), shown, QMessageBox::Ok, parent);
    // Otherwise Qt could take markup in the text for formatting.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace tubepi
