// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of tubepi's start-up: a bare window of the same size, which draws no text.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("minimal_window");
    window.resize(585, 418);
    window.show();
    return application.exec();
}
