// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/notice_box.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/widgets/application_title.h"
#include "ui/widgets/box_text.h"

namespace tubepi {

void ShowNotice(QWidget* parent, const QString& text) {
    QDialog box(parent);
    box.setWindowTitle(ApplicationTitle());
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = screen->geometry();

    const QFont font = QApplication::font("QMessageBoxLabel");
    const QString shown = FittedToScreen(text, *screen, font);
    auto* message = new QLabel(shown, &box);
    message->setTextFormat(Qt::PlainText);
    message->setFont(font);
    message->setWordWrap(true);
    // Measured by the label's own line breaking: a text's advance alone leaves out the overhang
    // of its last glyph, and a label of that width breaks the line before it.
    const int half = screenArea.width() / 2;
    const QFontMetrics metrics = message->fontMetrics();
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, half, screenArea.height()),
                                               Qt::TextWordWrap, shown);
    message->setFixedWidth(wrapped.height() > metrics.height() ? half : wrapped.width());

    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto* column = new QVBoxLayout(&box);
    column->addWidget(message);
    column->addWidget(ok, 0, Qt::AlignHCenter);
    box.adjustSize();
    box.setFixedSize(box.size());
    box.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, box.size(), screenArea));
    box.exec();
}

}  // namespace tubepi
