// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include "ui/application.h"
#include "ui/main_window.h"

// Shows the main window and runs the event loop, unless the application reports a usage error,
// which goes to stderr with exit status 2.
int main(int argc, char** argv) {
    tubepi::Application application(argc, argv);
    if (!application.UsageError().empty()) {
        std::fputs(("tubepi: " + application.UsageError() + "\n").c_str(), stderr);
        return 2;
    }
    tubepi::TForm1 Form1;
    Form1.show();
    return application.exec();
}
