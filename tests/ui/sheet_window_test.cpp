// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet window driven as a user would: opened from the main window by F2, by a click on the
// schematic and by a result field's context menu, one window at most, each time with the main
// window's inputs as they are then; the tube's figures and the notes; live as Q is typed; its
// table, its saved files and its clipboard text against the built tubepi-sheet; the chart drawn;
// the L of a band taken into the coil section; its settings kept, and ignored when broken.
// Run with XDG_CONFIG_HOME set to a directory of its own.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/numeric_fields.h"
#include "i18n/program_language.h"
#include "i18n/texts.h"
#include "modal_box_catcher.h"
#include "sheet/people_layout.h"
#include "shown_form.h"
#include "tests/window/text_sheet_table.h"
#include "ui/print/sheet_page.h"
#include "ui/sheet_window.h"
#include "ui/widgets/chart_painter.h"
#include "ui/widgets/chart_view.h"
#include "window/control_table.h"

namespace {

using tubepi::SheetForm;

QString Translated(tubepi::i18n::Text text) {
    // The std::string copy supplies the closing zero that this overload of fromUtf8 reads up to;
    // the temporary lives until the QString is built.
    return QString::fromUtf8(std::string(tubepi::i18n::Translate(text, tubepi::i18n::ProgramLanguage())).c_str());
}

// A number as the fields write it, with the separator in force.
QString Local(QString number) { return number.replace(u'.', QChar::fromLatin1(tubepi::DecimalSeparator())); }

// What the built tubepi-sheet prints for these arguments, in the sheet window's language.
QByteArray CommandOutput(QStringList arguments) {
    const std::string_view language = tubepi::i18n::ProgramLanguage().code;
    // A string_view need not end in a zero, so the language code is passed with its length.
    arguments << "--lang" << QString::fromLatin1(language.data(), std::ssize(language));
    QProcess program;
    program.start(QStringLiteral(TUBEPI_SHEET_PROGRAM), arguments);
    // A failed start, a time-out and a non-zero exit all end the whole test program here, because
    // without the reference output there is nothing to compare the window with.
    if (!program.waitForFinished() || program.exitCode() != 0) qFatal("tubepi-sheet failed");
    return program.readAllStandardOutput();
}

// Each cell of the row must have been filled: QTableWidget::item returns null for a cell that
// never got an item.
QStringList Row(const QTableWidget* table, int row) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c) cells << table->item(row, c)->text();
    return cells;
}

QStringList Headers(const QTableWidget* table) {
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c) headers << table->horizontalHeaderItem(c)->text();
    return headers;
}

QStringList FromStrings(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list << QString::fromStdString(text);
    return list;
}

// Opens the context menu of a field as a right click does, and runs `inMenu` on it while open.
void WithContextMenu(QWidget* field, const std::function<void(QMenu*)>& inMenu) {
    // The checks in the timer's lambda return only from that lambda. This flag carries the news
    // that the menu was really found out to the check at the end.
    bool seen = false;
    // Queued before the event is sent, because sendEvent does not return while the menu is open;
    // the timer then fires inside the menu's own event loop.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        seen = true;
        inMenu(menu);
        // An action triggered from code leaves its menu open, and sendEvent would then never
        // return. A menu that was answered by a key has closed itself by now.
        if (menu->isVisible()) menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(), field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    QVERIFY(seen);
}

// What a program of the system prints, which must succeed.
QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The exit code means something only after a normal exit, so a crash is ruled out before the
    // code is looked at.
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qFatal("%s failed", qPrintable(program));
    }
    return process.readAllStandardOutput();
}

QImage Painted(const tubepi::sheet::chart::Chart& chart) {
    QImage image(600, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    tubepi::PaintChart(painter, QRectF(image.rect()), chart);
    return image;
}

// The columns of an image where a curve's dark blue is drawn; the chart's text and grid are grey.
int CurveColumns(const QImage& image) {
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor colour(image.pixel(x, y));
            // Grey has equal parts and fails the first test: 128 is not above 128 + 30. A dark
            // blue such as (0, 0, 139) passes both. The limit on green keeps pale blues and cyan
            // out.
            if (colour.blue() > colour.red() + 30 && colour.green() < 100) {
                ++columns;
                // One hit is enough: a column counts once however many of its pixels are blue, so
                // the result measures how far the curve runs across and not how thick it is.
                break;
            }
        }
    }
    return columns;
}

}  // namespace

