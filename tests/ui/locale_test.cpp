// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up under a Russian numeric locale (LC_ALL=ru_RU.UTF-8, set by the test's environment):
// the application picks up the comma as decimal separator and keeps to it.

#include <QLineEdit>
#include <QTest>

#include "core/numeric_fields.h"
#include "shown_form.h"
#include "ui/application.h"

class LocaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qgetenv("LC_ALL"), "ru_RU.UTF-8"); }

    void startUpTakesTheCommaFromTheLocale() { QCOMPARE(tubepi::DecimalSeparator(), ','); }

    void typedPeriodIsReadAndShownWithTheComma() {
        ShownForm window;
        window.typeInto("Edit1", "2000");
        window.typeInto("Edit2", "0.5");
        QCOMPARE(window.text("Edit2"), "0,5");
        window.click("BitBtn1");
        QCOMPARE(window.text("Edit3"), "2739,726");
    }

    void localeChangeReadsTheSeparatorAgain() {
        tubepi::SetDecimalSeparator('.');
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(tubepi::DecimalSeparator(), ',');
    }
};

int main(int argc, char** argv) {
    tubepi::Application application(argc, argv);
    LocaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "locale_test.moc"
