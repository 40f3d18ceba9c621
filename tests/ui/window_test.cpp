// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a whole: caption, fixed client area, place on the screen, colours, the focus
// at start-up, the tab order and the radio group.

#include <algorithm>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "shown_form.h"

namespace {

// Checks the main window from outside, through a ShownForm that each test builds for itself, so
// that no click, focus change or text carries over to the next. The helpers describe the expected
// tab order as lists of object names and record the real one in the same form, so that a whole
// walk is compared at once. The size is that of the client area, without the window frame, as
// QWidget::size() reports it.
const QSize kClientArea(585, 418);

QStringList Edits(int first, int last) {
    QStringList names;
    // Both ends are included: Edits(26, 36) gives eleven names.
    for (int number = first; number <= last; ++number) names << QStringLiteral("Edit%1").arg(number);
    return names;
}

// The focus chain with the given radio button as the one checked.
QStringList TabChain(const QString& checkedRadio) {
    // Only the checked radio button is listed, as the group is a single stop for Tab. The chain
    // has 4 + 25 + 2 + 11 = 42 stops.
    return QStringList{"BitBtn1", "BitBtn2", "BitBtn3", checkedRadio} + Edits(1, 25) +
           QStringList{"BitBtn4", "BitBtn5"} + Edits(26, 36);
}

// Where the focus goes on each of `count` presses of `key`, starting from `start`.
QStringList FocusPath(ShownForm& window, const QString& start, Qt::Key key, qsizetype count) {
    window.control(start)->setFocus(Qt::OtherFocusReason);
    // The start is the first entry, so a path of count names takes count - 1 key presses.
    QStringList path{QApplication::focusWidget()->objectName()};
    for (qsizetype step = 1; step < count; ++step) {
        // The key goes to whichever widget has the focus at that moment, so each step continues
        // from the last. Shift accompanies Backtab because that is how Qt reports Shift+Tab.
        QTest::keyClick(QApplication::focusWidget(), key,
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        path << QApplication::focusWidget()->objectName();
    }
    return path;
}

QPushButton* Button(ShownForm& window, const char* name) {
    // Null if the named control is of another class; callers use the result unchecked, so the name
    // must be that of a push button.
    return qobject_cast<QPushButton*>(window.control(name));
}

QRadioButton* Radio(ShownForm& window, const char* name) {
    return qobject_cast<QRadioButton*>(window.control(name));
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void captionAndIcon() {
        ShownForm window;
        QCOMPARE(window.form().windowTitle(),
                 QString::fromUtf8(
                     " БЬIСТРЬIЙ РАЗЧЕТ  П-ФИЛЬТРА ЛАМПОВОГО УСИЛИТЕЛЯ С  ВЬIХОДОМ 50 ОМ"));
        // "ЬI" is a Cyrillic soft sign followed by a Latin capital I.
        QCOMPARE(window.form().windowTitle().mid(2, 2), QString::fromUtf8("Ь") + u'I');
        QVERIFY(!window.form().windowIcon().isNull());
    }

    void clientAreaStaysFixed() {
        ShownForm window;
        QCOMPARE(window.form().size(), kClientArea);
        window.form().resize(700, 500);
        QCOMPARE(window.form().size(), kClientArea);
        window.form().showMaximized();
        // Maximizing may be settled by the window system later, so events are processed for a
        // while before the size is read.
        QTest::qWait(50);
        QCOMPARE(window.form().size(), kClientArea);
        QVERIFY(!window.form().isMaximized());
    }

    void centredOnThePrimaryScreen() {
        ShownForm window;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // geometry() excludes the frame, so it is the client area that must be centred, not the
        // window with its title bar.
        const QRect clientArea = window.form().geometry();
        // Margins on opposite sides differ by the odd pixel at most.
        QVERIFY(qAbs((clientArea.left() - screen.left()) - (screen.right() - clientArea.right())) <= 1);
        QVERIFY(qAbs((clientArea.top() - screen.top()) - (screen.bottom() - clientArea.bottom())) <= 1);
    }

    void backgroundIsTheButtonFace() {
        ShownForm window;
        QVERIFY(window.form().autoFillBackground());
        QCOMPARE(window.form().palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Button));
    }

    void focusStartsOnTheDefaultCalculateButton() {
        ShownForm window;
        QCOMPARE(QApplication::focusWidget(), window.control("BitBtn1"));
        QVERIFY(Button(window, "BitBtn1")->isDefault());
        // The default look follows the focus from button to button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(Button(window, "BitBtn2")->isDefault());
        QVERIFY(!Button(window, "BitBtn1")->isDefault());
    }

    void tabCyclesThroughTheChainAndWraps_data() {
        QTest::addColumn<QString>("checkedRadio");
        QTest::newRow("RadioButton1 checked at start") << "RadioButton1";
        QTest::newRow("RadioButton2 clicked") << "RadioButton2";
        QTest::newRow("RadioButton3 clicked") << "RadioButton3";
    }

    void tabCyclesThroughTheChainAndWraps() {
        QFETCH(QString, checkedRadio);
        ShownForm window;
        // The click may move the focus as well as check the button; FocusPath sets the focus back
        // to BitBtn1 before it starts walking.
        window.click(checkedRadio);
        // BitBtn1 is repeated at the end to prove the wrap: 43 names, 42 presses, the last one
        // leading from Edit36 back to the start.
        const QStringList forwards = TabChain(checkedRadio) << "BitBtn1";
        QCOMPARE(FocusPath(window, "BitBtn1", Qt::Key_Tab, forwards.size()), forwards);

        QStringList backwards = TabChain(checkedRadio);
        std::reverse(backwards.begin(), backwards.end());
        // The reversed chain runs from Edit36 to BitBtn1. With the start put in front, the first
        // Shift+Tab must wrap to Edit36 and the last must return to BitBtn1.
        backwards.prepend("BitBtn1");
        QCOMPARE(FocusPath(window, "BitBtn1", Qt::Key_Backtab, backwards.size()), backwards);
    }

    void fieldEnteredByKeyboardHasItsTextSelected() {
        ShownForm window;
        window.field("Edit3")->setText("2739,726");
        // Edit2 comes just before Edit3 in the chain, so one Tab enters the field under test.
        // setText() leaves nothing selected, so the selection found must come from that entry.
        window.control("Edit2")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.control("Edit3"));
        QCOMPARE(window.field("Edit3")->selectedText(), "2739,726");
    }

    void radioButtonsFormOneGroup() {
        ShownForm window;
        const auto checked = [&window] {
            QString names;
            for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
                // Joins the names of all checked buttons, so one comparison proves both which is
                // checked and that no other is; two would read "RadioButton1RadioButton3".
                if (Radio(window, name)->isChecked()) names += QLatin1String(name);
            }
            return names;
        };
        QCOMPARE(checked(), "RadioButton1");
        window.click("RadioButton3");
        QCOMPARE(checked(), "RadioButton3");
        window.click("RadioButton2");
        QCOMPARE(checked(), "RadioButton2");
        window.click("RadioButton1");
        QCOMPARE(checked(), "RadioButton1");
    }

    void exitButtonClosesTheWindow() {
        ShownForm window;
        window.click("BitBtn3");
        // The form is a member of ShownForm, so closing must only hide it: it is still read here
        // and destroyed with the window object.
        QVERIFY(!window.form().isVisible());
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
