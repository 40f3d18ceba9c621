// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the main window against the layout it must have: name, kind and place, with
// the text, font, colour and hint of the window's description, and every text readable where
// it stands. It runs at scale factors 1 and 2: places and sizes are logical pixels, the same on
// any screen. Its checks of how texts fit run again in each language of the program.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "i18n/program_language.h"
#include "ui/main_window.h"
#include "window/control_table.h"

namespace {

// Splits some widget classes by state: Label and Picture are both a QLabel, without and with a
// pixmap, and Edit and ReadOnly are both a QLineEdit.
enum class Kind { Label, Edit, ReadOnly, Button, Radio, Picture, Frame };

// Where each control stands, written down apart from the description so that a control moved
// there is caught; its text, font, colour and hint are the description's.
struct Expected {
    // The object name, which is the key to the widget in the form and to its entry in the
    // description.
    const char* name;
    Kind kind;
    QRect box;  // labels: width and height 0, they size themselves
};

// clang-format off
const Expected kControls[] = {
    // Input section
    {"Label13", Kind::Label, {8, 0, 0, 0}},
    {"Label1", Kind::Label, {8, 16, 0, 0}},
    {"Label28", Kind::Label, {8, 32, 0, 0}},
    {"Edit1", Kind::Edit, {104, 24, 49, 21}},
    {"Label3", Kind::Label, {160, 32, 0, 0}},
    {"Label4", Kind::Label, {192, 16, 0, 0}},
    {"Label30", Kind::Label, {192, 32, 0, 0}},
    {"Edit2", Kind::Edit, {256, 24, 49, 21}},
    {"Label6", Kind::Label, {312, 32, 0, 0}},
    // Result header, Q and the two single results
    {"Label14", Kind::Label, {8, 56, 0, 0}},
    {"Label49", Kind::Label, {200, 56, 0, 0}},
    {"Edit36", Kind::Edit, {256, 48, 49, 24}},
    {"Label50", Kind::Label, {312, 48, 0, 0}},
    {"Label33", Kind::Label, {8, 72, 0, 0}},
    {"Label34", Kind::Label, {16, 88, 0, 0}},
    {"Edit3", Kind::ReadOnly, {72, 80, 65, 21}},
    {"Label35", Kind::Label, {144, 88, 0, 0}},
    {"Label31", Kind::Label, {168, 72, 0, 0}},
    {"Label32", Kind::Label, {168, 88, 0, 0}},
    {"Edit4", Kind::ReadOnly, {256, 80, 49, 21}},
    {"Label12", Kind::Label, {312, 88, 0, 0}},
    // Band table
    {"Label16", Kind::Label, {112, 112, 0, 0}},
    {"Label17", Kind::Label, {184, 112, 0, 0}},
    {"Label18", Kind::Label, {264, 112, 0, 0}},
    {"Label45", Kind::Label, {40, 144, 0, 0}},
    {"Edit30", Kind::ReadOnly, {104, 136, 65, 21}},
    {"Edit31", Kind::ReadOnly, {176, 136, 65, 21}},
    {"Edit32", Kind::ReadOnly, {248, 136, 65, 21}},
    {"Label20", Kind::Label, {40, 168, 0, 0}},
    {"Edit5", Kind::ReadOnly, {104, 160, 65, 21}},
    {"Edit6", Kind::ReadOnly, {176, 160, 65, 21}},
    {"Edit7", Kind::ReadOnly, {248, 160, 65, 21}},
    {"Label21", Kind::Label, {40, 192, 0, 0}},
    {"Edit8", Kind::ReadOnly, {104, 184, 65, 21}},
    {"Edit9", Kind::ReadOnly, {176, 184, 65, 21}},
    {"Edit10", Kind::ReadOnly, {248, 184, 65, 21}},
    {"Label22", Kind::Label, {40, 216, 0, 0}},
    {"Edit11", Kind::ReadOnly, {104, 208, 65, 21}},
    {"Edit12", Kind::ReadOnly, {176, 208, 65, 21}},
    {"Edit13", Kind::ReadOnly, {248, 208, 65, 21}},
    {"Label11", Kind::Label, {40, 240, 0, 0}},
    {"Edit14", Kind::ReadOnly, {104, 232, 65, 21}},
    {"Edit15", Kind::ReadOnly, {176, 232, 65, 21}},
    {"Edit16", Kind::ReadOnly, {248, 232, 65, 21}},
    {"Label23", Kind::Label, {40, 264, 0, 0}},
    {"Edit17", Kind::ReadOnly, {104, 256, 65, 21}},
    {"Edit18", Kind::ReadOnly, {176, 256, 65, 21}},
    {"Edit19", Kind::ReadOnly, {248, 256, 65, 21}},
    {"Label19", Kind::Label, {40, 288, 0, 0}},
    {"Edit20", Kind::ReadOnly, {104, 280, 65, 21}},
    {"Edit21", Kind::ReadOnly, {176, 280, 65, 21}},
    {"Edit22", Kind::ReadOnly, {248, 280, 65, 21}},
    {"Label24", Kind::Label, {40, 312, 0, 0}},
    {"Edit23", Kind::ReadOnly, {104, 304, 65, 21}},
    {"Edit24", Kind::ReadOnly, {176, 304, 65, 21}},
    {"Edit25", Kind::ReadOnly, {248, 304, 65, 21}},
    {"Label48", Kind::Label, {40, 336, 0, 0}},
    {"Edit33", Kind::ReadOnly, {104, 328, 65, 21}},
    {"Edit34", Kind::ReadOnly, {176, 328, 65, 21}},
    {"Edit35", Kind::ReadOnly, {248, 328, 65, 21}},
    {"Label25", Kind::Label, {112, 352, 0, 0}},
    {"Label26", Kind::Label, {184, 352, 0, 0}},
    {"Label27", Kind::Label, {256, 352, 0, 0}},
    // The section title down the left edge
    {"Label40", Kind::Label, {8, 120, 0, 0}},
    {"Label41", Kind::Label, {8, 144, 0, 0}},
    {"Label42", Kind::Label, {8, 168, 0, 0}},
    {"Label43", Kind::Label, {8, 192, 0, 0}},
    {"Label47", Kind::Label, {8, 216, 0, 0}},
    {"Label44", Kind::Label, {8, 240, 0, 0}},
    {"Label46", Kind::Label, {8, 264, 0, 0}},
    // Buttons of the Pi-network section
    {"Bevel3", Kind::Frame, {0, 368, 321, 50}},
    {"BitBtn1", Kind::Button, {8, 376, 105, 33}},
    {"BitBtn2", Kind::Button, {120, 376, 97, 33}},
    {"BitBtn3", Kind::Button, {224, 376, 89, 33}},
    // Right side
    {"Image1", Kind::Picture, {328, 0, 249, 129}},
    {"Bevel2", Kind::Frame, {328, 128, 257, 49}},
    {"RadioButton1", Kind::Radio, {328, 136, 73, 17}},
    {"RadioButton2", Kind::Radio, {416, 136, 65, 17}},
    {"RadioButton3", Kind::Radio, {496, 136, 66, 17}},
    {"Label15", Kind::Label, {336, 161, 0, 0}},
    {"Bevel1", Kind::Frame, {328, 184, 257, 177}},
    {"Label39", Kind::Label, {384, 192, 0, 0}},
    {"Label2", Kind::Label, {336, 208, 0, 0}},
    {"Edit26", Kind::Edit, {488, 200, 41, 21}},
    {"Label8", Kind::Label, {536, 208, 0, 0}},
    {"Label5", Kind::Label, {336, 232, 0, 0}},
    {"Edit27", Kind::Edit, {488, 224, 41, 21}},
    {"Label9", Kind::Label, {536, 232, 0, 0}},
    {"Label7", Kind::Label, {336, 256, 0, 0}},
    {"Edit28", Kind::Edit, {488, 248, 41, 21}},
    {"Label10", Kind::Label, {536, 256, 0, 0}},
    {"Label37", Kind::Label, {336, 280, 0, 0}},
    {"Label38", Kind::Label, {336, 296, 0, 0}},
    {"Label36", Kind::Label, {336, 312, 0, 0}},
    {"Edit29", Kind::ReadOnly, {368, 328, 73, 21}},
    {"BitBtn4", Kind::Button, {472, 280, 105, 33}},
    {"BitBtn5", Kind::Button, {472, 320, 105, 33}},
    {"Label29", Kind::Label, {352, 384, 0, 0}},
};
// clang-format on

const Expected* Find(const QString& name) {
    // Returns null for a name that is not in the table. A linear search is enough for a table of
    // this size.
    for (const Expected& expected : kControls) {
        if (name == QLatin1String(expected.name)) return &expected;
    }
    return nullptr;
}

// Tests the widget's class and, where two kinds share a class, its state. A cast to the wrong
// class gives null, so each case checks for that before it looks at the state.
bool KindMatches(Kind kind, QWidget* control) {
    const auto* label = qobject_cast<QLabel*>(control);
    const auto* field = qobject_cast<QLineEdit*>(control);
    switch (kind) {
        case Kind::Label:
            return label != nullptr && label->pixmap().isNull();
        case Kind::Edit:
            return field != nullptr && !field->isReadOnly();
        case Kind::ReadOnly:
            return field != nullptr && field->isReadOnly();
        case Kind::Button:
            return qobject_cast<QPushButton*>(control) != nullptr;
        case Kind::Radio:
            return qobject_cast<QRadioButton*>(control) != nullptr;
        case Kind::Picture:
            return label != nullptr && !label->pixmap().isNull();
        case Kind::Frame:
            // QLabel derives from QFrame, so without the second condition any label or picture
            // would pass as a frame.
            return qobject_cast<QFrame*>(control) != nullptr && label == nullptr;
    }
    // Reached only with a value outside the enumeration, as each kind returns above.
    return false;
}

QString TextOf(QWidget* control) {
    // A picture is a QLabel as well and gives its text, which is empty when it shows a pixmap.
    if (const auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (const auto* field = qobject_cast<QLineEdit*>(control)) return field->text();
    // QAbstractButton covers both push buttons and radio buttons. Plain frames match none of the
    // casts and give an empty text.
    if (const auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    return {};
}

}  // namespace

// One window is shown at the start and shared by all the tests, which only read from it, so their
// order does not matter. The table kControls drives most of them: first the names are matched in
// both directions, then each control is compared with its row and with the description. The later
// tests measure real fonts and boxes to see that texts fit and that overlapping controls are
// stacked as intended.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        form_.show();
        // Waits until the window is on screen, so that labels have taken their final size before
        // they are measured.
        QVERIFY(QTest::qWaitForWindowExposed(&form_));
    }

