#include "ui/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/widgets/application_title.h"
#include "ui/widgets/regional_separator.h"

namespace tubepi {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ApplicationTitle());
    // Ties the window to its launcher, whose desktop entry names the same class of window.
    setDesktopFileName(QStringLiteral("org.tubepi.Tubepi"));
    ReadRegionalDecimalSeparator();
    // Qt's own texts (the fields' context menu, the boxes' buttons) in the desktop's language.
    auto* standardTexts = new QTranslator(this);
    if (standardTexts->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(standardTexts);
    }
}

bool Application::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReadRegionalDecimalSeparator();
    return QApplication::event(event);
}

}  // namespace tubepi
