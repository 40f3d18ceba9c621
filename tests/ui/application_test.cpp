// SPDX-License-Identifier: GPL-3.0-or-later
// The application object as the desktop meets it, started under a Russian locale: Qt's own
// texts in Russian, and a desktop entry that names the window's class.

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include "ui/application.h"
#include "window/box_texts.h"

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    // What a right click on a field shows: every entry in Cyrillic, none left in English.
    void fieldContextMenuIsInRussian() {
        QLineEdit field;
        field.setText("12");
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        int entries = 0;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            const QString label = action->text().section(u'\t', 0, 0);
            QVERIFY2(label.contains(QRegularExpression("\\p{Cyrillic}")), qPrintable(label));
            QVERIFY2(!label.contains(QRegularExpression("[A-Za-z]")), qPrintable(label));
            ++entries;
        }
        QVERIFY(entries > 0);
    }

    // Docks match a window to its launcher by the desktop entry's name (Wayland's app id) and,
    // under X, by the entry's StartupWMClass against the class part of WM_CLASS, which Qt takes
    // from the application's name: the title of the executable the entry starts.
    void desktopEntryNamesTheWindowClass() {
        const QString path = QStringLiteral(TUBEPI_DESKTOP_ENTRY);
        QVERIFY(path.endsWith(qApp->desktopFileName() + ".desktop"));
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QSettings entry(path, QSettings::IniFormat);
        const QString executable = entry.value("Desktop Entry/Exec").toString().section(u' ', 0, 0);
        QCOMPARE(entry.value("Desktop Entry/StartupWMClass").toString(),
                 QString::fromStdString(tubepi::ApplicationTitle(executable.toStdString())));
    }
};

int main(int argc, char** argv) {
    // The desktop's language, as a Russian session sets it; LANGUAGE would take precedence.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    qunsetenv("LANGUAGE");
    tubepi::Application application(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
