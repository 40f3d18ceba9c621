// The sheet window driven as a user would: opened from the main window by F2, by a click on the
// schematic and by a result field's context menu, one window at most; live as Q is typed; its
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
#include <QProcess>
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
    return QString::fromUtf8(std::string(tubepi::i18n::Translate(text, tubepi::i18n::ProgramLanguage())).c_str());
}

// A number as the fields write it, with the separator in force.
QString Local(QString number) { return number.replace(u'.', QChar::fromLatin1(tubepi::DecimalSeparator())); }

// What the built tubepi-sheet prints for these arguments, in the sheet window's language.
QByteArray CommandOutput(QStringList arguments) {
    const std::string_view language = tubepi::i18n::ProgramLanguage().code;
    arguments << "--lang" << QString::fromLatin1(language.data(), std::ssize(language));
    QProcess program;
    program.start(QStringLiteral(TUBEPI_SHEET_PROGRAM), arguments);
    if (!program.waitForFinished() || program.exitCode() != 0) qFatal("tubepi-sheet failed");
    return program.readAllStandardOutput();
}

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
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        seen = true;
        inMenu(menu);
        if (menu->isVisible()) menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(), field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    QVERIFY(seen);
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
            if (colour.blue() > colour.red() + 30 && colour.green() < 100) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

}  // namespace

class SheetWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QFile::remove(SettingsFile());
        shown_.emplace();
        shown_->typeInto("Edit1", "2000");
        shown_->typeInto("Edit2", Local("0.5"));
        shown_->click("Edit36");
    }

    void cleanup() {
        shown_.reset();
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void f2OpensOneWindowWithTheMainWindowsInputs() {
        shown_->click("RadioButton2");
        shown_->click("Edit36");
        shown_->field("Edit36")->selectAll();
        shown_->type("14");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        SheetForm* sheet = OpenSheet();
        QCOMPARE(Field(sheet, "SheetUa")->text(), "2000");
        QCOMPARE(Field(sheet, "SheetIa")->text(), Local("0.5"));
        QCOMPARE(Field(sheet, "SheetQ")->text(), "14");
        QCOMPARE(sheet->findChild<QComboBox*>("SheetClass")->currentIndex(), 1);
        QCOMPARE(sheet->findChild<QTableWidget*>("SheetTable")->rowCount(), 9);

        // A second request brings the same window to the front.
        shown_->form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shown_->form()));
        QTest::keyClick(&shown_->form(), Qt::Key_F2);
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        QCOMPARE(shown_->form().findChildren<SheetForm*>().size(), 1);
    }

    void aClickOnTheSchematicOpensIt() {
        QLabel* schematic = shown_->form().findChild<QLabel*>("Image1");
        QCOMPARE(schematic->cursor().shape(), Qt::PointingHandCursor);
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
                    const bool intoCoil = actions[1]->text() == Translated(tubepi::i18n::Text::LIntoCoil);
                    QCOMPARE(intoCoil, name == band.l);
                    // The standard items follow.
                    QVERIFY(actions.last()->text().contains(QString::fromUtf8("Выделить")) ||
                            actions.last()->text().contains("Select"));
                });
            }
        }
        WithContextMenu(shown_->control("Edit33"), [](QMenu* menu) { menu->actions()[0]->trigger(); });
        OpenSheet();
    }

    void lIntoTheCoilSection() {
        shown_->click("BitBtn1");
        const QString l = shown_->text("Edit10");
        QVERIFY(!l.isEmpty());
        shown_->typeInto("Edit28", "4");
        WithContextMenu(shown_->control("Edit10"), [](QMenu* menu) {
            menu->setActiveAction(menu->actions()[1]);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QCOMPARE(shown_->text("Edit26"), l);
        QCOMPARE(shown_->text("Edit28"), "4");
        QCOMPARE(shown_->form().focusWidget(), shown_->control("Edit27"));
        // Typing still works as before.
        ActivateMain();
        shown_->click("Edit26");
        shown_->field("Edit26")->end(false);
        shown_->type("1");
        QCOMPARE(shown_->text("Edit26"), l + "1");
    }

    void typingANewQRedrawsTheTableAndChartAsTheCommandLineWritesThem() {
        SheetForm* sheet = OpenByF2();
        auto* table = sheet->findChild<QTableWidget*>("SheetTable");
        auto* chart = sheet->findChild<tubepi::ChartView*>("SheetChart");
        const QImage before = chart->grab().toImage();
        const QStringList firstRow = Row(table, 0);
        QLineEdit* q = Field(sheet, "SheetQ");
        q->selectAll();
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
        QTest::keyClick(q, Qt::Key_Backspace);
        QVERIFY(!sheet->findChild<QLabel*>("SheetRefusal")->text().isEmpty());
        QCOMPARE(sheet->findChild<QTableWidget*>("SheetTable")->rowCount(), 0);
        QVERIFY(!sheet->findChild<QPushButton*>("SheetSaveCsv")->isEnabled());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void savesTheCommandLinesBytes() {
        SheetForm* sheet = OpenByF2();
        sheet->findChild<QTableWidget*>("SheetTable")->selectRow(3);
        const QTemporaryDir folder;
        const struct {
            const char* button;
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
                proposed = dialog->selectedFiles().value(0);
                dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept();
            });
            QTest::mouseClick(sheet->findChild<QPushButton*>(save.button), Qt::LeftButton);
            QVERIFY(catcher.box().has_value());
            QCOMPARE(QFileInfo(proposed).fileName(), save.proposed);
            QFile saved(path);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll(), CommandOutput(QStringList{"--ua", "2000", "--ia", Local("0.5")} + save.format));
        }
    }

    void copyGivesTheTableBetweenTabs() {
        SheetForm* sheet = OpenByF2();
        auto* table = sheet->findChild<QTableWidget*>("SheetTable");
        QTest::mouseClick(sheet->findChild<QPushButton*>("SheetCopy"), Qt::LeftButton);
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], Headers(table).join(u'\t'));
        for (int r = 0; r < 9; ++r) QCOMPARE(lines[r + 1], Row(table, r).join(u'\t'));
        QVERIFY(lines[1].startsWith(Local("1.8\t387.3\t")));
    }

    void theChartIsDrawnWhereTheCurveRuns() {
        tubepi::sheet::SheetInputs inputs;
        inputs.ua_v = 2000;
        inputs.ia_a = 0.5;
        const auto sheet = std::get<tubepi::sheet::Sheet>(tubepi::sheet::ComputeSheet(inputs));
        const tubepi::sheet::chart::Chart chart = tubepi::sheet::chart::ResponseChart(sheet, 0, {});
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
            dialogClass = box->metaObject()->className();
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
        painter.end();
        QVERIFY(CurveColumns(paper) > paper.width() / 2);
        QVERIFY(paper.copy(0, 0, 800, 200) != QImage(800, 200, QImage::Format_RGB32));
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
        shown_->typeInto("Edit1", "0");
        SheetForm* next = OpenByF2();
        QCOMPARE(Field(next, "SheetUa")->text(), "20000");
        QCOMPARE(Field(next, "SheetMargin")->text(), "3");
        QCOMPARE(next->findChild<QComboBox*>("SheetNetwork")->currentIndex(), 1);
    }

    void settingsItCannotReadAreIgnored() {
        const QByteArray broken[] = {
            QByteArray("\x00\xff\xfe[[[=\n\x01", 9),
            "[inputs]\nload=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x18)\nmargin=1, 2\nnetwork=@ByteArray(pi-l)\n"
            "[window]\ngeometry=@Rect(0 0 10 10)\n",
        };
        for (const QByteArray& contents : broken) {
            QDir().mkpath(QFileInfo(SettingsFile()).path());
            QFile file(SettingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(contents);
            file.close();
            SheetForm* sheet = OpenByF2();
            QCOMPARE(Field(sheet, "SheetLoad")->text(), "50");
            QCOMPARE(Field(sheet, "SheetMargin")->text(), "2");
            QCOMPARE(sheet->findChild<QComboBox*>("SheetNetwork")->currentIndex(), 0);
            QCOMPARE(sheet->findChild<QTableWidget*>("SheetTable")->rowCount(), 9);
            const QPointer<SheetForm> closing(sheet);
            sheet->close();
            QTRY_VERIFY(closing.isNull());
        }
    }

    void keyboardAndScreenReaders() {
        SheetForm* sheet = OpenByF2();
        for (const QWidget* widget : sheet->findChildren<QWidget*>()) {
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
    static QString SettingsFile() {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, "tubepi", "sheet-window").fileName();
    }

    SheetForm* OpenSheet() {
        SheetForm* sheet = nullptr;
        [&] { QTRY_VERIFY((sheet = shown_->form().findChild<SheetForm*>()) != nullptr); }();
        if (sheet == nullptr) return nullptr;
        [&] { QTRY_COMPARE(QApplication::activeWindow(), sheet); }();
        return sheet;
    }

    // The main window made active again, as a user would click it.
    void ActivateMain() {
        shown_->form().activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &shown_->form());
    }

    SheetForm* OpenByF2() {
        ActivateMain();
        QTest::keyClick(&shown_->form(), Qt::Key_F2);
        return OpenSheet();
    }

    static QLineEdit* Field(SheetForm* sheet, const char* name) { return sheet->findChild<QLineEdit*>(name); }

    std::optional<ShownForm> shown_;
};

QTEST_MAIN(SheetWindowTest)
#include "sheet_window_test.moc"
