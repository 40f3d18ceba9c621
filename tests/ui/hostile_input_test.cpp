// SPDX-License-Identifier: GPL-3.0-or-later
// The largest texts a field holds, pasted past the key filter into every input field: each
// calculation still answers within a second, its box goes away with Enter, and the window
// stays usable.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

#include "core/numeric_fields.h"
#include "modal_box_catcher.h"
#include "shown_form.h"

namespace {

// Limits one calculation, including the opening and closing of its box, and separately the whole
// round of Tab presses.
constexpr qint64 kAnswerMilliseconds = 1000;

// Pastes with Shift+Insert, which does not pass the key filter.
void Paste(ShownForm& window, const QString& field, const QString& text) {
    // The click comes before selectAll because a click in a field drops its selection. With
    // everything selected, the paste replaces the old text instead of adding to it.
    QApplication::clipboard()->setText(text);
    window.click(field);
    window.field(field)->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
}

}  // namespace

// Each row fills all six inputs with ordinary values, overwrites one with a huge text and times
// the button of its section. The same window must then take a normal calculation, which shows that
// the huge text left nothing stuck.
class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void init() { tubepi::SetDecimalSeparator(','); }

    void hugePastedTextsAreAnsweredQuickly_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        // Taken from a default QLineEdit. The payloads are cut to this length so that the paste is
        // not truncated: "0," plus size - 2 digits is exactly size characters. In "blanks around",
        // 32767 would give 16383 + 1 + 16382 = 32766.
        const int size = QLineEdit().maxLength();
        const struct {
            const char* name;
            QString text;
        } payloads[] = {
            {"nines", QString(size, u'9')},
            {"long fraction", "0," + QString(size - 2, u'3')},
            {"zeros", QString(size, u'0')},
            {"blanks around", QString(size / 2, u' ') + "5" + QString(size / 2 - 1, u' ')},
            {"exponent digits", "1e" + QString(size - 2, u'0')},
            {"garbage", QString(size, QChar(0x0416))},
        };
        // These three inputs feed BitBtn1 and the three below feed BitBtn4, so each field is
        // tested with the button that reads it.
        for (const char* field : {"Edit1", "Edit2", "Edit36"}) {
            for (const auto& payload : payloads) {
                QTest::addRow("%s %s", field, payload.name) << field << "BitBtn1" << payload.text;
            }
        }
        for (const char* field : {"Edit26", "Edit27", "Edit28"}) {
            for (const auto& payload : payloads) {
                QTest::addRow("%s %s", field, payload.name) << field << "BitBtn4" << payload.text;
            }
        }
    }

    void hugePastedTextsAreAnsweredQuickly() {
        QFETCH(QString, field);
        QFETCH(QString, button);
        QFETCH(QString, text);
        ShownForm window;
        const QMap<QString, QString> ordinary = {{"Edit1", "2000"}, {"Edit2", "0,5"}, {"Edit36", "12"},
                                                 {"Edit26", "10"},  {"Edit27", "5"},   {"Edit28", "3"}};
        // Set directly, without keys. The other inputs are valid, so the outcome depends on the
        // pasted text alone.
        for (auto input = ordinary.begin(); input != ordinary.end(); ++input) {
            window.field(input.key())->setText(input.value());
        }
        Paste(window, field, text);
        // Confirms that the full text got into the field; a shortened one would make the timing
        // meaningless.
        QCOMPARE(window.text(field), text);

        ModalBoxCatcher catcher;  // dismisses with Enter
        QElapsedTimer clock;
        // The click returns only after a box it opened has been closed, so the time measured
        // covers the box too.
        clock.start();
        window.click(button);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed < kAnswerMilliseconds, qPrintable(QString("took %1 ms").arg(elapsed)));
        // A box is not required, as some payloads may be valid numbers. If one opens, it must have
        // been answered and must fit on the screen in spite of the long text.
        if (catcher.box()) {
            QVERIFY2(catcher.box()->answered, "Enter did not dismiss the box");
            QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().contains(
                         catcher.box()->frame),
                     "the box does not fit the screen");
        }
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // Still usable: Tab goes round the whole window and a fresh calculation works.
        window.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.form()));
        clock.restart();
        // The window has 36 fields, 5 buttons and 3 radio buttons, so 50 steps are enough to go
        // round. The focus widget is asked for again at each step because Tab moves it.
        for (int step = 0; step < 50; ++step) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(clock.elapsed() < kAnswerMilliseconds);
        window.field(field)->setText(ordinary[field]);
        window.click(button);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Edit3 is a result of BitBtn1 and Edit29 the result of BitBtn4.
        QVERIFY(!window.text(button == "BitBtn1" ? "Edit3" : "Edit29").isEmpty());
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
