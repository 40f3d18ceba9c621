// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen of twice the pixel density (run with QT_SCALE_FACTOR=2): the schematic
// and the button glyphs are drawn from their double-size pictures, pixel for pixel, at their
// usual logical size, in a window of its usual logical size. The places of the controls are
// checked by the layout test, which runs at this scale too.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ui/main_window.h"

namespace {

// Whether the first 32 x 32 image of a double-size glyph strip appears somewhere in `shown`,
// every pixel but those of the strip's transparent colour matching.
bool ShowsGlyph(const QImage& shown, const QImage& strip) {
    constexpr int kSide = 32;
    const QRgb key = strip.pixel(0, kSide - 1);
    const auto matchesAt = [&](int left, int top) {
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const QRgb wanted = strip.pixel(x, y);
                if (wanted != key && shown.pixel(left + x, top + y) != wanted) return false;
            }
        }
        return true;
    };
    for (int top = 0; top + kSide <= shown.height(); ++top) {
        for (int left = 0; left + kSide <= shown.width(); ++left) {
            if (matchesAt(left, top)) return true;
        }
    }
    return false;
}

}  // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        form_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form_));
    }

    void windowKeepsItsLogicalSize() { QCOMPARE(form_.size(), QSize(585, 418)); }

    void schematicIsTheDoubleSizePicture() {
        auto* image = form_.findChild<QLabel*>("Image1");
        const QPixmap picture = image->pixmap();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(231, 147));

        // Drawn unscaled from the top-left corner; the box shows the top 129 logical rows.
        const QImage source = QImage(":/schematic@2x.xpm").convertToFormat(QImage::Format_RGB32);
        const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(498, 258));
        QCOMPARE(shown.copy(0, 0, 462, 258), source.copy(0, 0, 462, 258));
    }

    void buttonShowsTheDoubleSizeGlyph_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("strip");
        QTest::newRow("BitBtn1") << "BitBtn1" << ":/calculator@2x.xpm";
        QTest::newRow("BitBtn2") << "BitBtn2" << ":/eraser@2x.xpm";
        QTest::newRow("BitBtn3") << "BitBtn3" << ":/door@2x.xpm";
        QTest::newRow("BitBtn4") << "BitBtn4" << ":/calculator@2x.xpm";
        QTest::newRow("BitBtn5") << "BitBtn5" << ":/eraser@2x.xpm";
    }

    void buttonShowsTheDoubleSizeGlyph() {
        QFETCH(QString, button);
        QFETCH(QString, strip);
        auto* control = form_.findChild<QPushButton*>(button);
        QCOMPARE(control->iconSize(), QSize(16, 16));
        const QPixmap glyph =
            control->icon().pixmap(control->iconSize(), control->devicePixelRatio());
        QCOMPARE(glyph.devicePixelRatio(), 2.0);
        QCOMPARE(glyph.deviceIndependentSize(), QSizeF(16, 16));
        QVERIFY(ShowsGlyph(control->grab().toImage(), QImage(strip)));
    }

private:
    tubepi::TForm1 form_;
};

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
