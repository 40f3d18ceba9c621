// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handlers driven as a user would: real clicks and keys, each message box caught
// while it is open. The calculations' values are the worked examples of the calculator.

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QRadioButton>
#include <QTest>

#include "core/numeric_fields.h"
#include "modal_box_catcher.h"
#include "shown_form.h"

namespace {

// Expected for a missing voltage and for a missing coil length. It differs from the inductance
// notice by a single closing mark, so a row given the wrong constant of the two fails on the text
// comparison.
const QString kZeroNotice = QString::fromUtf8("Стоимость должна отличаться от нуля !");
const QString kInductanceZeroNotice = QString::fromUtf8("Стоимость должна отличаться от нуля ! !");
const QString kLowLoadNotice = QString::fromUtf8(
    "Критично ниское товарное сопротивление! Вычисление будет неточное!");

using FieldTexts = QMap<QString, QString>;

// The caption every message box carries: the test executable's name, which has no dot and no
// capital, so the title rule leaves it as it is.
QString Title() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

// Gives the same 36 keys as AllFields, so the two maps can be compared whole and one unexpected
// write in any field fails the test.
FieldTexts Blank() {
    FieldTexts texts;
    for (int number = 1; number <= 36; ++number) texts[QStringLiteral("Edit%1").arg(number)] = "";
    return texts;
}

// Takes a snapshot of all 36 fields. Comparing snapshots shows what a handler wrote and also that
// it left the other fields alone.
FieldTexts AllFields(ShownForm& window) {
    FieldTexts texts;
    for (int number = 1; number <= 36; ++number) {
        const QString name = QStringLiteral("Edit%1").arg(number);
        texts[name] = window.text(name);
    }
    return texts;
}

// The fields as they were, with the given ones changed.
FieldTexts With(FieldTexts texts, const FieldTexts& changes) {
    // The map came in by value, so the caller's snapshot stays as it was. A key outside Edit1 to
    // Edit36 would be added here and then fail the comparison with AllFields.
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        texts[change.key()] = change.value();
    }
    return texts;
}

// A failed check returns from this helper only: the test is marked failed, but the caller goes on
// with its next line.
void VerifyNotice(const std::optional<CaughtBox>& box, const QString& text) {
    // Must stay first, because the lines below dereference the optional.
    QVERIFY2(box.has_value(), "no message box opened");
    QCOMPARE(box->caption, Title());
    QCOMPARE(box->text, text);
    QCOMPARE(box->icon, QMessageBox::NoIcon);
    QVERIFY(!box->showsPicture);
    QCOMPARE(box->buttons, QStringList{"OK"});
    QVERIFY(box->answered);
}

// Selects a field's whole text with the keyboard and types over it.
void Retype(ShownForm& window, const QString& field, const QString& keys) {
    // The click gives the field focus, and the keys then go to the focus widget. Home followed by
    // Shift+End selects the whole text wherever the click put the cursor, so the first key typed
    // replaces it.
    window.click(field);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ShiftModifier);
    window.type(keys);
}

}  // namespace