    void everyControlIsListedOnce() {
        QStringList names;
        // Direct children only, so that helper widgets inside a control are not counted as
        // controls of the form.
        for (const QWidget* control : form_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            names << control->objectName();
        }
        QStringList expected;
        for (const Expected& control : kControls) expected << QString::fromLatin1(control.name);
        // Both lists are sorted because only the names matter here, not the order of creation. A
        // control missing, added or listed twice makes the lists differ.
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
    }

    void controlMatchesItsLayout_data() {
        QTest::addColumn<QString>("name");
        for (const Expected& control : kControls) QTest::newRow(control.name) << control.name;
    }

    void controlMatchesItsLayout() {
        QFETCH(QString, name);
        // The row names come from kControls itself, so the search finds an entry and the pointer
        // can be dereferenced.
        const Expected& expected = *Find(name);
        auto* control = form_.findChild<QWidget*>(name);
        QVERIFY(control != nullptr);

        QVERIFY2(KindMatches(expected.kind, control), control->metaObject()->className());
        if (expected.kind == Kind::Label) {
            // The size of a label follows from its text and font, so only its top-left corner is
            // fixed. Its extent is checked by everyLabelFitsWhereItStands.
            QCOMPARE(control->pos(), expected.box.topLeft());
        } else {
            QCOMPARE(control->geometry(), expected.box);
        }
        // Looked up in the language the program runs in, so the same test serves for each language
        // without expected texts of its own.
        const tubepi::Control& described = *tubepi::FindControl(expected.name, tubepi::i18n::ProgramLanguage());
        QCOMPARE(TextOf(control), QString::fromStdString(described.text));
        QCOMPARE(control->font().pixelSize(), described.font.pixelSize);
        QCOMPARE(control->font().bold(), described.font.bold);
        QCOMPARE(control->font().italic(), described.font.italic);
        // The foreground role is the palette entry a widget draws its text with, and it differs
        // between labels, fields and buttons. Asking the widget for it lets one check serve all
        // kinds.
        const QColor colour = control->palette().color(control->foregroundRole());
        // A control described without a colour must show the application's default for the same
        // role.
        const QColor wanted = described.colour ? QColor(described.colour->red, described.colour->green,
                                                        described.colour->blue)
                                               : QApplication::palette().color(control->foregroundRole());
        QCOMPARE(colour, wanted);
        QCOMPARE(control->toolTip(), QString::fromStdString(described.hint));
    }

