// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPushButton>

namespace tubepi {

// The enabled picture of a two-image glyph strip (the left half), with the colour of the
// strip's lower-left pixel made transparent; it keeps the strip's pixel ratio.
QPixmap FirstGlyph(const QImage& strip);

// A push button showing a small picture left of its caption; picture, a 4 px gap and the
// caption, trailing blanks included, are centred in the button as one block. The picture is
// the button's icon, cut from the strip in the resolution the screens need.
class GlyphButton : public QPushButton {
    Q_OBJECT

public:
    GlyphButton(const QString& text, const QString& glyphStripPath, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tubepi
