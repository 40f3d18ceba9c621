#include "ui/widgets/notice_box.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/widgets/application_title.h"

namespace tubepi {

void ShowNotice(QWidget* parent, const QString& text) {
    QDialog box(parent);
    box.setWindowTitle(ApplicationTitle());
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = screen->geometry();

    auto* message = new QLabel(text, &box);
    message->setTextFormat(Qt::PlainText);
    message->setFont(QApplication::font("QMessageBoxLabel"));
    message->setWordWrap(true);
    message->setFixedWidth(
        std::min(message->fontMetrics().horizontalAdvance(text), screenArea.width() / 2));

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
