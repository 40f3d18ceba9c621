// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTableWidget>

#include "i18n/program_language.h"
#include "ui/qt_settings_store.h"
#include "ui/print_loader.h"
#include "ui/utf8_text.h"
#include "ui/widgets/chart_view.h"
#include "ui/widgets/key_press_filter.h"
#include "window/form_behaviour.h"
#include "window/sheet_controls.h"

namespace tubepi {

namespace {

namespace name = sheet_control;

// Makes the bare widget for a control's kind; BuildControls adds its name, colour, place and
// button handler. BuildControls uses the result unchecked, so a new kind needs a case here before
// it appears in the control table.
QWidget* CreateWidget(const SheetControl& control, QWidget* parent) {
    switch (control.kind) {
        case SheetControlKind::Label:
            return new QLabel(FromUtf8(control.text), parent);
        case SheetControlKind::NumberField:
            return new QLineEdit(parent);
        case SheetControlKind::Choice: {
            auto* box = new QComboBox(parent);
            for (const std::string& item : control.items) box->addItem(FromUtf8(item));
            return box;
        }
        case SheetControlKind::Button:
            return new QPushButton(FromUtf8(control.text), parent);
        case SheetControlKind::Table: {
            auto* table = new QTableWidget(parent);
            table->setEditTriggers(QAbstractItemView::NoEditTriggers);
            table->setSelectionBehavior(QAbstractItemView::SelectRows);
            table->setSelectionMode(QAbstractItemView::SingleSelection);
            table->verticalHeader()->hide();
            // Row height follows the font: a font 16 pixels high gives rows of 22.
            table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
            // A bold heading over the selected cell would no longer fit its column.
            table->horizontalHeader()->setHighlightSections(false);
            table->setWordWrap(false);
            // Tab then leaves the table for the next widget in the tab order instead of stepping
            // through its cells.
            table->setTabKeyNavigation(false);
            return table;
        }
        case SheetControlKind::Chart:
            return new ChartView(parent);
        case SheetControlKind::Notice: {
            auto* notice = new QLabel(parent);
            notice->setWordWrap(true);
            notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
            return notice;
        }
    }
    return nullptr;
}

}  // namespace

// The order matters. The controls must exist before behaviour_ is given this object as its view,
// and the handlers are bound after Open, so filling the fields at the start does not count as user
// input. Qt::Window makes the sheet a separate window although it has a parent.
SheetForm::SheetForm(const MainWindowInputs& main, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(std::make_unique<QtSettingsStore>()) {
    // Closing destroys the object, so a holder of a pointer to it needs one that notices, as
    // TForm1's QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("SheetForm"));
    setWindowTitle(FromUtf8(SheetCaption(i18n::ProgramLanguage())));
    setMinimumSize(kSheetMinimumWidth, kSheetMinimumHeight);
    resize(kSheetInitialWidth, kSheetInitialHeight);
    BuildControls();
    behaviour_ = std::make_unique<SheetWindow>(static_cast<SheetView&>(*this), *settings_, i18n::ProgramLanguage());
    behaviour_->Open(main);
    BindHandlers();
    Field(name::kUa)->setFocus();
}

SheetForm::~SheetForm() = default;

void SheetForm::Reopen(const MainWindowInputs& main) { behaviour_->Reopen(main); }

void SheetForm::BuildControls() {
    auto* grid = new QGridLayout(this);
    const std::vector<SheetControl> controls = SheetControls(i18n::ProgramLanguage());
    for (const SheetControl& control : controls) {
        QWidget* widget = CreateWidget(control, this);
        widget->setObjectName(FromUtf8(control.name));
        widget->setAccessibleName(FromUtf8(control.accessibleName));
        // WindowText is the role a label draws its text with.
        if (control.colour) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::WindowText, QColor(control.colour->red, control.colour->green, control.colour->blue));
            widget->setPalette(palette);
        }
        // Remembered for EnableSheetActions, which switches these widgets on and off together.
        if (control.needsSheet) needSheet_.push_back(widget);
        // The cast relies on CreateWidget making a QPushButton for this kind. behaviour_ is still
        // null here; the handler reads it through this at the click, when the constructor has set
        // it.
        if (control.kind == SheetControlKind::Button) {
            connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this,
                    [this, action = control.action] { behaviour_->Pressed(action); });
        }
        const GridPlace& at = control.place;
        grid->addWidget(widget, at.row, at.column, at.rowSpan, at.columnSpan);
    }
    // A second pass, because a label may come before the widget it names, which must exist to
    // become its buddy.
    for (const SheetControl& control : controls) {
        if (control.labelFor.empty()) continue;
        findChild<QLabel*>(FromUtf8(control.name))->setBuddy(findChild<QWidget*>(FromUtf8(control.labelFor)));
    }
    // Equal stretch shares spare width among the columns, while spare height goes only to the
    // table and chart rows.
    for (int column = 0; column < kSheetGridColumns; ++column) grid->setColumnStretch(column, 1);
    grid->setRowStretch(kSheetTableRow, 1);
    grid->setRowStretch(kSheetChartRow, 1);
    const std::vector<std::string_view>& order = SheetTabOrder();
    // Links each name to the one before it, from the front, so the chain follows the listed order.
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(findChild<QWidget*>(FromUtf8(order[i - 1])), findChild<QWidget*>(FromUtf8(order[i])));
    }
    // These widgets are looked up once by object name, and the setters below use the pointers
    // unchecked; the control table must keep an entry of the right kind for each name.
    refusal_ = findChild<QLabel*>(FromUtf8(name::kRefusal));
    // One line kept for the reason even while there is none, so the table does not jump.
    refusal_->setMinimumHeight(refusal_->fontMetrics().height());
    tubeFigures_ = findChild<QLabel*>(FromUtf8(name::kTubeFigures));
    tubeFigures_->setMinimumHeight(tubeFigures_->fontMetrics().height());
    notes_ = findChild<QLabel*>(FromUtf8(name::kNotes));
    table_ = findChild<QTableWidget*>(FromUtf8(name::kTable));
    chart_ = findChild<ChartView*>(FromUtf8(name::kChart));
}

