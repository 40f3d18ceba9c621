#pragma once

#include <QPixmap>
#include <QPushButton>

namespace tubepi {

// The enabled picture of a two-image glyph strip (the left half), with the colour of the
// strip's lower-left pixel made transparent.
QPixmap FirstGlyph(const QString& stripPath);

// A push button showing a small picture left of its caption; picture, a 4 px gap and the
// caption, trailing blanks included, are centred in the button as one block.
class GlyphButton : public QPushButton {
    Q_OBJECT

public:
    GlyphButton(const QString& text, const QString& glyphStripPath, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap glyph_;
};

}  // namespace tubepi
