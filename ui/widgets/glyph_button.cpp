#include "ui/widgets/glyph_button.h"

#include <QBitmap>
#include <QImage>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace tubepi {

namespace {

constexpr int kGlyphGap = 4;

}  // namespace

QPixmap FirstGlyph(const QString& stripPath) {
    const QImage strip(stripPath);
    const QColor transparentKey = strip.pixelColor(0, strip.height() - 1);
    QPixmap glyph = QPixmap::fromImage(strip.copy(0, 0, strip.width() / 2, strip.height()));
    glyph.setMask(glyph.createMaskFromColor(transparentKey));
    return glyph;
}

GlyphButton::GlyphButton(const QString& text, const QString& glyphStripPath, QWidget* parent)
    : QPushButton(text, parent), glyph_(FirstGlyph(glyphStripPath)) {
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
    const int textWidth = fontMetrics().horizontalAdvance(text());
    QPoint origin((width() - glyph_.width() - kGlyphGap - textWidth) / 2, 0);
    if (isDown()) {
        origin += {style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this)};
    }
    painter.drawPixmap(origin + QPoint(0, (height() - glyph_.height()) / 2), glyph_);
    const QRect textBox(origin + QPoint(glyph_.width() + kGlyphGap, 0), QSize(textWidth, height()));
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
