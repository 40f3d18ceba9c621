// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sheet window as the page holds it: the fields and choices the page sent, what the
// behaviour last showed (refusal, table, row, chart, whether the actions work), and what one
// action asked of the page (a clipboard text, a file to download, a page to print, an error
// box, closing). Settings are kept by the page; the store hands them over both ways.

#include <map>
#include <optional>
#include <string>

#include "i18n/language.h"
#include "sheet/writer_style.h"
#include "window/sheet_view.h"

namespace tubepi::web {

using TextMap = std::map<std::string, std::string, std::less<>>;

class PageSettings : public SettingsStore {
public:
    std::optional<std::string> Read(std::string_view key) const override;
    void Write(std::string_view key, std::string_view value) override;
    TextMap values;
};

struct PageDownload {
    std::string name;
    SaveKind kind = SaveKind::Csv;
    std::string bytes;
};

class PageSheet : public SheetView {
public:
    std::string Text(std::string_view field) const override;
    void SetText(std::string_view field, std::string_view text) override;
    int Choice(std::string_view choice) const override;
    void SetChoice(std::string_view choice, int item) override;
    void SetRefusal(std::string_view text) override { refusal = text; }
    void SetTubeFigures(std::string_view text) override { tubeFigures = text; }
    void SetTable(const SheetTable& shown) override { table = shown; }
    void SelectRow(std::size_t row) override { selectedRow = row; }
    void SetChart(const sheet::chart::Chart* chart) override;
    void EnableSheetActions(bool enabled) override { actionsEnabled = enabled; }
    void SetClipboardText(std::string_view text) override { clipboard = std::string(text); }
    std::optional<std::string> AskSavePath(std::string_view proposedName, SaveKind kind) override;
    void ShowError(std::string_view text) override { error = std::string(text); }
    void Print(const PrintPage& page) override { print = page; }
    WindowGeometry Geometry() const override { return geometry_; }
    void SetGeometry(const WindowGeometry& geometry) override { geometry_ = geometry; }
    void Close() override { closed = true; }

    // One action's requests are read once, then forgotten.
    void ForgetRequests();
    // The file that Save wrote, once, in `language` and with the separator in force.
    std::optional<PageDownload> TakeDownload(i18n::Language language);

    TextMap texts;
    std::map<std::string, int, std::less<>> choices;
    std::string refusal;
    std::string tubeFigures;
    SheetTable table;
    std::size_t selectedRow = 0;
    std::string chartSvg;
    bool actionsEnabled = false;

    std::optional<std::string> clipboard;
    std::optional<std::string> error;
    std::optional<PrintPage> print;
    bool closed = false;

private:
    WindowGeometry geometry_{0, 0, 980, 720};
    std::optional<PageDownload> saved_;
};

}  // namespace tubepi::web
