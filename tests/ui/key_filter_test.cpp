// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric key filter of each of the six input fields, fed with real key events.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTestEventList>

#include "core/numeric_fields.h"
#include "shown_form.h"

namespace {

// The window's editable fields. Both the typing and the drop tests run over this list, so a new
// input field has to be added here to be covered.
const QStringList kInputFields{"Edit1", "Edit2", "Edit26", "Edit27", "Edit28", "Edit36"};

// A selection of `length` characters from `start`; a negative length runs to the end.
struct Selection {
    // The defaults mean no selection, which leaves the cursor where setText put it, at the end of
    // the text.
    int start = 0;
    int length = 0;
};

constexpr Selection kNone{};
// Written with a negative length because the length of the start text is not known here; the test
// works it out for each row.
constexpr Selection kAll{0, -1};

// One scenario, independent of the field: the text and selection to start from, what the clipboard
// holds, the keys to send and the text that must result.
struct KeyCase {
    const char* name;
    const char* startText;
    Selection selection;
    const char* clipboard;
    QTestEventList keys;
    const char* endText;
};

QTestEventList Typed(const char* text) {
    QTestEventList keys;
    keys.addKeyClicks(QString::fromLatin1(text));
    return keys;
}

// Sends the presses in the order given, each with its own modifiers, for keys that a plain string
// cannot express.
QTestEventList Keys(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses) {
    QTestEventList keys;
    for (const auto& [key, modifiers] : presses) keys.addKeyClick(key, modifiers);
    return keys;
}

// The cases are built once for each field and rely on the comma set in init. Longer key sequences
// are put together first, so that the table below stays one entry per case.
QList<KeyCase> Cases() {
    constexpr Qt::KeyboardModifiers kPlain = Qt::NoModifier;
    constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
    // Starting from 123 with the cursor at the end, two steps left and a 9 give 1923; Home and
    // Delete then remove the 1 and leave 923.
    QTestEventList arrowsAndDelete = Keys({{Qt::Key_Left, kPlain}, {Qt::Key_Left, kPlain}});
    arrowsAndDelete.addKeyClicks("9");
    arrowsAndDelete.addKeyClick(Qt::Key_Home);
    arrowsAndDelete.addKeyClick(Qt::Key_Delete);
    // End drops the selection before the paste. The clipboard starts empty, so a refused copy
    // leaves 12, while a copy that worked would give 1212.
    QTestEventList copyThenPaste = Keys({{Qt::Key_C, kCtrl}, {Qt::Key_End, kPlain}});
    copyThenPaste.addKeyClick(Qt::Key_Insert, Qt::ShiftModifier);
    // Keys that bring text type it whatever else is held, so each goes through the filter.
    const QTestEventList modified = Keys({{Qt::Key_A, Qt::AltModifier},
                                          {Qt::Key_Minus, Qt::AltModifier},
                                          {Qt::Key_E, Qt::AltModifier},
                                          {Qt::Key_5, Qt::AltModifier},
                                          {Qt::Key_Period, Qt::AltModifier},
                                          {Qt::Key_Z, Qt::MetaModifier},
                                          {Qt::Key_4, Qt::ControlModifier | Qt::AltModifier},
                                          {Qt::Key_Plus, Qt::AltModifier | Qt::ShiftModifier}});
    // From the end of 1,5 two steps with Shift select ",5". The period then replaces the old comma
    // and the result is 1,7.
    QTestEventList selectFractionAndType = Keys({{Qt::Key_Left, Qt::ShiftModifier},
                                                 {Qt::Key_Left, Qt::ShiftModifier}});
    selectFractionAndType.addKeyClicks(".7");
    // The 5 must survive both shortcuts. If Ctrl+Z undid it, or Ctrl+A selected it for the 3 to
    // replace, the end text would be 3 and not 53.
    QTestEventList undoAndSelectAll = Typed("5");
    undoAndSelectAll.addKeyClick(Qt::Key_Z, kCtrl);
    undoAndSelectAll.addKeyClick(Qt::Key_A, kCtrl);
    undoAndSelectAll.addKeyClicks("3");
    return {
        {"digits pass", "", kNone, "", Typed("0123456789"), "0123456789"},
        {"a period types a comma", "", kNone, "", Typed("12.5"), "12,5"},
        {"a second comma or period types nothing", "12,5", kNone, "", Typed(",.3"), "12,53"},
        // A typed character replaces the selection, so a comma inside it does not count.
        {"a comma over the whole text", "1,5", kAll, "", Typed(",8"), ",8"},
        {"a period over the whole text", "1,5", kAll, "", Typed(".8"), ",8"},
        {"a comma over the selected fraction", "1,5", {1, 2}, "", Typed(",7"), "1,7"},
        {"a period over a fraction selected with Shift+Left", "1,5", kNone, "",
         selectFractionAndType, "1,7"},
        {"a comma over a digit, the comma kept", "1,5", {2, 1}, "", Typed(",7"), "1,7"},
        {"a comma over a selection holding the comma", "1,5", {0, 2}, "", Typed(",2"), ",25"},
        {"a digit replaces the selection", "1,5", kAll, "", Typed("7"), "7"},
        {"signs, blanks and letters type nothing", "", kNone, "", Typed("-+ eEaZ/"), ""},
        {"backspace erases", "123", kNone, "", Keys({{Qt::Key_Backspace, kPlain}}), "12"},
        {"Enter and Escape type nothing", "1", kNone, "",
         Keys({{Qt::Key_Return, kPlain}, {Qt::Key_Enter, kPlain}, {Qt::Key_Escape, kPlain}}), "1"},
        {"Ctrl+V pastes nothing", "", kNone, "5", Keys({{Qt::Key_V, kCtrl}}), ""},
        {"Ctrl+X cuts nothing", "12", kAll, "", Keys({{Qt::Key_X, kCtrl}}), "12"},
        {"Ctrl+C copies nothing", "12", kAll, "", copyThenPaste, "12"},
        {"Ctrl+Z and Ctrl+A do nothing", "", kNone, "", undoAndSelectAll, "53"},
        {"Shift+Insert pastes unfiltered", "", kNone, "5,,x",
         Keys({{Qt::Key_Insert, Qt::ShiftModifier}}), "5,,x"},
        {"arrows and Delete keep their meaning", "123", kNone, "", arrowsAndDelete, "923"},
        {"Alt, Meta and Ctrl+Alt keys are filtered too", "", kNone, "", modified, "5,4"},
    };
}

}  // namespace

