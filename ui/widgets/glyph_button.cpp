// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/glyph_button.h"

#include <QBitmap>
#include <QImage>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "ui/widgets/sharp_picture.h"

namespace tubepi {

namespace {

constexpr int kGlyphGap = 4;

}  // namespace

QPixmap FirstGlyph(const QImage& strip) {
    const QColor transparentKey = strip.pixelColor(0, strip.height() - 1);
    QPixmap glyph = QPixmap::fromImage(strip.copy(0, 0, strip.width() / 2, strip.height()));
    glyph.setMask(glyph.createMaskFromColor(transparentKey));
    return glyph;
}

GlyphButton::GlyphButton(const QString& text, const QString& glyphStripPath, QWidget* parent)
    : QPushButton(text, parent) {
    const QPixmap glyph = FirstGlyph(SharpPicture(glyphStripPath).toImage());
    setIcon(glyph);
    setIconSize(glyph.deviceIndependentSize().toSize());
    // Qt turns this on only inside dialogs; it makes the focused button the default one, drawn
    // as such and pressed by Enter.
    setAutoDefault(true);
}

void GlyphButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // The style's own label ignores trailing blanks when centring, so the block is laid out here.
    const QSize glyphSize = iconSize();
    const int textWidth = fontMetrics().horizontalAdvance(text());
    QPoint origin((width() - glyphSize.width() - kGlyphGap - textWidth) / 2, 0);
    if (isDown()) {
        origin += {style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this)};
    }
    icon().paint(&painter, {origin + QPoint(0, (height() - glyphSize.height()) / 2), glyphSize});
    const QRect textBox(origin + QPoint(glyphSize.width() + kGlyphGap, 0),
                        QSize(textWidth, height()));
    painter.drawItemText(textBox, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), text(),
                         QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace tubepi
