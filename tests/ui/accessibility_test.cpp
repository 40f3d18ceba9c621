// What a screen reader announces for each field, button and radio button of the main window,
// and for the schematic: the labels beside a field, a button's caption, the picture's hint.

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include "ui/main_window.h"

namespace {

struct Expected {
    const char* control;
    const char* name;
};

const Expected kNames[] = {
    {"Edit1", "Анодное напрежение Ua"},
    {"Edit2", "Анодны ток Ia"},
    {"Edit36", "Q"},
    {"Edit3", "Товарное сопр. Rl"},
    {"Edit4", "Выходящая мощность PA"},
    // The band table: band, then column heading.
    {"Edit30", "1.8 Мгх. C 1"}, {"Edit31", "1.8 Мгх. C 2"}, {"Edit32", "1.8 Мгх. L"},
    {"Edit5", "3.5 Мгх. C 1"}, {"Edit6", "3.5 Мгх. C 2"}, {"Edit7", "3.5 Мгх. L"},
    {"Edit8", "7.00 Мгх. C 1"}, {"Edit9", "7.00 Мгх. C 2"}, {"Edit10", "7.00 Мгх. L"},
    {"Edit11", "14 Мгх. C 1"}, {"Edit12", "14 Мгх. C 2"}, {"Edit13", "14 Мгх. L"},
    {"Edit14", "18 Мгх. C 1"}, {"Edit15", "18 Мгх. C 2"}, {"Edit16", "18 Мгх. L"},
    {"Edit17", "21 Мгх. C 1"}, {"Edit18", "21 Мгх. C 2"}, {"Edit19", "21 Мгх. L"},
    {"Edit20", "24.7 Мгх. C 1"}, {"Edit21", "24.7 Мгх. C 2"}, {"Edit22", "24.7 Мгх. L"},
    {"Edit23", "28 Мгх. C 1"}, {"Edit24", "28 Мгх. C 2"}, {"Edit25", "28 Мгх. L"},
    {"Edit33", "50 Мгх. C 1"}, {"Edit34", "50 Мгх. C 2"}, {"Edit35", "50 Мгх. L"},
    // The coil section.
    {"Edit26", "Индуктивность L"},
    {"Edit27", "Длина намотки"},
    {"Edit28", "Диаметр намотки"},
    {"Edit29", "Количество витков L"},
    // Buttons, radio buttons and the picture.
    {"BitBtn1", "ВЬIЧИСЛИТЬ"},
    {"BitBtn2", "СТЕРЕТЬ !"},
    {"BitBtn3", "ВЬIХОД"},
    {"BitBtn4", "ВЬIЧИСЛИТЬ"},
    {"BitBtn5", "СТЕРЕТЬ !"},
    {"RadioButton1", "Клас АВ"},
    {"RadioButton2", "Клас В"},
    {"RadioButton3", "Клас С"},
    {"Image1", "Схема П-фильтра с выходом 50 ом"},
};

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        form_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form_));
    }

    void controlIsAnnouncedByItsName_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        for (const Expected& expected : kNames) {
            QTest::newRow(expected.control) << expected.control << QString::fromUtf8(expected.name);
        }
    }

    void controlIsAnnouncedByItsName() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        auto* widget = form_.findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    // A field or button added later cannot go unnamed unnoticed.
    void everyFieldAndButtonHasAnExpectedName() {
        QStringList controls;
        for (const QWidget* widget : form_.findChildren<QWidget*>()) {
            const bool named = qobject_cast<const QLineEdit*>(widget) != nullptr ||
                               qobject_cast<const QAbstractButton*>(widget) != nullptr;
            if (named) controls << widget->objectName();
        }
        QStringList expected;
        for (const Expected& row : kNames) {
            if (qstrcmp(row.control, "Image1") != 0) expected << QString::fromLatin1(row.control);
        }
        controls.sort();
        expected.sort();
        QCOMPARE(controls, expected);
    }

private:
    tubepi::TForm1 form_;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
