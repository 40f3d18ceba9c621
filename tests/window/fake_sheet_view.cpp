// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_sheet_view.h"

#include <gtest/gtest.h>

#include "window/sheet_controls.h"

namespace tubepi {

namespace {

// Stands in for the sheet window and its settings store with plain maps and members. Field and
// choice names are checked against the real control table, so a misspelt name, or a choice used as
// a number field, fails the test while the call still goes through.
bool IsControl(std::string_view name, SheetControlKind kind) {
    for (const SheetControl& control : SheetControls(i18n::Language::Russian)) {
        if (control.name == name) return control.kind == kind;
    }
    return false;
}

}  // namespace

std::string FakeSheetView::Text(std::string_view field) const {
    EXPECT_TRUE(IsControl(field, SheetControlKind::NumberField)) << field;
    const auto found = texts.find(field);
    return found == texts.end() ? std::string() : found->second;
}

void FakeSheetView::SetText(std::string_view field, std::string_view text) {
    EXPECT_TRUE(IsControl(field, SheetControlKind::NumberField)) << field;
    texts[std::string(field)] = text;
}

int FakeSheetView::Choice(std::string_view choice) const {
    EXPECT_TRUE(IsControl(choice, SheetControlKind::Choice)) << choice;
    const auto found = choices.find(choice);
    // A choice never set reads as item 0.
    return found == choices.end() ? 0 : found->second;
}

void FakeSheetView::SetChoice(std::string_view choice, int item) {
    EXPECT_TRUE(IsControl(choice, SheetControlKind::Choice)) << choice;
    choices[std::string(choice)] = item;
}

void FakeSheetView::SetChart(const sheet::chart::Chart* shown) {
    // The chart is copied, so a test can inspect it after the call; null means no chart.
    if (shown) chart = *shown;
    else chart.reset();
}

std::optional<std::string> FakeSheetView::AskSavePath(std::string_view proposedName, SaveKind) {
    // Logged before the answer is given, so a cancelled dialog still leaves a trace.
    proposedNames.emplace_back(proposedName);
    return savePath;
}

std::optional<std::string> FakeSettings::Read(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

}  // namespace tubepi
