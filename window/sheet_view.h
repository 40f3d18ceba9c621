// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sheet window as its behaviour sees it: each front end implements SheetView over its own
// controls, named as in window/sheet_controls.h, and a SettingsStore over the platform's usual
// place for settings. Texts are UTF-8.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/people_layout.h"
#include "sheet/response_chart.h"

namespace tubepi {

// The bands' table: a heading with its unit per column, a band per row, cells as the text
// sheet writes them, and the notes that go below it.
struct SheetTable {
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> notes;
    friend bool operator==(const SheetTable&, const SheetTable&) = default;
};

// Pixels at 96 dpi, the frame's top left corner and the client area's size.
struct WindowGeometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(WindowGeometry, WindowGeometry) = default;
};

enum class SaveKind { Csv, Html };

// What Print puts on paper: the title, the inputs and the tube's figures, the table with its
// notes (and the same split into the HTML page's tables, each with its own notes), and the
// selected band's chart.
struct PrintPage {
    std::string title;
    std::vector<sheet::LabelledValue> inputs;
    SheetTable table;
    std::vector<sheet::BandTable> tables;
    sheet::chart::Chart chart;
};

class SheetView {
public:
    virtual ~SheetView() = default;

    // Number fields.
    virtual std::string Text(std::string_view field) const = 0;
    virtual void SetText(std::string_view field, std::string_view text) = 0;
    // Choices: the index of the chosen item.
    virtual int Choice(std::string_view choice) const = 0;
    virtual void SetChoice(std::string_view choice, int item) = 0;

    // The line above the table: why no sheet can be made, or empty when one is shown.
    virtual void SetRefusal(std::string_view text) = 0;
    // The line between it and the table: the tube's load resistance and output power, or empty.
    virtual void SetTubeFigures(std::string_view text) = 0;
    // A table without rows is an empty one.
    virtual void SetTable(const SheetTable& table) = 0;
    // Shows the row selected without reporting it back as the user's choice.
    virtual void SelectRow(std::size_t row) = 0;
    // Nullptr empties the chart.
    virtual void SetChart(const sheet::chart::Chart* chart) = 0;
    // The controls that need a sheet (SheetControl::needsSheet): greyed while there is none.
    virtual void EnableSheetActions(bool enabled) = 0;

    virtual void SetClipboardText(std::string_view text) = 0;
    // The platform's save dialog, opened on the proposed file name; nullopt when cancelled.
    virtual std::optional<std::string> AskSavePath(std::string_view proposedName, SaveKind kind) = 0;
    // Modal: only ever after a button, never while typing.
    virtual void ShowError(std::string_view text) = 0;
    // The platform's print dialog, then the page printed unless it is cancelled.
    virtual void Print(const PrintPage& page) = 0;

    virtual WindowGeometry Geometry() const = 0;
    virtual void SetGeometry(const WindowGeometry& geometry) = 0;
    virtual void Close() = 0;
};

// Texts by key, kept between runs. A store may hold anything, or fail to be read at all.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> Read(std::string_view key) const = 0;
    virtual void Write(std::string_view key, std::string_view value) = 0;
};

}  // namespace tubepi
