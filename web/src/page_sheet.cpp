// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/page_sheet.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "sheet/writers/svg_chart.h"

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

// The behaviour writes the file where the page's own file system keeps it; the page then
// offers it as a download under the proposed name.
std::optional<std::string> PageSheet::AskSavePath(std::string_view proposedName, SaveKind) {
    savedName_ = proposedName;
    savedPath_ = "/tmp/" + savedName_;
    return savedPath_;
}

void PageSheet::ForgetRequests() {
    clipboard.reset();
    error.reset();
    print.reset();
    closed = false;
    savedPath_.reset();
}

std::optional<PageDownload> PageSheet::TakeDownload() {
    if (!savedPath_) return std::nullopt;
    std::ifstream file(*savedPath_, std::ios::binary);
    if (!file) return std::nullopt;
    PageDownload download{savedName_, std::string(std::istreambuf_iterator<char>(file), {})};
    file.close();
    std::remove(savedPath_->c_str());
    savedPath_.reset();
    return download;
}

}  // namespace tubepi::web
