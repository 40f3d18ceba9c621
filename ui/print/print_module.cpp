// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/print_module.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/print/sheet_page.h"

extern "C" Q_DECL_EXPORT void tubepi_print_sheet(QWidget* parent, const tubepi::PrintPage& page) {
    // Checked against the loader's expectation at compile time.
    [[maybe_unused]] constexpr tubepi::PrintSheetFunction kMatches = &tubepi_print_sheet;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(tubepi::SheetPageMargins(), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    QPainter painter(&printer);
    // The painter's origin is the printable area's corner.
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    tubepi::PaintSheetPage(painter, QRectF(0, 0, printable.width(), printable.height()), page);
}
