// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "window/sheet_view.h"

namespace tubepi {

// A sheet window that keeps what it is shown and answers the dialogs as a test tells it to.
class FakeSheetView final : public SheetView {
public:
    std::string Text(std::string_view field) const override;
    void SetText(std::string_view field, std::string_view text) override;
    int Choice(std::string_view choice) const override;
    void SetChoice(std::string_view choice, int item) override;
    // The latest text replaces the one before; an empty text means that no refusal is shown.
    void SetRefusal(std::string_view text) override { refusal = text; }
    void SetTubeFigures(std::string_view text) override { tubeFigures = text; }
    void SetTable(const SheetTable& shown) override {
        table = shown;
        // A new table drops the selection, so selectedRow has a value only if SelectRow was called
        // after the last SetTable.
        selectedRow.reset();
    }
    // Only records the row, without a range check or a call back; a test that plays the user calls
    // RowSelected itself.
    void SelectRow(std::size_t row) override { selectedRow = row; }
    void SetChart(const sheet::chart::Chart* shown) override;
    void EnableSheetActions(bool enabled) override { actionsEnabled = enabled; }
    void SetClipboardText(std::string_view text) override { clipboard = text; }
    std::optional<std::string> AskSavePath(std::string_view proposedName, SaveKind kind) override;
    // Errors are appended, not replaced, so a test can tell one box from two or none.
    void ShowError(std::string_view text) override { errors.emplace_back(text); }
    void Print(const PrintPage& page) override { printed.push_back(page); }
    WindowGeometry Geometry() const override { return geometry; }
    void SetGeometry(const WindowGeometry& placed) override { geometry = placed; }
    // Only sets a flag; a test that needs the closing step calls it separately.
    void Close() override { closed = true; }

    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, int, std::less<>> choices;
    std::string refusal;
    std::string tubeFigures;
    SheetTable table;
    std::optional<std::size_t> selectedRow;
    std::optional<sheet::chart::Chart> chart;
    bool actionsEnabled = false;
    std::string clipboard;
    std::optional<std::string> savePath;  // the dialog's answer; nullopt cancels it
    std::vector<std::string> proposedNames;
    std::vector<std::string> errors;
    std::vector<PrintPage> printed;
    // A start value that tests compare with to show that no stored geometry was applied.
    WindowGeometry geometry{10, 20, 980, 720};
    bool closed = false;
};

// Settings held in memory, as any store may hold them.
class FakeSettings final : public SettingsStore {
public:
    std::optional<std::string> Read(std::string_view key) const override;
    void Write(std::string_view key, std::string_view value) override { values[std::string(key)] = value; }

    // Tests fill this before opening a window and read it after closing one.
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace tubepi
