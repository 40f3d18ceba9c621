#include "ui/application.h"

#include "ui/widgets/application_title.h"
#include "ui/widgets/regional_separator.h"

namespace tubepi {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ApplicationTitle());
    ReadRegionalDecimalSeparator();
}

bool Application::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReadRegionalDecimalSeparator();
    return QApplication::event(event);
}

}  // namespace tubepi