    void resultFieldsShowTheInfoBackground() {
        const QColor info = QApplication::palette().color(QPalette::ToolTipBase);
        for (const Expected& expected : kControls) {
            const auto* field = form_.findChild<QLineEdit*>(expected.name);
            // The table also lists labels, buttons and frames; for those the search for a
            // QLineEdit gives null.
            if (field == nullptr) continue;
            // Compares two truth values, so it works both ways: a result field must have the info
            // background and an input field must not.
            QCOMPARE(field->palette().color(QPalette::Base) == info, expected.kind == Kind::ReadOnly);
        }
    }

    void framesAreSunkenSingleLines() {
        // The width of one pixel is also what everyLabelFitsWhereItStands takes off each side of a
        // frame.
        for (const char* name : {"Bevel1", "Bevel2", "Bevel3"}) {
            const auto* frame = form_.findChild<QFrame*>(name);
            QCOMPARE(frame->frameShadow(), QFrame::Sunken);
            QCOMPARE(frame->frameWidth(), 1);
        }
    }

    void schematicIsDrawnFromTheTopLeftCorner() {
        const auto* image = form_.findChild<QLabel*>("Image1");
        // The picture is 231 by 147 logical pixels and its box 249 by 129, so 18 columns stay free
        // at the right and the lowest 18 rows are cut off.
        QCOMPARE(image->pixmap().deviceIndependentSize(), QSizeF(231, 147));
        // With any other vertical alignment the box would cut a different part of the picture.
        QCOMPARE(image->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }

    // A label shows its whole text, trailing blanks included, inside the window and inside the
    // frame it stands in, and covers no field, button, picture or other label.
    void everyLabelFitsWhereItStands_data() {
        QTest::addColumn<QString>("name");
        for (const Expected& control : kControls) {
            if (control.kind == Kind::Label) QTest::newRow(control.name) << control.name;
        }
    }

    void everyLabelFitsWhereItStands() {
        QFETCH(QString, name);
        const auto* label = form_.findChild<QLabel*>(name);
        const QRect box = label->geometry();
        // A label that fills its own background hides what lies beneath it, so an overlap would
        // cover other controls and not merely mix with them.
        QVERIFY(label->autoFillBackground());
        // The advance width counts trailing blanks, which a tight bounding box of the drawn text
        // would leave out.
        QVERIFY(box.width() >= label->fontMetrics().horizontalAdvance(label->text()));
        QVERIFY(box.height() >= label->fontMetrics().height());
        QVERIFY(form_.rect().contains(box));

        for (const QWidget* other : form_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == label) continue;
            const QRect otherBox = other->geometry();
            // Plain frames are meant to have labels inside them, so they get their own rule.
            // Labels and pictures are QFrames too and are excluded here, to fall under the overlap
            // check below.
            if (qobject_cast<const QFrame*>(other) != nullptr && !qobject_cast<const QLabel*>(other)) {
                // Takes off the frame's one-pixel line. Bevel2 at 328, 128 with size 257 by 49
                // leaves 329, 129 with size 255 by 47.
                const QRect inside = otherBox.adjusted(1, 1, -1, -1);
                // The label's top-left corner decides which frame it belongs to. If it starts
                // inside, the whole label must be inside; if not, it must not touch the frame at
                // all, so a label that runs over a border fails either way.
                const bool fits = inside.contains(box.topLeft()) ? inside.contains(box)
                                                                 : !box.intersects(otherBox);
                QVERIFY2(fits, qPrintable(other->objectName()));
                continue;
            }
            // Label49 is meant to lie over the right end of Label31.
            if (name == "Label31" && other->objectName() == "Label49") continue;
            // The pair is met from both sides, once in the row of each label, so both directions
            // need the exception.
            if (name == "Label49" && other->objectName() == "Label31") continue;
            QVERIFY2(!box.intersects(otherBox), qPrintable(other->objectName()));
        }
    }

