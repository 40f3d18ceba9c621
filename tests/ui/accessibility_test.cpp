// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader announces for each field, button and radio button of the main window,
// and for the schematic: the labels beside a field, a button's caption, the picture's hint.

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include "tests/golden/accessible_names.h"
#include "ui/main_window.h"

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
        for (const auto& [control, name] : tubepi::golden::kAccessibleNames) {
            const QString controlName = QString::fromLatin1(control.data(), control.size());
            QTest::newRow(qPrintable(controlName))
                << controlName << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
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
        for (const auto& [control, name] : tubepi::golden::kAccessibleNames) {
            if (control != "Image1") expected << QString::fromLatin1(control.data(), control.size());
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
