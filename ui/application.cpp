// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <vector>

#include "i18n/program_language.h"
#include "ui/widgets/application_title.h"
#include "ui/widgets/regional_separator.h"

namespace tubepi {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ApplicationTitle());
    // Ties the window to its launcher, whose desktop entry names the same class of window.
    setDesktopFileName(QStringLiteral("org.tubepi.Tubepi"));
    ReadRegionalDecimalSeparator();

    // Qt has taken its own options out of the arguments.
    std::vector<std::string> arguments;
    for (const QString& argument : QApplication::arguments().mid(1)) arguments.push_back(argument.toStdString());
    const auto parsed = i18n::ParseProgramArguments(arguments, i18n::UserLanguage());
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        usageError_ = *error;
    } else {
        i18n::SetProgramLanguage(std::get<i18n::ProgramArguments>(parsed).language);
    }

    // Qt's own texts (the fields' context menu, the dialogs' buttons) in the same language;
    // they are written in English.
    const QString language = QString::fromLatin1(i18n::ProgramLanguage().code.data(),
                                                 std::ssize(i18n::ProgramLanguage().code));
    auto* standardTexts = new QTranslator(this);
    if (standardTexts->load(QStringLiteral("qtbase_") + language,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(standardTexts);
    }
}

bool Application::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReadRegionalDecimalSeparator();
    return QApplication::event(event);
}

}  // namespace tubepi
