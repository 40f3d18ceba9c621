// SPDX-License-Identifier: GPL-3.0-or-later
// Our thin layer over Qt, piece by piece: the title rule, the final-period rule, the regional
// separator, the glyph pictures and the two message boxes.

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "modal_box_catcher.h"
#include "ui/widgets/application_title.h"
#include "ui/widgets/error_box.h"
#include "ui/widgets/glyph_button.h"
#include "ui/widgets/notice_box.h"
#include "ui/widgets/regional_separator.h"

// The glyph strips are compiled into the window's library.
static void InitPictures() { Q_INIT_RESOURCE(tubepi); }

namespace {

// The caption both boxes are expected to carry: the file name of the running program, with the
// directories cut off but an extension kept. It is asked for at run time, so renaming the test
// program does not break the comparisons.
QString Title() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data runs before its
// namesake and supplies the rows that QFETCH reads by column name, so the names and types must
// agree in both. A failed QVERIFY or QCOMPARE returns from the slot at once, which is why
// has_value() is verified before a caught box is dereferenced.
class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test. The ":/" paths of the glyph rows can be opened only when
    // the resources are registered, and Q_INIT_RESOURCE must be used outside any namespace, hence
    // the separate function at file scope.
    void initTestCase() { InitPictures(); }

    void decimalSeparatorOfALocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<char>("separator");
        QTest::newRow("C") << "C" << '.';
        QTest::newRow("English") << "en_US" << '.';
        QTest::newRow("Russian") << "ru_RU" << ',';
        QTest::newRow("Bulgarian") << "bg_BG" << ',';
        QTest::newRow("German") << "de_DE" << ',';
        // The Arabic decimal separator U+066B does not fit in a char, so the expected answer here
        // is the fallback '.'.
        QTest::newRow("Arabic separator, not one plain character") << "ar_EG" << '.';
    }

    void decimalSeparatorOfALocale() {
        QFETCH(QString, locale);
        QFETCH(char, separator);
        // The locale is passed in explicitly, so the result does not depend on the regional
        // settings of the machine running the test.
        QCOMPARE(tubepi::DecimalSeparatorOf(QLocale(locale)), separator);
    }

    // The first of the two images, with exactly the pixels of the lower-left colour transparent;
    // a double-size strip gives a glyph of the same logical size at twice the pixel ratio.
    void glyphIsTheFirstImageWithItsKeyColourTransparent_data() {
        QTest::addColumn<QString>("strip");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QRgb>("key");
        // QRgb is laid out as 0xAARRGGBB. The leading FF matters, because pixel() returns an
        // opaque colour with full alpha and the comparison covers all four bytes.
        constexpr QRgb kOlive = 0xFF808000;
        constexpr QRgb kPurple = 0xFF800080;
        QTest::newRow("calculator") << ":/calculator.xpm" << 1 << kOlive;
        QTest::newRow("eraser") << ":/eraser.xpm" << 1 << kPurple;
        QTest::newRow("door") << ":/door.xpm" << 1 << kOlive;
        QTest::newRow("calculator, double size") << ":/calculator@2x.xpm" << 2 << kOlive;
        QTest::newRow("eraser, double size") << ":/eraser@2x.xpm" << 2 << kPurple;
        QTest::newRow("door, double size") << ":/door@2x.xpm" << 2 << kOlive;
    }

    void glyphIsTheFirstImageWithItsKeyColourTransparent() {
        QFETCH(QString, strip);
        QFETCH(int, ratio);
        QFETCH(QRgb, key);
        const QImage source(strip);
        // A strip is two square images side by side: 32 x 16 pixels at ratio 1, 64 x 32 at ratio
        // 2. The key colour is read from the bottom row of the left one, so from (0, 31) in a
        // double-size strip.
        const int side = 16 * ratio;
        QCOMPARE(source.size(), QSize(2 * side, side));
        QCOMPARE(source.pixel(0, side - 1), key);
        const QPixmap glyph = tubepi::FirstGlyph(source);
        QCOMPARE(glyph.devicePixelRatio(), qreal(ratio));
        QCOMPARE(glyph.deviceIndependentSize(), QSizeF(16, 16));
        const QImage pixels = glyph.toImage();
        QCOMPARE(pixels.size(), QSize(side, side));
        int transparent = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const bool isKey = source.pixel(x, y) == key;
                // Checked in both directions: a key pixel must be fully transparent, and any other
                // pixel must not be. x stays below side, so the second image of the strip is never
                // read.
                QCOMPARE(qAlpha(pixels.pixel(x, y)) == 0, isKey);
                if (!isKey) QCOMPARE(pixels.pixel(x, y), source.pixel(x, y));
                transparent += isKey ? 1 : 0;
            }
        }
        // Keeps the loop from passing on an empty picture: at ratio 1, between 1 and 255 of the
        // 256 pixels must be transparent.
        QVERIFY(transparent > 0 && transparent < side * side);
    }

    void noticeIsAPlainCentredBox_data() {
        QTest::addColumn<int>("dismissKey");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        // Zero is no key here but the mark for dismissing the box by its close box; the test turns
        // it into CloseBox().
        QTest::newRow("close box") << 0;
    }

    void noticeIsAPlainCentredBox() {
        QFETCH(int, dismissKey);
        const QString text = QString::fromUtf8("Стоимость должна отличаться от нуля !");
        // The catcher must exist before ShowNotice is called, since the box is answered while that
        // call is still running and the findings are read right after it.
        ModalBoxCatcher catcher(dismissKey == 0 ? ModalBoxCatcher::CloseBox()
                                                : ModalBoxCatcher::PressKey(Qt::Key(dismissKey)));
        tubepi::ShowNotice(nullptr, text);
        QVERIFY(catcher.box().has_value());
        const CaughtBox& box = *catcher.box();
        QVERIFY(box.answered);
        QCOMPARE(box.caption, Title());
        QCOMPARE(box.text, text);
        QVERIFY(!box.showsPicture);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QCOMPARE(box.defaultButton, "OK");
        // Margins on opposite sides differ by the odd pixel at most.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // QRect::right() is the last column inside the rectangle, so both differences count free
        // pixels. On a screen 800 wide, a box 301 wide leaves 499: with 249 on the left and 250 on
        // the right, the test passes.
        QVERIFY(qAbs((box.frame.left() - screen.left()) - (screen.right() - box.frame.right())) <= 1);
        QVERIFY(qAbs((box.frame.top() - screen.top()) - (screen.bottom() - box.frame.bottom())) <= 1);
    }

    void noticeWrapsAtHalfTheScreenWidth() {
        const QString text = QString::fromUtf8("Очень высокое товарное сопротивление! ").repeated(6);
        ModalBoxCatcher catcher;
        tubepi::ShowNotice(nullptr, text);
        QVERIFY(catcher.box().has_value());
        // The text must come back unchanged, trailing space included, so the line breaks have to
        // come from the label's wrapping and not from characters put into the message.
        QCOMPARE(catcher.box()->text, text);
        QCOMPARE(catcher.box()->textWidth, QGuiApplication::primaryScreen()->geometry().width() / 2);
        QVERIFY(catcher.box()->textLines > 1);
    }

    // The six notices of the two calculations, each on a screen of the test platform's width.
    void noticeBreaksItsLineOnlyWhenItMust_data() {
        // The rows hold no expected line count. It follows from the font and the screen at run
        // time, so the same text may need one line on one screen and two on another.
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << QString::fromUtf8("Стоимость должна отличаться от нуля !");
        QTest::newRow("inductance zero")
            << QString::fromUtf8("Стоимость должна отличаться от нуля ! !");
        QTest::newRow("Q missing")
            << QString::fromUtf8("Введите стоимость Q  не ниже 12 и не больше 16 !");
        QTest::newRow("Q range")
            << QString::fromUtf8("Стоимость Q должна быть не ниже 12 и не больше 16 !");
        QTest::newRow("low load") << QString::fromUtf8(
            "Критично ниское товарное сопротивление! Вычисление будет неточное!");
        QTest::newRow("high load") << QString::fromUtf8(
            "Очень высокое товарное сопротивление! Вычисление будет неточное!");
    }

    void noticeBreaksItsLineOnlyWhenItMust() {
        QFETCH(QString, text);
        ModalBoxCatcher catcher;
        tubepi::ShowNotice(nullptr, text);
        QVERIFY(catcher.box().has_value());
        QCOMPARE(catcher.box()->text, text);
        const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
        QVERIFY(catcher.box()->textWidth <= half);
        // A text is measured apart from any layout; a few pixels either side of the limit
        // belong to whichever way the layout rounds.
        const int oneLine =
            QFontMetrics(QApplication::font("QMessageBoxLabel")).horizontalAdvance(text);
        // With a screen 800 wide, half is 400: a text of up to 392 pixels must stay on one line,
        // one above 408 must wrap, and for those between only the width limit is checked.
        if (oneLine <= half - 8) QCOMPARE(catcher.box()->textLines, 1);
        if (oneLine > half + 8) QVERIFY(catcher.box()->textLines > 1);
    }

    // Pasted texts as long as a field holds, of narrow and of wide characters, in the error
    // that quotes them; and a notice as long.
    void boxesFitTheScreen_data() {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("quoted");
        // A fresh QLineEdit accepts 32767 characters. The four-character patterns below are
        // repeated 8191 times, which gives 32764, just within that limit. The rows without spaces
        // offer no word boundary to wrap at.
        const int size = QLineEdit().maxLength();
        QTest::newRow("error, digits") << true << QString(size, u'9');
        QTest::newRow("error, wide letters") << true << QString(size, QChar(0x0416));
        QTest::newRow("error, words") << true << QString("W 9 ").repeated(size / 4);
        QTest::newRow("notice") << false << QString::fromUtf8("Ж Ж ").repeated(size / 4);
    }

    void boxesFitTheScreen() {
        QFETCH(bool, error);
        QFETCH(QString, quoted);
        const QString form = "' is not a valid floating point value.";
        ModalBoxCatcher catcher;
        if (error) {
            tubepi::ShowError(nullptr, "'" + quoted + form);
        } else {
            tubepi::ShowNotice(nullptr, quoted);
        }
        QVERIFY(catcher.box().has_value());
        const CaughtBox& box = *catcher.box();
        QVERIFY(box.answered);
        // The available geometry leaves out areas such as a taskbar, so this is stricter than
        // fitting the whole screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(box.frame), qPrintable(QString("%1 x %2 at %3, %4")
                                                            .arg(box.frame.width())
                                                            .arg(box.frame.height())
                                                            .arg(box.frame.left())
                                                            .arg(box.frame.top())));
        // What is left of the text: its two ends, joined by an ellipsis, in the message's form.
        QString shown = box.text;
        shown.remove(u'\n');  // a box may break a long word by itself
        if (error) {
            QVERIFY(shown.startsWith(u'\'') && shown.endsWith(form));
            // Cuts off the opening quote and the fixed ending, leaving only what was quoted. The
            // ending is 38 characters long, so a message of 44 yields the 5 characters from index
            // 1.
            shown = shown.mid(1, shown.size() - 1 - form.size());
        }
        // None of the quoted texts contains an ellipsis, so the single one found must mark the
        // cut, and section() can split the rest there into head and tail.
        QCOMPARE(shown.count(QChar(0x2026)), 1);
        const QString head = shown.section(QChar(0x2026), 0, 0);
        const QString tail = shown.section(QChar(0x2026), 1, 1);
        QVERIFY(!head.isEmpty() && !tail.isEmpty());
        QVERIFY(quoted.startsWith(head) && quoted.endsWith(tail));
        // The cut falls in the middle: if 101 characters survive, they split as 51 and 50.
        QVERIFY(qAbs(head.size() - tail.size()) <= 1);
    }

    void errorBoxShowsTheStopIcon_data() {
        QTest::addColumn<int>("dismissKey");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void errorBoxShowsTheStopIcon() {
        QFETCH(int, dismissKey);
        // Only the keys are tried here. Each must dismiss the box, which the answered check below
        // confirms.
        ModalBoxCatcher catcher(ModalBoxCatcher::PressKey(Qt::Key(dismissKey)));
        tubepi::ShowError(nullptr, "Floating point overflow.");
        QVERIFY(catcher.box().has_value());
        QVERIFY(catcher.box()->answered);
        QCOMPARE(catcher.box()->caption, Title());
        QCOMPARE(catcher.box()->icon, QMessageBox::Critical);
        QCOMPARE(catcher.box()->text, "Floating point overflow.");
        QCOMPARE(catcher.box()->buttons, QStringList{"OK"});
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
