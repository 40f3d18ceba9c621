// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMessageBox>

#include "i18n/program_language.h"
#include "i18n/texts.h"
#include "ui/print/print_module.h"

#ifndef TUBEPI_PRINT_MODULE
#error "TUBEPI_PRINT_MODULE must name the print module's path from the program's directory"
#endif

namespace tubepi {

// Resolves the print module's entry by name and hands it the page. The library object is static,
// so later calls reuse the loaded module.
void PrintSheet(QWidget* parent, const PrintPage& page) {
    static QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TUBEPI_PRINT_MODULE)));
    // resolve() loads the library if needed and returns null whether the library or the symbol is
    // missing.
    const auto print = reinterpret_cast<PrintSheetFunction>(module.resolve(kPrintSheetSymbol));
    if (print == nullptr) {
        const std::string text = i18n::Fill(i18n::Translate(i18n::Text::PrintUnavailable, i18n::ProgramLanguage()),
                                            {{"reason", module.errorString().toStdString()}});
        // The box takes its title from parent, which must not be null.
        QMessageBox::warning(parent, parent->windowTitle(), QString::fromStdString(text));
        return;
    }
    print(parent, page);
}

}  // namespace tubepi