// Connects the inputs, the table and the keys to behaviour_. The change signals used here also
// fire when code changes a widget, which is why SetText, SetChoice, SetTable and SelectRow block
// signals while they write.
void SheetForm::BindHandlers() {
    for (const std::string_view field : SheetNumberFields()) {
        QLineEdit* edit = Field(field);
        // EditKeyPress gets the text as it stands once the selection is gone, since the key
        // replaces it: "12.5" with "2." selected is passed as "15".
        new KeyPressFilter(edit, [edit](char32_t& key) {
            QString text = edit->text();
            if (edit->hasSelectedText()) text.remove(edit->selectionStart(), edit->selectionLength());
            key = EditKeyPress(key, text.toStdString());
        });
        connect(edit, &QLineEdit::textChanged, this, [this] { behaviour_->InputChanged(); });
    }
    for (const std::string_view choice : {name::kTubeClass, name::kNetwork}) {
        connect(ChoiceBox(choice), &QComboBox::currentIndexChanged, this, [this] { behaviour_->InputChanged(); });
    }
    // The row is -1 when the table has no current cell; cast to size_t it would become a huge
    // index, so it is skipped.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0) behaviour_->RowSelected(static_cast<std::size_t>(row));
    });
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, [this] { KeyPressed(SheetKey::Escape); });
    // Qt reports the main Return key and the keypad's Enter as different keys, so each needs its
    // shortcut.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { KeyPressed(SheetKey::Enter); });
    }
}

// Passes on the key with the object name of the focused widget, empty when nothing has the focus.
// The focus moves along the tab order only if the answer is MoveOn.
void SheetForm::KeyPressed(SheetKey key) {
    const QWidget* focused = focusWidget();
    const std::string name = focused != nullptr ? focused->objectName().toStdString() : std::string();
    if (behaviour_->KeyPressed(key, name) == KeyOutcome::MoveOn) focusNextChild();
}

// Closing runs first, while the widgets can still be read; once the close is accepted,
// WA_DeleteOnClose disposes of the window.
void SheetForm::closeEvent(QCloseEvent* event) {
    behaviour_->Closing();
    QWidget::closeEvent(event);
}

std::string SheetForm::Text(std::string_view field) const { return Field(field)->text().toStdString(); }

void SheetForm::SetText(std::string_view field, std::string_view text) {
    // Without the blocker, textChanged would call InputChanged for text the program itself has
    // set.
    const QSignalBlocker quiet(Field(field));
    Field(field)->setText(FromUtf8(text));
}

// The index counts from 0 in the order the items were added, and is -1 when none is chosen.
int SheetForm::Choice(std::string_view choice) const { return ChoiceBox(choice)->currentIndex(); }

void SheetForm::SetChoice(std::string_view choice, int item) {
    const QSignalBlocker quiet(ChoiceBox(choice));
    ChoiceBox(choice)->setCurrentIndex(item);
}

void SheetForm::SetRefusal(std::string_view text) { refusal_->setText(FromUtf8(text)); }

void SheetForm::SetTubeFigures(std::string_view text) { tubeFigures_->setText(FromUtf8(text)); }

