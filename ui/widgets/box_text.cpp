// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/box_text.h"

#include <algorithm>

#include <QFontMetrics>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTextLayout>

#include "window/box_texts.h"

namespace tubepi {

namespace {

// A third of the screen's shorter side: with an icon and margins beside it, a line this long
// leaves a box well inside the screen, upright or on its side.
int LineWidth(const QScreen& screen) {
    const QRect area = screen.availableGeometry();
    return std::min(area.width(), area.height()) / 3;
}

}  // namespace

QString FittedToScreen(const QString& text, const QScreen& screen, const QFont& font) {
    const QFontMetrics metrics(font);
    // Lines of the widest character down half the screen's height; the other half is left to
    // the box's caption, margins and button.
    const int perLine = std::max(1, LineWidth(screen) / metrics.maxWidth());
    const int lines = std::max(1, screen.availableGeometry().height() / 2 / metrics.lineSpacing());
    const std::string fitted = FitToBox(text.toStdString(), std::size_t(perLine) * lines);
    return QString::fromStdString(fitted);
}

QString WithLongWordsBroken(const QString& text, const QScreen& screen, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QString broken;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(LineWidth(screen));
        const int end = line.textStart() + line.textLength();
        broken += text.mid(line.textStart(), line.textLength());
        // A line that ends at a blank is the box's own to break.
        if (end < text.size() && !text.at(end - 1).isSpace()) broken += u'\n';
    }
    layout.endLayout();
    return broken;
}

}  // namespace tubepi
