// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include <QWidget>

#include "window/sheet_behaviour.h"
#include "window/sheet_view.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tubepi {

class ChartView;
class QtSettingsStore;

// The builder's sheet window, built from window/sheet_controls.h. Each event goes to the
// sheet window's behaviour, which sees the widgets as a SheetView; the window decides nothing.
// It deletes itself once closed.
class SheetForm : public QWidget, private SheetView {
    Q_OBJECT

public:
    explicit SheetForm(const MainWindowInputs& main, QWidget* parent = nullptr);
    ~SheetForm() override;

    // Asked to open while open: brings in the main window's inputs as they are now.
    void Reopen(const MainWindowInputs& main);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::string Text(std::string_view field) const override;
    void SetText(std::string_view field, std::string_view text) override;
    int Choice(std::string_view choice) const override;
    void SetChoice(std::string_view choice, int item) override;
    void SetRefusal(std::string_view text) override;
    void SetTubeFigures(std::string_view text) override;
    void SetTable(const SheetTable& table) override;
    void SelectRow(std::size_t row) override;
    void SetChart(const sheet::chart::Chart* chart) override;
    void EnableSheetActions(bool enabled) override;
    void SetClipboardText(std::string_view text) override;
    std::optional<std::string> AskSavePath(std::string_view proposedName, SaveKind kind) override;
    void ShowError(std::string_view text) override;
    void Print(const PrintPage& page) override;
    WindowGeometry Geometry() const override;
    void SetGeometry(const WindowGeometry& geometry) override;
    void Close() override;

    void BuildControls();
    void BindHandlers();
    void KeyPressed(SheetKey key);
    QLineEdit* Field(std::string_view name) const;
    QComboBox* ChoiceBox(std::string_view name) const;
    QPushButton* Button(std::string_view name) const;

    std::vector<QWidget*> needSheet_;
    QLabel* refusal_ = nullptr;
    QLabel* tubeFigures_ = nullptr;
    QLabel* notes_ = nullptr;
    QTableWidget* table_ = nullptr;
    ChartView* chart_ = nullptr;
    std::unique_ptr<QtSettingsStore> settings_;
    std::unique_ptr<SheetWindow> behaviour_;
};

}  // namespace tubepi