// Updates the table in place, reusing the items already there and rewriting only texts that
// differ. Each row must have at least as many cells as there are headers, since the header count
// drives the column loop.
void SheetForm::SetTable(const SheetTable& table) {
    // Changing the row or column count can move the current cell, which would otherwise reach
    // behaviour_ as a row chosen by the user.
    const QSignalBlocker quiet(table_);
    const int columns = static_cast<int>(table.headers.size());
    const int rows = static_cast<int>(table.rows.size());
    table_->setColumnCount(columns);
    // Shrinking drops the surplus items; growing leaves the new cells without an item, which is
    // why item() is tested for null below.
    table_->setRowCount(rows);
    for (int c = 0; c < columns; ++c) {
        const QString header = FromUtf8(table.headers[static_cast<std::size_t>(c)]);
        QTableWidgetItem* item = table_->horizontalHeaderItem(c);
        if (item == nullptr) table_->setHorizontalHeaderItem(c, new QTableWidgetItem(header));
        else if (item->text() != header) item->setText(header);
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QString cell = FromUtf8(table.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
            QTableWidgetItem* item = table_->item(r, c);
            if (item == nullptr) {
                item = new QTableWidgetItem(cell);
                // Alignment is set once, when the item is made, and stays with it on later
                // updates. Columns with an index below kSheetTableHeadingColumns align left, the
                // rest right.
                item->setTextAlignment((c < kSheetTableHeadingColumns ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
                table_->setItem(r, c, item);
            } else if (item->text() != cell) {
                item->setText(cell);
            }
        }
    }
    // Must follow the cell updates, because the widths are measured from the new texts.
    table_->resizeColumnsToContents();
    QStringList notes;
    for (const std::string& note : table.notes) notes << FromUtf8(note);
    // With no notes the joined text is empty, which clears those of the previous table.
    notes_->setText(notes.join(QLatin1Char('\n')));
}

// Keeps the current column so that only the row moves, and takes column 0 when there is no current
// cell (-1). The blocker silences the table widget but not its selection model, so the highlight
// still follows.
void SheetForm::SelectRow(std::size_t row) {
    const QSignalBlocker quiet(table_);
    table_->setCurrentCell(static_cast<int>(row), table_->currentColumn() < 0 ? 0 : table_->currentColumn());
}

void SheetForm::SetChart(const sheet::chart::Chart* chart) { chart_->SetChart(chart); }

void SheetForm::EnableSheetActions(bool enabled) {
    for (QWidget* widget : needSheet_) widget->setEnabled(enabled);
}

void SheetForm::SetClipboardText(std::string_view text) { QGuiApplication::clipboard()->setText(FromUtf8(text)); }

// Returns the chosen path, or nothing if the user cancels, when the dialog gives an empty string.
std::optional<std::string> SheetForm::AskSavePath(std::string_view proposedName, SaveKind kind) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder may be unknown or not exist; the home directory then serves as the
    // starting place.
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    // The dialog borrows the button's caption without its ellipsis, so "Save…" would become
    // "Save". text() returns a copy, so the button keeps its own.
    const QString caption = Button(kind == SaveKind::Csv ? name::kSaveCsv : name::kSaveHtml)->text().remove(QChar(0x2026));
    const QString filter = kind == SaveKind::Csv ? QStringLiteral("CSV (*.csv)") : QStringLiteral("HTML (*.html *.htm)");
    const QString path = QFileDialog::getSaveFileName(this, caption, QDir(folder).filePath(FromUtf8(proposedName)), filter);
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

void SheetForm::ShowError(std::string_view text) { QMessageBox::warning(this, windowTitle(), FromUtf8(text)); }

void SheetForm::Print(const PrintPage& page) { PrintSheet(this, page); }

// x() and y() include the window frame while width() and height() do not. move() and resize() in
// SetGeometry follow the same conventions, so a saved geometry can be restored without drifting by
// the frame's size.
WindowGeometry SheetForm::Geometry() const { return {x(), y(), width(), height()}; }

// The size is applied in any case, the position only if the window's centre falls on a screen:
// left 100, top 50, width 800 and height 600 test the point (500, 350).
void SheetForm::SetGeometry(const WindowGeometry& geometry) {
    resize(geometry.width, geometry.height);
    // A place on a screen no longer there would hide the window.
    if (QGuiApplication::screenAt(QPoint(geometry.left + geometry.width / 2, geometry.top + geometry.height / 2))) {
        move(geometry.left, geometry.top);
    }
}

// Goes through closeEvent, so behaviour_ gets its Closing call here too.
void SheetForm::Close() { close(); }

// These lookups match both object name and widget type and give null if either differs, so callers
// must pass the name of a control of that kind.
QLineEdit* SheetForm::Field(std::string_view name) const { return findChild<QLineEdit*>(FromUtf8(name)); }
QComboBox* SheetForm::ChoiceBox(std::string_view name) const { return findChild<QComboBox*>(FromUtf8(name)); }
QPushButton* SheetForm::Button(std::string_view name) const { return findChild<QPushButton*>(FromUtf8(name)); }

}  // namespace tubepi