// Each test opens its own window, fills fields by clicks and keys, presses a button and compares
// all the fields with an expected map. A ModalBoxCatcher is created before the action that may
// open a box, because the box is modal and has to be answered while that action is still running.
// Functions ending in _data supply the rows for the test of the same name.
class HandlersTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each row. The expected texts are written with a comma, as in 2739,726, and a
    // typed period has to arrive as one.
    void init() { tubepi::SetDecimalSeparator(','); }

    void pressingTheFocusedButtonAtStartAsksForAVoltage_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("Space") << Qt::Key_Space;
    }

    void pressingTheFocusedButtonAtStartAsksForAVoltage() {
        QFETCH(Qt::Key, key);
        ShownForm window;
        ModalBoxCatcher catcher;
        // Nothing is clicked first, so the key reaches the control that has focus when the window
        // opens.
        QTest::keyClick(QApplication::focusWidget(), key);
        VerifyNotice(catcher.box(), kZeroNotice);
        // The refusal writes 0 into the empty voltage and nothing else. Edit36 stays empty too,
        // since Edit2 was not left.
        QCOMPARE(AllFields(window), With(Blank(), {{"Edit1", "0"}}));
    }

    void leavingTheCurrentFieldFillsAnEmptyQ_data() {
        // Holds either one of the two key names or the name of a control to click.
        QTest::addColumn<QString>("leaveBy");
        QTest::newRow("Tab") << "Tab";
        QTest::newRow("Shift+Tab") << "Shift+Tab";
        QTest::newRow("click on a result field") << "Edit3";
        QTest::newRow("click on a radio button") << "RadioButton2";
        QTest::newRow("click on the coil clear button") << "BitBtn5";
    }

    void leavingTheCurrentFieldFillsAnEmptyQ() {
        QFETCH(QString, leaveBy);
        ShownForm window;
        window.typeInto("Edit1", "2000");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(window.text("Edit36"), "");  // leaving Edit1 does not count

        window.type("0.5");
        // Typing alone does not fill Q; the value comes when the field is left.
        QCOMPARE(window.text("Edit36"), "");
        if (leaveBy == "Tab") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else if (leaveBy == "Shift+Tab") {
            // Qt reports Shift+Tab as the key Backtab with Shift held, not as Tab.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            window.click(leaveBy);
        }
        QCOMPARE(window.text("Edit36"), "12");
    }

    void leavingTheCurrentFieldKeepsAGivenQ() {
        ShownForm window;
        // Q is given before Edit2 is entered, so the exit from Edit2 finds it filled and must
        // leave it at 14.
        window.typeInto("Edit36", "14");
        window.typeInto("Edit2", "0.5");
        window.click("Edit1");
        QCOMPARE(window.text("Edit36"), "14");
    }

    void switchingToAnotherWindowIsNotLeaving() {
        ShownForm window;
        window.typeInto("Edit2", "0.5");
        QWidget other;
        other.show();
        other.activateWindow();
        // Activation is asynchronous. Without the wait the check below could run while the form is
        // still active and prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(window.text("Edit36"), "");
        window.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.form()));
        // Focus comes back to Edit2 itself, and neither the way out nor the way back has filled Q.
        QCOMPARE(QApplication::focusWidget(), window.control("Edit2"));
        QCOMPARE(window.text("Edit36"), "");
    }

    void piNetworkForEachTubeClass_data() {
        QTest::addColumn<QString>("tubeClass");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("q");
        QTest::addColumn<FieldTexts>("results");
        // Q left empty: leaving the current field for the button puts in 12.
        QTest::newRow("AB, 2000 V, 0,5 A, Q by default")
            << "RadioButton1" << "2000" << "0.5" << ""
            << FieldTexts{{"Edit36", "12"},    {"Edit4", "500"},     {"Edit3", "2739,726"},
                          {"Edit30", "387,47"}, {"Edit31", "2270,1"}, {"Edit32", "22,203"},
                          {"Edit11", "49,818"}, {"Edit12", "291,87"}, {"Edit13", "2,8546"},
                          {"Edit33", "13,949"}, {"Edit34", "81,724"}, {"Edit35", "0,7993"}};
        // The three rows fit an output of voltage times current times 0.5, 0.6 or 0.65 for AB, B
        // and C: 2000 * 0.5 * 0.5 = 500, and 1500 * 0.3 * 0.65 = 292.5. For B, 2000 * 0.3 * 0.6 is
        // 360, but the text shows the next single-precision number above it, so the expected
        // digits depend on the precision of the calculation.
        QTest::newRow("B, 2000 V, 0,3 A, Q 12")
            << "RadioButton2" << "2000" << "0,3" << "12"
            << FieldTexts{{"Edit4", "360,000030517578"}, {"Edit3", "4246,284"},
                          {"Edit30", "250"}, {"Edit31", "1488,1"}, {"Edit32", "33,267"}};
        QTest::newRow("C, 1500 V, 0,3 A, Q 16")
            << "RadioButton3" << "1500" << "0.3" << "16"
            << FieldTexts{{"Edit4", "292,5"}, {"Edit3", "2500"},
                          {"Edit30", "566,17"}, {"Edit31", "3600"}, {"Edit32", "15,52"}};
    }

    void piNetworkForEachTubeClass() {
        QFETCH(QString, tubeClass);
        QFETCH(QString, voltage);
        QFETCH(QString, current);
        QFETCH(QString, q);
        QFETCH(FieldTexts, results);
        ShownForm window;
        window.click(tubeClass);
        // Edit36 is not touched when the row has no Q. Edit2 is typed last so that the click on
        // the button is what leaves it and brings in the default.
        if (!q.isEmpty()) window.typeInto("Edit36", q);
        window.typeInto("Edit1", voltage);
        window.typeInto("Edit2", current);

        ModalBoxCatcher catcher;
        window.click("BitBtn1");
        // value_or keeps the message argument valid when no box was caught, which is the passing
        // case.
        QVERIFY2(!catcher.box().has_value(), qPrintable(catcher.box().value_or(CaughtBox{}).text));
        const FieldTexts texts = AllFields(window);
        // Only the fields a row lists are compared by value; the B and C rows list five each.
        for (auto result = results.begin(); result != results.end(); ++result) {
            QCOMPARE(texts[result.key()], result.value());
        }
        // All 27 band fields are written.
        for (int number : {5, 10, 15, 20, 25, 30, 35}) {
            QVERIFY(!texts[QStringLiteral("Edit%1").arg(number)].isEmpty());
        }
    }

    void unparsableCurrentShowsTheErrorBox() {
        ShownForm window;
        window.typeInto("Edit1", "2000");
        // The text has two commas, which the key filter does not let through, so it is pasted with
        // Shift+Insert.
        QApplication::clipboard()->setText("5,,");
        window.click("Edit2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(window.text("Edit2"), "5,,");
        // Taken while Edit2 still has focus, so Edit36 is still empty here and its later 12 counts
        // as a change.
        const FieldTexts before = AllFields(window);

        ModalBoxCatcher catcher;
        window.click("BitBtn1");
        QVERIFY(catcher.box().has_value());
        QCOMPARE(catcher.box()->caption, Title());
        QCOMPARE(catcher.box()->icon, QMessageBox::Critical);
        QCOMPARE(catcher.box()->text, "'5,,' is not a valid floating point value.");
        QCOMPARE(catcher.box()->buttons, QStringList{"OK"});
        QVERIFY(catcher.box()->answered);
        // Only the exit from Edit2 wrote anything.
        QCOMPARE(AllFields(window), With(before, {{"Edit36", "12"}}));
    }

    // Each calculation first empties its section's results, so a refused one leaves beside
    // the new inputs only what it wrote itself.
    void refusalLeavesNoEarlierResultBesideTheNewPower_data() {
        QTest::addColumn<QString>("tubeClass");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("power");
        // With the same class factors the powers are 2000 * 5 * 0.5 = 5000 and 300 * 0.3 * 0.65 =
        // 58.5. The power is written before the load is refused, so it is the one result that
        // remains.
        QTest::newRow("the current raised tenfold") << "RadioButton1" << "2000" << "5" << "5000";
        QTest::newRow("class C, 300 V, 0,3 A") << "RadioButton3" << "300" << "0.3" << "58,5";
    }

    void refusalLeavesNoEarlierResultBesideTheNewPower() {
        QFETCH(QString, tubeClass);
        QFETCH(QString, voltage);
        QFETCH(QString, current);
        QFETCH(QString, power);
        ShownForm window;
        // A full successful run of both sections comes first, so that there are earlier results
        // which the refused run has to remove.
        window.typeInto("Edit1", "2000");
        window.typeInto("Edit2", "0.5");
        window.typeInto("Edit26", "10");
        window.typeInto("Edit27", "5");
        window.typeInto("Edit28", "3");
        window.click("BitBtn4");
        window.click("BitBtn1");
        QCOMPARE(window.text("Edit3"), "2739,726");

        window.click(tubeClass);
        Retype(window, "Edit1", voltage);
        Retype(window, "Edit2", current);
        // Taken after the new inputs are in but before the button is pressed, so it still holds
        // the earlier results. The loop removes them from the expectation.
        FieldTexts expected = AllFields(window);
        for (auto text = expected.begin(); text != expected.end(); ++text) {
            // The digits after "Edit" give the number: Edit12 becomes 12. Fields 3 to 25 and 30 to
            // 35 are the results of this section; the inputs 1, 2 and 36 and the coil fields 26 to
            // 29 keep their texts.
            const int number = text.key().mid(4).toInt();
            if ((number >= 3 && number <= 25) || (number >= 30 && number <= 35)) text->clear();
        }
        expected["Edit4"] = power;
        FieldTexts whileOpen;
        // The callback reads the fields while the box is still open. It holds whileOpen by
        // reference, so that map has to be declared before the catcher and outlive it.
        ModalBoxCatcher catcher(ModalBoxCatcher::PressKey(Qt::Key_Return),
                                [&] { whileOpen = AllFields(window); });
        window.click("BitBtn1");
        VerifyNotice(catcher.box(), kLowLoadNotice);
        // Checked both behind the open box and after it closes: the old results must be gone
        // before the user sees the notice, and closing it must write nothing more.
        QCOMPARE(whileOpen, expected);
        QCOMPARE(AllFields(window), expected);
        QCOMPARE(window.text("Edit29"), "26,56");
    }

    // The rows fit turns = sqrt(100 * L * (length / diameter + 0.45) / diameter). For 100 uH, 10
    // cm and 5 cm that is sqrt(10000 * 2.45 / 5) = sqrt(4900) = 70. Results are shown to four
    // significant digits.
    void coilTurns_data() {
        QTest::addColumn<QString>("inductance");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("turns");
        QTest::newRow("10 uH, 5 cm, 3 cm") << "10" << "5" << "3" << "26,56";
        QTest::newRow("1,5 uH, 2 cm, 2 cm") << "1.5" << "2" << "2" << "10,43";
        QTest::newRow("100 uH, 10 cm, 5 cm") << "100" << "10" << "5" << "70";
        QTest::newRow("0,5 uH, 1 cm, 1 cm") << "0,5" << "1" << "1" << "8,515";
    }

    void coilTurns() {
        QFETCH(QString, inductance);
        QFETCH(QString, length);
        QFETCH(QString, diameter);
        QFETCH(QString, turns);
        ShownForm window;
        window.typeInto("Edit26", inductance);
        window.typeInto("Edit27", length);
        window.typeInto("Edit28", diameter);
        ModalBoxCatcher catcher;
        window.click("BitBtn4");
        QVERIFY(!catcher.box().has_value());
        QCOMPARE(window.text("Edit29"), turns);
    }

    void coilTurnsAskForAMissingValue_data() {
        QTest::addColumn<QString>("inductance");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<FieldTexts>("writes");
        // The check stops at the first missing value: with all three empty only the inductance
        // gets a 0. In the second row the diameter is empty as well, yet only the length is
        // written.
        QTest::newRow("all empty") << "" << kInductanceZeroNotice << FieldTexts{{"Edit26", "0"}};
        QTest::newRow("length empty") << "10" << kZeroNotice << FieldTexts{{"Edit27", "0"}};
    }

    void coilTurnsAskForAMissingValue() {
        QFETCH(QString, inductance);
        QFETCH(QString, notice);
        QFETCH(FieldTexts, writes);
        ShownForm window;
        window.typeInto("Edit26", inductance);
        const FieldTexts before = AllFields(window);
        // Dismissed with Escape here, where the refusal test uses Enter, so both keys are covered.
        ModalBoxCatcher catcher(ModalBoxCatcher::PressKey(Qt::Key_Escape));
        window.click("BitBtn4");
        VerifyNotice(catcher.box(), notice);
        QCOMPARE(AllFields(window), With(before, writes));
    }

    void eachClearButtonEmptiesItsOwnSection() {
        ShownForm window;
        // Chosen so that the check after the first clear can show that the tube class is not
        // reset.
        window.click("RadioButton2");
        window.typeInto("Edit1", "2000");
        window.typeInto("Edit2", "0.3");
        window.click("BitBtn1");
        window.typeInto("Edit26", "10");
        window.typeInto("Edit27", "5");
        window.typeInto("Edit28", "3");
        window.click("BitBtn4");
        FieldTexts filled = AllFields(window);
        // All 36 fields must hold something first, otherwise a field that was empty anyway would
        // pass as cleared.
        QVERIFY(!filled.values().contains(""));

        window.click("BitBtn2");
        FieldTexts piNetworkCleared = filled;
        for (auto text = piNetworkCleared.begin(); text != piNetworkCleared.end(); ++text) {
            const int number = text.key().mid(4).toInt();
            // Everything outside 26 to 29 belongs to the first clear button, Q and the two inputs
            // included.
            if (number < 26 || number > 29) text.value().clear();
        }
        QCOMPARE(AllFields(window), piNetworkCleared);
        QVERIFY(qobject_cast<QRadioButton*>(window.control("RadioButton2"))->isChecked());

        // Gives the other section something to lose, so that the coil clear button is seen to
        // leave it alone. Leaving Edit1 does not fill Q, so Edit1 stays the only text.
        window.typeInto("Edit1", "2000");
        window.click("BitBtn5");
        QCOMPARE(AllFields(window), With(Blank(), {{"Edit1", "2000"}}));
    }
};

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(HandlersTest)
#include "handlers_test.moc"
