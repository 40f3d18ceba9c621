// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up baseline for tubepi: a window of the same size with one Russian label. Like any
// window that draws text, it has to start fontconfig and load a font, which a bare window never
// does.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("label_window");
    window.resize(585, 418);
    QLabel label(QStringLiteral("Ввести параметры разчета:"), &window);
    label.move(8, 0);
    window.show();
    return application.exec();
}
