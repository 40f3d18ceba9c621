// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/page_sheet.h"

#include <variant>

#include "core/numeric_fields.h"
#include "sheet/writers/sheet_writers.h"
#include "sheet/writers/svg_chart.h"
#include "window/sheet_inputs.h"

namespace tubepi::web {

std::optional<std::string> PageSettings::Read(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

void PageSettings::Write(std::string_view key, std::string_view value) { values[std::string(key)] = value; }

std::string PageSheet::Text(std::string_view field) const {
    const auto found = texts.find(field);
    return found == texts.end() ? std::string() : found->second;
}

void PageSheet::SetText(std::string_view field, std::string_view text) { texts[std::string(field)] = text; }

int PageSheet::Choice(std::string_view choice) const {
    const auto found = choices.find(choice);
    return found == choices.end() ? 0 : found->second;
}

void PageSheet::SetChoice(std::string_view choice, int item) { choices[std::string(choice)] = item; }

void PageSheet::SetChart(const sheet::chart::Chart* chart) {
    chartSvg = chart != nullptr ? sheet::chart::SvgOf(*chart) : std::string();
}

// The behaviour writes the file into the page's own file system, where it is left: the page
// offers the same bytes as a download under the proposed name (see TakeDownload).
std::optional<std::string> PageSheet::AskSavePath(std::string_view proposedName, SaveKind kind) {
    saved_ = PageDownload{std::string(proposedName), kind, {}};
    return "/tmp/" + saved_->name;
}

void PageSheet::ForgetRequests() {
    clipboard.reset();
    error.reset();
    print.reset();
    closed = false;
    saved_.reset();
}

// The bytes come from the same writer the behaviour saved with, over the same inputs and band:
// emscripten 3.1.6's in-memory file system loses a file renamed over, as the safe
// replacement of a file does, so the saved file cannot be read back.
std::optional<PageDownload> PageSheet::TakeDownload(i18n::Language language) {
    if (!saved_) return std::nullopt;
    PageDownload download = *saved_;
    saved_.reset();
    const sheet::WriterStyle style{language, DecimalSeparator()};
    const ReadInputs inputs = ReadSheetInputs(*this, language);
    const auto* read = std::get_if<sheet::SheetInputs>(&inputs);
    if (read == nullptr) return std::nullopt;
    const sheet::SheetResult result = sheet::ComputeSheet(*read);
    const auto* made = std::get_if<sheet::Sheet>(&result);
    if (made == nullptr) return std::nullopt;
    download.bytes = sheet::WriteSheet(*made, download.kind == SaveKind::Csv ? sheet::Format::Csv : sheet::Format::Html,
                                       style, selectedRow);
    return download;
}

}  // namespace tubepi::web