    // A button's picture, the gap and the caption fit inside its frame, with room for the
    // focus rectangle; a radio button's text fits beside its indicator.
    void everyCaptionFitsItsButton() {
        for (const Expected& expected : kControls) {
            const auto* button = form_.findChild<QAbstractButton*>(expected.name);
            // Fields, labels and frames from the table are not buttons and are passed over.
            if (button == nullptr) continue;
            const int text = button->fontMetrics().horizontalAdvance(button->text());
            if (const auto* radio = qobject_cast<const QRadioButton*>(button)) {
                QStyleOptionButton option;
                // Fills the option with the button's own rectangle, font and state, from which the
                // style works out the area left beside the indicator. The width of the indicator
                // thus comes from the style in use and is not assumed here.
                option.initFrom(radio);
                const QRect contents = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
                QVERIFY2(contents.width() >= text, expected.name);
                QVERIFY2(radio->fontMetrics().height() <= radio->height(), expected.name);
            } else {
                // The icon is 16 logical pixels wide with a gap of 4 before the caption.
                constexpr int kPictureAndGap = 16 + 4;
                // Four pixels on each side for border and focus rectangle. BitBtn3 is 89 wide, so
                // its caption may take at most 89 - 8 - 20 = 61 pixels.
                constexpr int kFrameAndFocus = 2 * 4;
                QVERIFY2(kPictureAndGap + text <= button->width() - kFrameAndFocus, expected.name);
            }
        }
    }

