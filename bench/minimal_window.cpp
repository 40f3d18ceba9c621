// The start-up baseline for tubepi: a bare window of the same size, with a title.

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
