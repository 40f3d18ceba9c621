#include "ui/application.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    tubepi::Application application(argc, argv);
    tubepi::TForm1 Form1;
    Form1.show();
    return application.exec();
}