    void label49LiesOverLabel31() {
        // Sibling widgets are painted in the order of this list, so a later child lies over an
        // earlier one.
        const QObjectList children = form_.children();
        const auto below = children.indexOf(form_.findChild<QLabel*>("Label31"));
        const auto above = children.indexOf(form_.findChild<QLabel*>("Label49"));
        QVERIFY(below < above);
        // Without a real overlap the stacking order checked above would have no visible effect.
        QVERIFY(form_.findChild<QLabel*>("Label31")->geometry().intersects(
            form_.findChild<QLabel*>("Label49")->geometry()));
    }

    // Finds the highest position of a control that takes no focus and the lowest of one that does.
    // If the first is below the second, the whole group of labels, pictures and frames lies
    // beneath the fields and buttons.
    void labelsLieBeneathTheControlsThatTakeFocus() {
        const QObjectList children = form_.children();
        // The starting values stand for empty groups: with no control of one sort, -1 or the
        // list's size still satisfies the final comparison.
        qsizetype lastBeneath = -1;
        qsizetype firstFocusable = children.size();
        for (qsizetype i = 0; i < children.size(); ++i) {
            const auto* control = qobject_cast<QWidget*>(children[i]);
            // The list holds all child objects, and those that are not widgets have no place in
            // the stacking.
            if (control == nullptr) continue;
            if (control->focusPolicy() == Qt::NoFocus) {
                lastBeneath = i;
            } else {
                firstFocusable = std::min(firstFocusable, i);
            }
        }
        QVERIFY(lastBeneath < firstFocusable);
    }

private:
    // Built with the test object, after QTEST_MAIN has created the QApplication that widgets need.
    tubepi::TForm1 form_;
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
