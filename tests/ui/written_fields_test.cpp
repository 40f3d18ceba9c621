// SPDX-License-Identifier: GPL-3.0-or-later
// A field the program writes shows the start of its text, as a fresh field does: a long power
// reads "360,0000…" and not its last digits.

#include <QTest>

#include "core/numeric_fields.h"
#include "modal_box_catcher.h"
#include "shown_form.h"

class WrittenFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { tubepi::SetDecimalSeparator(','); }

    void writtenFieldsShowTheirStart_data() {
        QTest::addColumn<QString>("tubeClass");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("current");
        QTest::newRow("class B, 2000 V, 0,3 A") << "RadioButton2" << "2000" << "0,3";
        // The power written before the load resistance is refused.
        QTest::newRow("a tiny current") << "RadioButton1" << "2000" << "1E-40";
    }

    void writtenFieldsShowTheirStart() {
        QFETCH(QString, tubeClass);
        QFETCH(QString, voltage);
        QFETCH(QString, current);
        ShownForm window;
        window.click(tubeClass);
        window.field("Edit1")->setText(voltage);
        window.field("Edit2")->setText(current);
        window.field("Edit36")->setText("12");
        ModalBoxCatcher catcher;  // whatever box the calculation ends with
        window.click("BitBtn1");

        QLineEdit* power = window.field("Edit4");
        QVERIFY2(power->fontMetrics().horizontalAdvance(power->text()) > power->width(),
                 qPrintable(power->text() + " fits its field"));
        // Here every field from Edit3 to Edit35 that holds a text has been written.
        for (int number = 3; number <= 35; ++number) {
            const QLineEdit* field = window.field(QStringLiteral("Edit%1").arg(number));
            if (field->text().isEmpty()) continue;
            QVERIFY2(field->cursorPosition() == 0,
                     qPrintable(field->objectName() + " shows the end of " + field->text()));
        }
    }
};

QTEST_MAIN(WrittenFieldsTest)
#include "written_fields_test.moc"