// Each key case is run in each input field, with a new window for each row. The remaining tests
// cover the other ways in and out of a field: dragged text and Tab.
class KeyFilterTest : public QObject {
    Q_OBJECT

private slots:
    void init() { tubepi::SetDecimalSeparator(','); }

    void typedKeysInEachInputField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("endText");
        for (const QString& field : kInputFields) {
            for (const KeyCase& key : Cases()) {
                // The row name joins field and case, so a failure tells which handler broke and
                // the names stay distinct across fields.
                QTest::addRow("%s: %s", qPrintable(field), key.name)
                    << field << key.startText << key.selection.start << key.selection.length
                    << key.clipboard << key.keys << key.endText;
            }
        }
    }

    // Every other input field holds a comma, so a handler that looked at the wrong field
    // would refuse the comma typed here.
    void typedKeysInEachInputField() {
        QFETCH(QString, field);
        QFETCH(QString, startText);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, clipboard);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, endText);
        ShownForm window;
        for (const QString& other : kInputFields) window.field(other)->setText("1,5");
        // Clicked before the text is set: a click moves the cursor, while setText leaves it at the
        // end, where the cases without a selection expect it.
        window.click(field);
        window.field(field)->setText(startText);
        // A selection to the end: for 1,5 from 0 the length -1 becomes 3.
        if (selectionLength < 0) selectionLength = int(startText.size()) - selectionStart;
        // Skipped for length 0, so that the cursor stays at the end instead of moving to the
        // selection start.
        if (selectionLength > 0) window.field(field)->setSelection(selectionStart, selectionLength);
        // Set in each row, even to an empty text, because the clipboard is shared by the whole
        // application and would carry over from the row before.
        QApplication::clipboard()->setText(clipboard);

        keys.simulate(window.field(field));
        QCOMPARE(window.text(field), endText);
        // Enter, Escape and the refused keys must not move the focus either.
        QCOMPARE(QApplication::focusWidget(), window.control(field));
    }

    // Dragged text arrives at the window, which offers it to the control under the pointer; a
    // drag that nothing there accepts is never dropped.
    void dropIntoAnInputFieldIsRefused_data() {
        QTest::addColumn<QString>("field");
        for (const QString& field : kInputFields) QTest::newRow(qPrintable(field)) << field;
    }

    void dropIntoAnInputFieldIsRefused() {
        QFETCH(QString, field);
        ShownForm window;
        QMimeData dragged;
        dragged.setText("7e-5");
        // The event is sent to the window, so the point has to be in window coordinates. Five
        // pixels in from the corner lies within the field.
        const QPoint at = window.control(field)->mapTo(&window.form(), QPoint(5, 5));
        QWindow* target = window.form().windowHandle();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &dragged,
                              Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // Only the drag's entry is sent. Its refusal is the whole test, as no drop follows a drag
        // that was not accepted.
        QVERIFY(!enter.isAccepted());
    }

    void tabLeavesAnInputField() {
        ShownForm window;
        window.click("Edit28");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Edit29 is a read-only result field but still a Tab stop. Edit28 stays empty, so Tab
        // moved the focus and was not typed.
        QCOMPARE(QApplication::focusWidget(), window.control("Edit29"));
        QCOMPARE(window.text("Edit28"), "");
    }
};

QTEST_MAIN(KeyFilterTest)
#include "key_filter_test.moc"