// Each test gets a fresh main window from init and loses it in cleanup. Tests reach the sheet
// window through the main one, look its widgets up by object name, and take the rows of a whole
// table from the command-line program, so that the window and the program are held to the same
// figures.
class SheetWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The sheet window keeps its own inputs in this file from one opening to the next. Without
        // the removal a margin of 3 left by one test would turn up in another that counts on the
        // default.
        QFile::remove(SettingsFile());
        shown_.emplace();
        shown_->typeInto("Edit1", "2000");
        shown_->typeInto("Edit2", Local("0.5"));
        shown_->click("Edit36");
    }

    void cleanup() {
        shown_.reset();
        QTest::qWait(0);
        // Objects handed to deleteLater() go only when their DeferredDelete event is delivered.
        // Sending those events here keeps a closed window from living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void f2OpensOneWindowWithTheMainWindowsInputs() {
        shown_->click("RadioButton2");
        shown_->click("Edit36");
        shown_->field("Edit36")->selectAll();
        shown_->type("14");
        // F2 goes to the field being edited, so the 14 has to reach the sheet without the user
        // leaving Edit36 first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        SheetForm* sheet = OpenSheet();
        QCOMPARE(Field(sheet, "SheetUa")->text(), "2000");
        QCOMPARE(Field(sheet, "SheetIa")->text(), Local("0.5"));
        QCOMPARE(Field(sheet, "SheetQ")->text(), "14");
        // The class chosen by RadioButton2 in the main window is the second entry of the sheet's
        // list.
        QCOMPARE(sheet->findChild<QComboBox*>("SheetClass")->currentIndex(), 1);
        QCOMPARE(sheet->findChild<QTableWidget*>("SheetTable")->rowCount(), 9);

        // A second request brings the same window to the front.
        shown_->form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shown_->form()));
        // Sent to the form itself, not to a field, so the key is tried from both places within
        // this test.
        QTest::keyClick(&shown_->form(), Qt::Key_F2);
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        // Sheet windows are children of the main form, so a second one would make this count 2.
        QCOMPARE(shown_->form().findChildren<SheetForm*>().size(), 1);
    }

    void eachRequestBringsInTheMainWindowsInputsAsTheyAreNow() {
        SheetForm* sheet = OpenByF2();
        QLineEdit* margin = Field(sheet, "SheetMargin");
        margin->selectAll();
        QTest::keyClicks(margin, "3");
        // Neither the margin nor the selected row comes from the main window. Both are set here so
        // that the checks below can tell a refresh of the inputs from a full reset.
        sheet->findChild<QTableWidget*>("SheetTable")->selectRow(3);

        ActivateMain();
        Retype("Edit1", "2500");
        QTest::keyClick(&shown_->form(), Qt::Key_F2);
        QCOMPARE(OpenSheet(), sheet);
        QCOMPARE(Field(sheet, "SheetUa")->text(), "2500");
        QCOMPARE(Field(sheet, "SheetMargin")->text(), "3");
        auto* table = sheet->findChild<QTableWidget*>("SheetTable");
        QCOMPARE(table->currentRow(), 3);
        // The expected table mixes the two sources: Ua and Ia from the main window, the margin
        // from the sheet window. A refresh that dropped the 3 would show in these rows even if the
        // margin field still displayed it.
        const tubepi::SheetTable expected = tubepi::TextSheetTable(
            CommandOutput({"--ua", "2500", "--ia", Local("0.5"), "--margin", "3"}).toStdString(), 9);
        for (int r = 0; r < 9; ++r) QCOMPARE(Row(table, r), FromStrings(expected.rows[static_cast<std::size_t>(r)]));

        // The schematic brings them in too.
        ActivateMain();
        Retype("Edit2", Local("0.4"));
        shown_->click("Image1");
        QCOMPARE(OpenSheet(), sheet);
        QCOMPARE(Field(sheet, "SheetIa")->text(), Local("0.4"));
        QCOMPARE(Field(sheet, "SheetMargin")->text(), "3");
    }

    // Rl = Ua / (1.46·Ia) and P = 0.5·Ua·Ia in class AB: 2000 V, 0.5 A give 2739.7 Ω and 500 W;
    // 500 V, 1 A give 342.47 Ω, below the main window's 500 Ω.
    void theTubesFiguresAboveTheTableAndTheNotesBelowIt() {
        SheetForm* sheet = OpenByF2();
        const auto figures = [](const QString& rl, const QString& power) {
            using tubepi::i18n::Text;
            return Translated(Text::LoadResistance) + ": " + rl + " " + Translated(Text::Ohm) + "; "
                   + Translated(Text::OutputPower) + ": " + power + " " + Translated(Text::Watt);
        };
        auto* shownFigures = sheet->findChild<QLabel*>("SheetTubeFigures");
        auto* notes = sheet->findChild<QLabel*>("SheetNotes");
        // Figures are expected to four significant digits: 2739.7 appears as 2740, and further
        // down 342.47 as 342.5.
        QCOMPARE(shownFigures->text(), figures("2740", "500"));
        QVERIFY(shownFigures->isVisible());
        // Both geometries are relative to the parent widget, so the comparison holds as long as
        // label and table share one.
        QVERIFY(shownFigures->geometry().bottom() < sheet->findChild<QTableWidget*>("SheetTable")->geometry().top());
        QVERIFY(notes->text().contains(Translated(tubepi::i18n::Text::HarmonicSourceNote)));
        QVERIFY(!notes->text().contains(Translated(tubepi::i18n::Text::RlOutsideWindowNote)));

        QLineEdit* ua = Field(sheet, "SheetUa");
        ua->selectAll();
        QTest::keyClicks(ua, "500");
        QLineEdit* ia = Field(sheet, "SheetIa");
        ia->selectAll();
        QTest::keyClicks(ia, "1");
        QCOMPARE(shownFigures->text(), figures(Local("342.5"), "250"));
        QVERIFY(notes->text().contains(Translated(tubepi::i18n::Text::RlOutsideWindowNote)));
        // An Rl outside the main window's range earns a note but is no refusal: the nine rows are
        // still computed.
        QCOMPARE(sheet->findChild<QTableWidget*>("SheetTable")->rowCount(), 9);
    }

    void aPastedNumberComesBackAndALongTextIsQuotedShort() {
        SheetForm* sheet = OpenByF2();
        QLineEdit* load = Field(sheet, "SheetLoad");
        load->selectAll();
        // The exponent form of 75. The field must keep the text as pasted, while the calculation
        // uses its value; the end of this test compares with a load of 75.
        QGuiApplication::clipboard()->setText(Local("7.5e1"));
        load->paste();
        QCOMPARE(load->text(), Local("7.5e1"));
        QVERIFY(sheet->findChild<QLabel*>("SheetRefusal")->text().isEmpty());

        QLineEdit* ua = Field(sheet, "SheetUa");
        ua->selectAll();
        // 1 + 4998 + 1 = 5000 characters, with different digits at the two ends so that the
        // shortened quotation can be seen to keep both.
        QGuiApplication::clipboard()->setText("9" + QString(4998, u'0') + "1");
        ua->paste();
        const QString refusal = sheet->findChild<QLabel*>("SheetRefusal")->text();
        QVERIFY2(refusal.size() < 100, qPrintable(refusal));
        // The quotation keeps 12 characters from the front and 11 from the back around the
        // ellipsis, 24 in place of 5000.
        QVERIFY2(refusal.contains(QString::fromUtf8("900000000000…00000000001")), qPrintable(refusal));
        // What follows the last brace of the message's template is its fixed ending. Finding it
        // shows that the number was shortened and the message was not cut off after it.
        QVERIFY2(refusal.endsWith(Translated(tubepi::i18n::Text::FieldNotANumber).section(u'}', -1)), qPrintable(refusal));

        // A QPointer turns null when its object is destroyed. Waiting for that makes sure the next
        // F2 builds a new window from the stored inputs and does not raise this one again.
        const QPointer<SheetForm> closing(sheet);
        sheet->close();
        QTRY_VERIFY(closing.isNull());
        SheetForm* next = OpenByF2();
        QCOMPARE(Field(next, "SheetLoad")->text(), Local("7.5e1"));
        // Ua is back to 2000 in the expected call: the refused text is replaced by the main
        // window's value, and only the load comes from the last opening.
        const tubepi::SheetTable expected = tubepi::TextSheetTable(
            CommandOutput({"--ua", "2000", "--ia", Local("0.5"), "--load", "75"}).toStdString(), 9);
        QCOMPARE(Row(next->findChild<QTableWidget*>("SheetTable"), 0), FromStrings(expected.rows[0]));
    }

    void aClickOnTheSchematicOpensIt() {
        QLabel* schematic = shown_->form().findChild<QLabel*>("Image1");
        QCOMPARE(schematic->cursor().shape(), Qt::PointingHandCursor);
        // The tooltip is checked against the control table in the program's language, so a changed
        // hint needs no change here.
        QCOMPARE(schematic->toolTip().toStdString(), tubepi::FindControl("Image1", tubepi::i18n::ProgramLanguage())->hint);
        shown_->click("Image1");
        OpenSheet();
    }

    void everyBandResultFieldsMenuOpensItFirst() {
        for (const tubepi::BandResultFields& band : tubepi::BandResults()) {
            for (const std::string_view name : {band.c1, band.c2, band.l}) {
                WithContextMenu(shown_->control(QString::fromLatin1(name.data(), name.size())), [&](QMenu* menu) {
                    const QList<QAction*> actions = menu->actions();
                    QCOMPARE(actions[0]->text(), Translated(tubepi::i18n::Text::OpenSheet));
                    // The item is compared as a yes or no with the kind of field, so the test
                    // fails both when an L field lacks it and when a C1 or C2 field offers it.
                    const bool intoCoil = actions[1]->text() == Translated(tubepi::i18n::Text::LIntoCoil);
                    QCOMPARE(intoCoil, name == band.l);
                    // The standard items follow.
                    QVERIFY(actions.last()->text().contains(QString::fromUtf8("Выделить")) ||
                            actions.last()->text().contains("Select"));
                });
            }
        }
        // The loop above only reads the menus; here the first item is actually used, and OpenSheet
        // fails the test if no window comes.
        WithContextMenu(shown_->control("Edit33"), [](QMenu* menu) { menu->actions()[0]->trigger(); });
        OpenSheet();
    }

    void lIntoTheCoilSection() {
        shown_->click("BitBtn1");
        const QString l = shown_->text("Edit10");
        QVERIFY(!l.isEmpty());
        // Filled in beforehand to show that taking over L leaves this field of the coil section
        // alone.
        shown_->typeInto("Edit28", "4");
        WithContextMenu(shown_->control("Edit10"), [](QMenu* menu) {
            // Chosen by keyboard, which closes the menu as it triggers the item, where trigger()
            // in the test above leaves it open.
            menu->setActiveAction(menu->actions()[1]);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QCOMPARE(shown_->text("Edit26"), l);
        QCOMPARE(shown_->text("Edit28"), "4");
        // The focus is to move on to the field after the one just filled, ready for the user's
        // next entry.
        QCOMPARE(shown_->form().focusWidget(), shown_->control("Edit27"));
        // Typing still works as before.
        ActivateMain();
        shown_->click("Edit26");
        // A click may put the cursor anywhere in the number; from the end, the typed 1 makes
        // exactly the old text plus one digit.
        shown_->field("Edit26")->end(false);
        shown_->type("1");
        QCOMPARE(shown_->text("Edit26"), l + "1");
    }

    void typingANewQRedrawsTheTableAndChartAsTheCommandLineWritesThem() {
        SheetForm* sheet = OpenByF2();
        auto* table = sheet->findChild<QTableWidget*>("SheetTable");
        auto* chart = sheet->findChild<tubepi::ChartView*>("SheetChart");
        // Grabbed before the typing, as the chart view repaints itself in place and keeps no
        // earlier picture to compare with.
        const QImage before = chart->grab().toImage();
        const QStringList firstRow = Row(table, 0);
        QLineEdit* q = Field(sheet, "SheetQ");
        q->selectAll();
        // No Enter and no change of focus follows, so the checks below pass only if the sheet is
        // computed on the keystrokes themselves.
        QTest::keyClicks(q, "15");
        QVERIFY(Row(table, 0) != firstRow);
        QVERIFY(chart->grab().toImage() != before);

        const tubepi::SheetTable expected = tubepi::TextSheetTable(
            CommandOutput({"--ua", "2000", "--ia", Local("0.5"), "--q", "15"}).toStdString(), 9);
        QCOMPARE(Headers(table), FromStrings(expected.headers));
        for (int r = 0; r < 9; ++r) QCOMPARE(Row(table, r), FromStrings(expected.rows[static_cast<std::size_t>(r)]));
    }

    void aRefusalShowsItsReasonInTheWindow() {
        SheetForm* sheet = OpenByF2();
        QLineEdit* q = Field(sheet, "SheetQ");
        q->selectAll();
        // Backspace on the selection empties the field. An empty Q is refused; it does not count
        // as zero or fall back on a default.
        QTest::keyClick(q, Qt::Key_Backspace);
        QVERIFY(!sheet->findChild<QLabel*>("SheetRefusal")->text().isEmpty());
        // The old rows have to go, or they would look like the answer to the inputs now shown.
        QCOMPARE(sheet->findChild<QTableWidget*>("SheetTable")->rowCount(), 0);
        QVERIFY(!sheet->findChild<QPushButton*>("SheetSaveCsv")->isEnabled());
        // Greyed as every control that needs a sheet, and the reason in the described red.
        QVERIFY(!sheet->findChild<QTableWidget*>("SheetTable")->isEnabled());
        QCOMPARE(sheet->findChild<QLabel*>("SheetRefusal")->palette().color(QPalette::WindowText), QColor(0xcc, 0x00, 0x00));
        // The refusal stays in the label: a modal box would interrupt the user in the middle of
        // retyping a number.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void savesTheCommandLinesBytes() {
        SheetForm* sheet = OpenByF2();
        // The selected row decides which band's chart goes into the HTML page: row 3 is the 14 MHz
        // band, matching the `--chart 14` given to the program below.
        sheet->findChild<QTableWidget*>("SheetTable")->selectRow(3);
        const QTemporaryDir folder;
        const struct {
            const char* button;
            // The proposed name keeps the period in 0.5A whatever the decimal separator in force,
            // unlike the arguments, which go through Local.
            const char* proposed;
            QStringList format;
        } saves[] = {
            {"SheetSaveCsv", "tubepi-2000V-0.5A-AB.csv", {"--format", "csv"}},
            {"SheetSaveHtml", "tubepi-2000V-0.5A-AB.html", {"--format", "html", "--chart", "14"}},
        };
        for (const auto& save : saves) {
            const QString path = folder.filePath(save.proposed);
            QString proposed;
            ModalBoxCatcher catcher([&](QWidget* box) {
                auto* dialog = qobject_cast<QFileDialog*>(box);
                QVERIFY(dialog != nullptr);
                // Read before selectFile puts the test's own path in its place.
                proposed = dialog->selectedFiles().value(0);
                dialog->selectFile(path);
                // QFileDialog declares accept() protected while QDialog has it public. The call is
                // virtual, so the file dialog's own version still runs.
                static_cast<QDialog*>(dialog)->accept();
            });
            QTest::mouseClick(sheet->findChild<QPushButton*>(save.button), Qt::LeftButton);
            QVERIFY(catcher.box().has_value());
            QCOMPARE(QFileInfo(proposed).fileName(), save.proposed);
            QFile saved(path);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            // Compared byte for byte: the file was opened without the Text flag, so no line ending
            // is translated on the way in.
            QCOMPARE(saved.readAll(), CommandOutput(QStringList{"--ua", "2000", "--ia", Local("0.5")} + save.format));
        }
    }

    void copyGivesTheTableBetweenTabs() {
        SheetForm* sheet = OpenByF2();
        auto* table = sheet->findChild<QTableWidget*>("SheetTable");
        QTest::mouseClick(sheet->findChild<QPushButton*>("SheetCopy"), Qt::LeftButton);
        // Empty parts are skipped so that a newline after the last row does not count as an
        // eleventh line; the ten are the headers and nine rows.
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], Headers(table).join(u'\t'));
        for (int r = 0; r < 9; ++r) QCOMPARE(lines[r + 1], Row(table, r).join(u'\t'));
        // The checks above compare the window with itself. This one pins the first cells to known
        // figures, 1.8 MHz with a C1 of 387.3 pF, in the separator in force.
        QVERIFY(lines[1].startsWith(Local("1.8\t387.3\t")));
    }

    void theChartIsDrawnWhereTheCurveRuns() {
        tubepi::sheet::SheetInputs inputs;
        inputs.ua_v = 2000;
        inputs.ia_a = 0.5;
        // std::get throws if the inputs were refused, which ends the test before anything is
        // drawn.
        const auto sheet = std::get<tubepi::sheet::Sheet>(tubepi::sheet::ComputeSheet(inputs));
        const tubepi::sheet::chart::Chart chart = tubepi::sheet::chart::ResponseChart(sheet, 0, {});
        // The same chart without its curves serves as the control: a count of 0 there proves that
        // axes, grid and text add nothing to the columns counted. The legend goes too, since a
        // sample of a curve's colour would count as a curve.
        tubepi::sheet::chart::Chart withoutCurves = chart;
        withoutCurves.lines.clear();
        withoutCurves.legend.clear();
        const QImage drawn = Painted(chart);
        const QImage bare = Painted(withoutCurves);
        // The curves' dark blue runs across most of the plot, and only the curves draw it.
        QVERIFY2(CurveColumns(drawn) > drawn.width() * 3 / 4, qPrintable(QString::number(CurveColumns(drawn))));
        QCOMPARE(CurveColumns(bare), 0);

        // So does the window's.
        SheetForm* window = OpenByF2();
        const QImage shown = window->findChild<tubepi::ChartView*>("SheetChart")->grab().toImage();
        QVERIFY2(CurveColumns(shown) > shown.width() / 2, qPrintable(QString::number(CurveColumns(shown))));
    }

    void printOffersThePrintDialogAndPaintsThePage() {
        SheetForm* sheet = OpenByF2();
        QByteArray dialogClass;
        ModalBoxCatcher catcher([&](QWidget* box) {
            // Taken while the dialog is still open, as it may be gone once the click returns.
            dialogClass = box->metaObject()->className();
            // PressKey only builds the action; the second pair of parentheses runs it on this box,
            // so the dialog is cancelled and nothing is printed.
            ModalBoxCatcher::PressKey(Qt::Key_Escape)(box);
        });
        QTest::mouseClick(sheet->findChild<QPushButton*>("SheetPrint"), Qt::LeftButton);
        QVERIFY(catcher.box().has_value());
        QCOMPARE(dialogClass, "QPrintDialog");
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        // The page as it goes to the printer: the table's figures and the chart's curves.
        tubepi::PrintPage page;
        page.title = "Sheet";
        page.table = {{"f, MHz", "C1, pF"}, {{"1.8", "387.3"}}, {}};
        tubepi::sheet::SheetInputs inputs;
        inputs.ua_v = 2000;
        inputs.ia_a = 0.5;
        page.chart = tubepi::sheet::chart::ResponseChart(
            std::get<tubepi::sheet::Sheet>(tubepi::sheet::ComputeSheet(inputs)), 0, {});
        QImage paper(800, 1100, QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter painter(&paper);
        tubepi::PaintSheetPage(painter, QRectF(paper.rect()), page);
        // Painting is ended before the pixels are read back from the image.
        painter.end();
        QVERIFY(CurveColumns(paper) > paper.width() / 2);
        QVERIFY(paper.copy(0, 0, 800, 200) != QImage(800, 200, QImage::Format_RGB32));
    }

    // The page of a full sheet (Pi-L, Cout, a coil former, two extra frequencies) as a PDF of each
    // paper size, within the margins the printer is given: one page, three tables, every band's
    // row in each, no type under 7 pt and nothing within 10 mm of the paper's edges.
    void thePrintedPageLaysTheSheetOutAsTheHtmlPage() {
        tubepi::sheet::SheetInputs inputs;
        inputs.ua_v = 2000;
        inputs.ia_a = 0.5;
        inputs.cout_pf = 20;
        inputs.network = tubepi::sheet::Network::PiL;
        inputs.coil = tubepi::sheet::CoilFormer{5, 2};
        // Neither frequency is among the nine bands, so finding them on the page shows that added
        // rows are printed as well.
        inputs.extra_mhz = {10.1, 60};
        const auto sheet = std::get<tubepi::sheet::Sheet>(tubepi::sheet::ComputeSheet(inputs));
        const tubepi::sheet::WriterStyle style{tubepi::i18n::ProgramLanguage(), tubepi::DecimalSeparator()};
        tubepi::PrintPage page{"Sheet", tubepi::sheet::InputLines(sheet, style), {},
                               tubepi::sheet::BandTables(sheet, style),
                               tubepi::sheet::chart::ResponseChart(sheet, 0, style)};
        const QTemporaryDir folder;
        for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
            const QString path = folder.filePath("page.pdf");
            {
                // The block ends the painter and then the writer, in that order, which completes
                // the file before pdftotext opens it. The second paper size overwrites the first
                // one's file.
                QPdfWriter pdf(path);
                pdf.setResolution(1200);
                pdf.setPageSize(QPageSize(paper));
                pdf.setPageMargins(tubepi::SheetPageMargins(), QPageLayout::Millimeter);
                QPainter painter(&pdf);
                // Taken after resolution, size and margins are set, since it depends on all three.
                // The painter's origin already lies at the corner inside the margins, so only
                // width and height are passed on.
                const QRect printable = pdf.pageLayout().paintRectPixels(pdf.resolution());
                tubepi::PaintSheetPage(painter, QRectF(0, 0, printable.width(), printable.height()), page);
            }
            // With -bbox pdftotext writes each word with the corners of its box in points,
            // measured from the top left of the page; the final dash sends the result to standard
            // output.
            const QString words = QString::fromUtf8(Run("pdftotext", {"-bbox", path, "-"}));
            QCOMPARE(words.count("<page "), 1);
            const QRegularExpression pageSize(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
            const QRegularExpressionMatch size = pageSize.match(words);
            QVERIFY(size.hasMatch());
            const double width = size.captured(1).toDouble();
            const double height = size.captured(2).toDouble();
            // A point is 1/72 inch and an inch 25.4 mm, so this comes to about 28.3 points.
            const double tenMillimetres = 72 / 25.4 * 10;
            const QRegularExpression word(
                R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
            QMap<QString, int> seen;
            double lowest = 0;
            double lastRow = 0;
            for (auto it = word.globalMatch(words); it.hasNext();) {
                const QRegularExpressionMatch w = it.next();
                const double xMin = w.captured(1).toDouble();
                const double yMin = w.captured(2).toDouble();
                const double xMax = w.captured(3).toDouble();
                const double yMax = w.captured(4).toDouble();
                QVERIFY2(xMin >= tenMillimetres && yMin >= tenMillimetres && xMax <= width - tenMillimetres
                             && yMax <= height - tenMillimetres,
                         qPrintable(w.captured(0)));
                // The height of a word's box stands for its type size, so 7 here means 7 points.
                QVERIFY2(yMax - yMin >= 7, qPrintable(w.captured(0)));
                ++seen[w.captured(5)];
                lowest = std::max(lowest, yMax);
                // The vertical coordinate grows downwards, so the largest value belongs to the
                // lowest 10.1, taken as a row of the last table. The gap of 40 mm required below
                // it is about 113.4 points.
                if (w.captured(5) == Local("10.1")) lastRow = std::max(lastRow, yMax);
            }
            for (const tubepi::sheet::BandTable& table : page.tables) {
                // Titles are split into words in the output, so only the first word of each can be
                // looked up.
                QVERIFY(seen.contains(QString::fromStdString(table.title).section(u' ', 0, 0)));
            }
            // Each band's row in each table; the chart's scale may name a frequency too.
            for (const QString& band : QStringList{Local("1.8"), "50", Local("10.1"), "60"}) {
                QVERIFY2(seen.value(band) >= 3, qPrintable(band));
            }
            // The chart's labels below the last table, 40 mm further down at the least.
            QVERIFY2(lowest - lastRow > 72 / 25.4 * 40, qPrintable(QString::number(lowest - lastRow)));
        }
    }

    void escClosesItAndItsOwnInputsAreKept() {
        SheetForm* sheet = OpenByF2();
        sheet->findChild<QComboBox*>("SheetNetwork")->setCurrentIndex(1);
        QLineEdit* margin = Field(sheet, "SheetMargin");
        margin->selectAll();
        QTest::keyClicks(margin, "3");
        const QPointer<SheetForm> closing(sheet);
        QTest::keyClick(margin, Qt::Key_Escape);
        QTRY_VERIFY(closing.isNull());

        ActivateMain();
        // typeInto adds to what the field holds, so the 0 turns 2000 into 20000. The new window
        // must show that value from the main one, yet the margin and network from the closed one.
        shown_->typeInto("Edit1", "0");
        SheetForm* next = OpenByF2();
        QCOMPARE(Field(next, "SheetUa")->text(), "20000");
        QCOMPARE(Field(next, "SheetMargin")->text(), "3");
        QCOMPARE(next->findChild<QComboBox*>("SheetNetwork")->currentIndex(), 1);
    }

    void settingsItCannotReadAreIgnored() {
        // The first is no settings file at all; its length is given because the literal begins
        // with a zero byte. The second can be parsed but holds values of the wrong kind:
        // `margin=1, 2`, for one, is read by QSettings as a list of two strings.
        const QByteArray broken[] = {
            QByteArray("\x00\xff\xfe[[[=\n\x01", 9),
            "[inputs]\nload=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x18)\nmargin=1, 2\nnetwork=@ByteArray(pi-l)\n"
            "[window]\ngeometry=@Rect(0 0 10 10)\n",
        };
        for (const QByteArray& contents : broken) {
            // The settings folder may not exist yet, and QFile does not create one.
            QDir().mkpath(QFileInfo(SettingsFile()).path());
            QFile file(SettingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(contents);
            // Closed before the window opens, so that the contents are on disk when it reads them.
            file.close();
            SheetForm* sheet = OpenByF2();
            // The defaults: load 50, margin 2, first network. The broken file names another
            // network, so an index of 0 shows that its value was not taken.
            QCOMPARE(Field(sheet, "SheetLoad")->text(), "50");
            QCOMPARE(Field(sheet, "SheetMargin")->text(), "2");
            QCOMPARE(sheet->findChild<QComboBox*>("SheetNetwork")->currentIndex(), 0);
            QCOMPARE(sheet->findChild<QTableWidget*>("SheetTable")->rowCount(), 9);
            const QPointer<SheetForm> closing(sheet);
            sheet->close();
            // Only a window built anew reads the next contents; one still alive would merely be
            // brought to the front.
            QTRY_VERIFY(closing.isNull());
        }
    }

    void keyboardAndScreenReaders() {
        SheetForm* sheet = OpenByF2();
        for (const QWidget* widget : sheet->findChildren<QWidget*>()) {
            // Only direct children are held to this: the inner parts of a compound widget, such as
            // a table's viewport or headers, are not named one by one.
            if (widget->focusPolicy() & Qt::TabFocus && widget->parentWidget() == sheet) {
                QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
            }
        }
        // Enter moves on from a field as Tab does.
        Field(sheet, "SheetUa")->setFocus();
        QTest::keyClick(Field(sheet, "SheetUa"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Field(sheet, "SheetIa"));
    }

private:
    // The organisation and application names have to match those the window uses. Otherwise init
    // would clear a file nobody reads, and the broken settings would never reach the window.
    static QString SettingsFile() {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, "tubepi", "sheet-window").fileName();
    }

    SheetForm* OpenSheet() {
        SheetForm* sheet = nullptr;
        // The QTRY macros contain a plain `return;`, which does not compile in a function that
        // returns a pointer, hence the lambdas. A failure is recorded there and leaves only the
        // lambda, so the null case needs its own exit.
        [&] { QTRY_VERIFY((sheet = shown_->form().findChild<SheetForm*>()) != nullptr); }();
        if (sheet == nullptr) return nullptr;
        [&] { QTRY_COMPARE(QApplication::activeWindow(), sheet); }();
        return sheet;
    }

    // The main window made active again, as a user would click it.
    void ActivateMain() {
        // Activation depends on the window system and may come later than the call, so the next
        // line waits for it before any key or click is sent.
        shown_->form().activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &shown_->form());
    }

    // If a sheet window is already open, it is brought to the front and returned; a test that
    // wants a new one must first wait until the old one is destroyed.
    SheetForm* OpenByF2() {
        ActivateMain();
        QTest::keyClick(&shown_->form(), Qt::Key_F2);
        return OpenSheet();
    }

    // A main window's field given a new text, as a user selects all and types.
    void Retype(const char* field, const QString& text) {
        // type() names no field, so the click has to put the focus there first. The selection then
        // makes the text replace the old one, where typeInto would add to it.
        shown_->click(field);
        shown_->field(field)->selectAll();
        shown_->type(text);
    }

    // Gives null when no line edit has that object name, and the callers use the result unchecked.
    static QLineEdit* Field(SheetForm* sheet, const char* name) { return sheet->findChild<QLineEdit*>(name); }

    // Optional so that init can build the window and cleanup destroy it around each test, while
    // the application still exists.
    std::optional<ShownForm> shown_;
};

QTEST_MAIN(SheetWindowTest)
#include "sheet_window_test.moc"
