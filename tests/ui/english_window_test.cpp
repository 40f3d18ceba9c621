// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as an English desktop (LC_ALL=en_US.UTF-8, set by the test's environment)
// starts it: every text from the English translation file, the places of the Russian window,
// the notices and Qt's own texts in English, and the period of the English numeric locale.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include "i18n/program_language.h"
#include "i18n/texts.h"
#include "modal_box_catcher.h"
#include "shown_form.h"
#include "ui/application.h"
#include "window/control_table.h"

namespace {

using tubepi::i18n::Language;

// Opens the main window in English and compares it with the control table, which is read in
// Russian and translated text by text. Each test builds a ShownForm of its own, so nothing typed
// in one reaches another. The application object is made in main before any of them, and
// initTestCase confirms the language first. Texts and places are checked against the table, while
// notices and results come from typing into fields and clicking buttons.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

// Fields are neither labels nor buttons and give an empty string, so callers must not compare
// their text through this.
QString TextOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    return {};
}

bool HasCyrillic(const QString& text) { return text.contains(QRegularExpression("\\p{Cyrillic}")); }

}  // namespace

class EnglishWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this first and skips the other tests if it fails, so a wrong environment shows
    // as one failure instead of many.
    void initTestCase() { QCOMPARE(tubepi::i18n::ProgramLanguage(), Language::English); }

    void everyTextComesFromTheTranslationFile() {
        ShownForm window;
        QCOMPARE(window.form().windowTitle(), FromUtf8(tubepi::WindowCaption(Language::English)));
        QVERIFY(!HasCyrillic(window.form().windowTitle()));
        // The Russian text serves as the key for its translation, so the loop goes over the
        // Russian table and the window is searched by the control's name.
        for (const tubepi::Control& russian : tubepi::Controls(Language::Russian)) {
            const QWidget* control = window.control(QString::fromStdString(russian.name));
            const QString text = FromUtf8(tubepi::i18n::Translated(russian.text, Language::English));
            // A field's content is a value and not a caption, and TextOf gives nothing for it; its
            // hint is still checked below.
            if (russian.kind != tubepi::ControlKind::EditField && russian.kind != tubepi::ControlKind::ReadOnlyField) {
                QCOMPARE(TextOf(control), text);
            }
            QCOMPARE(control->toolTip(), FromUtf8(tubepi::i18n::Translated(russian.hint, Language::English)));
            // If the lookup gave the Russian text back, window and expectation would agree and the
            // comparisons above would pass; this check would not.
            QVERIFY2(!HasCyrillic(TextOf(control) + control->toolTip()), russian.name.c_str());
        }
        // These texts are written out, so they do not depend on the lookup the loop relies on.
        QCOMPARE(window.control("Edit1")->accessibleName(), "Anode voltage Ua");
        QCOMPARE(window.control("BitBtn3")->accessibleName(), "EXIT");
        QCOMPARE(TextOf(window.control("Label29")), "73  FROM  KORVAL !");
    }

    // Only the texts differ: every control stands where it stands in the Russian window.
    void placesAreThoseOfTheRussianWindow() {
        ShownForm window;
        QCOMPARE(window.form().size(), QSize(585, 418));
        for (const tubepi::Control& russian : tubepi::Controls(Language::Russian)) {
            const QWidget* control = window.control(QString::fromStdString(russian.name));
            QCOMPARE(control->pos(), QPoint(russian.box.left, russian.box.top));
            // For labels only the position is compared, not the size.
            if (russian.kind != tubepi::ControlKind::Label) {
                QCOMPARE(control->size(), QSize(russian.box.width, russian.box.height));
            }
        }
    }

    void noticesAreInEnglish_data() {
        QTest::addColumn<QString>("anodeCurrent");
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("notice");
        // Empty columns mean that nothing is typed and the button is clicked in a fresh window.
        QTest::newRow("zero") << "" << "" << "BitBtn1" << "The value must not be zero !";
        QTest::newRow("Q out of range") << "0.5" << "20" << "BitBtn1" << "Q must be from 12 to 16 !";
        // 2000 V at 5 A gives Rl = 2000 / (1.46 · 5) = 274 Ω, a tenth of the worked example's; Q
        // is 12, within its limits, so that notice cannot come instead.
        QTest::newRow("low load") << "5" << "12" << "BitBtn1"
                                  << "Critically low load resistance! The result will be inaccurate!";
        QTest::newRow("no inductance") << "" << "" << "BitBtn4" << "The value must not be zero ! !";
    }

    void noticesAreInEnglish() {
        QFETCH(QString, anodeCurrent);
        QFETCH(QString, q);
        QFETCH(QString, button);
        QFETCH(QString, notice);
        ShownForm window;
        if (!anodeCurrent.isEmpty()) {
            window.typeInto("Edit1", "2000");
            window.typeInto("Edit2", anodeCurrent);
            window.field("Edit36")->setText(q);
        }
        // The catcher must exist before the click, because a modal box opens during it.
        ModalBoxCatcher catcher;
        window.click(button);
        // The box is an optional: without this check a click that raised no notice would lead to
        // reading an empty one.
        QVERIFY(catcher.box().has_value());
        QCOMPARE(catcher.box()->text, notice);
        QCOMPARE(catcher.box()->buttons, QStringList{"OK"});
    }

    // The worked example: 2000 V and 0.5 A give 2739.726 Ω, with the en_US period.
    void theEnglishLocaleWritesAPeriod() {
        ShownForm window;
        window.typeInto("Edit1", "2000");
        window.typeInto("Edit2", "0,5");
        // The comma typed above already shows as a period before any calculation.
        QCOMPARE(window.text("Edit2"), "0.5");
        window.click("BitBtn1");
        // 2000 / (1.46 · 0.5) = 2739.726, written with three decimals.
        QCOMPARE(window.text("Edit3"), "2739.726");
        // The test never typed a Q, so the 12 is the program's own.
        QCOMPARE(window.text("Edit36"), "12");
    }

    void qtsOwnTextsAreInEnglish() {
        QLineEdit field;
        field.setText("12");
        // The menu belongs to the caller, hence the unique_ptr.
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        // The loop below would pass on an empty menu without checking anything.
        QVERIFY(!menu->actions().isEmpty());
        for (const QAction* action : menu->actions()) QVERIFY2(!HasCyrillic(action->text()), qPrintable(action->text()));
    }
};

int main(int argc, char** argv) {
    // The program's own command line is empty; the rest is Qt Test's.
    int programArgc = 1;
    // Widgets cannot be created without an application object, so it comes before the tests run.
    tubepi::Application application(programArgc, argv);
    EnglishWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "english_window_test.moc"
