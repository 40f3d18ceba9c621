// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_controls.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "core/tube_class.h"
#include "i18n/texts.h"

namespace tubepi {

namespace {

using i18n::Text;
namespace name = sheet_control;

// The thirteen inputs, four a row with two grid rows each, fill rows 0 to 7, so the notices start
// at 8. The table and chart take rows 10 and 12 from the header, which is why these numbers skip
// them. A seventeenth input would land on row 8, on top of the refusal line.
constexpr int kRefusalRow = 8;
constexpr int kTubeFiguresRow = 9;
constexpr int kNotesRow = 11;
constexpr int kButtonsRow = 13;
constexpr int kInputSpan = 5;
constexpr int kButtonSpan = 4;

// One entry yields two controls: a label and the field or choice under it. The order of the
// entries decides both the place in the grid and the tab order.
struct Input {
    std::string_view name;
    Text label;
    // Without a unit the label is the bare text, with no trailing comma.
    std::optional<Text> unit;
    SheetControlKind kind;
};

// Four inputs a row, each a label over its field.
constexpr Input kInputs[] = {
    {name::kUa, Text::AnodeVoltage, Text::Volt, SheetControlKind::NumberField},
    {name::kIa, Text::AnodeCurrent, Text::Ampere, SheetControlKind::NumberField},
    {name::kTubeClass, Text::TubeClass, std::nullopt, SheetControlKind::Choice},
    {name::kQ, Text::LoadedQ, std::nullopt, SheetControlKind::NumberField},
    {name::kLoad, Text::Load, Text::Ohm, SheetControlKind::NumberField},
    {name::kCout, Text::OutputCapacitance, Text::Picofarad, SheetControlKind::NumberField},
    {name::kNetwork, Text::NetworkKind, std::nullopt, SheetControlKind::Choice},
    {name::kRm, Text::IntermediateResistance, Text::Ohm, SheetControlKind::NumberField},
    {name::kMargin, Text::Margin, std::nullopt, SheetControlKind::NumberField},
    {name::kCoilDiameter, Text::CoilDiameter, Text::Centimetre, SheetControlKind::NumberField},
    {name::kCoilPitch, Text::CoilPitch, Text::Millimetre, SheetControlKind::NumberField},
    {name::kWireDiameter, Text::WireDiameter, Text::Millimetre, SheetControlKind::NumberField},
    {name::kExtraMhz, Text::ExtraFrequency, Text::Megahertz, SheetControlKind::NumberField},
};
constexpr int kInputsPerRow = 4;

struct Button {
    std::string_view name;
    Text caption;
    SheetAction action;
    bool needsSheet;
};

// Position here sets the button's column and its turn in the tab order. Close alone works without
// a sheet, so the window can be left while a design is refused.
constexpr Button kButtons[] = {
    {name::kSaveCsv, Text::SaveCsv, SheetAction::SaveCsv, true},
    {name::kSaveHtml, Text::SaveHtml, SheetAction::SaveHtml, true},
    {name::kCopy, Text::Copy, SheetAction::Copy, true},
    {name::kPrint, Text::Print, SheetAction::Print, true},
    {name::kClose, Text::Close, SheetAction::Close, false},
};

// Why no sheet can be made.
constexpr Rgb kRefusalColour{0xcc, 0x00, 0x00};

}  // namespace

std::vector<SheetControl> SheetControls(i18n::Language language) {
    const auto t = [language](Text text) { return std::string(i18n::Translate(text, language)); };
    std::vector<SheetControl> controls;
    // The reference points into the vector, and the next call may reallocate it. Finish with one
    // control before adding another.
    const auto add = [&controls](std::string_view name, SheetControlKind kind, GridPlace place) -> SheetControl& {
        SheetControl& control = controls.emplace_back();
        control.name = name;
        control.kind = kind;
        control.place = place;
        return control;
    };
    int index = 0;
    for (const Input& input : kInputs) {
        // Integer division picks the pair of rows and the remainder the column: index 6, the
        // network choice, gives row 2 * (6 / 4) = 2 and column 5 * (6 % 4) = 10, with its field in
        // row 3.
        const int row = 2 * (index / kInputsPerRow);
        const int column = kInputSpan * (index % kInputsPerRow);
        ++index;
        std::string label = t(input.label);
        if (input.unit) label += ", " + t(*input.unit);
        SheetControl& caption = add(std::string(input.name) + "Label", SheetControlKind::Label, {row, column, 1, kInputSpan});
        caption.text = label;
        caption.labelFor = input.name;
        // From here on the caption reference may dangle, so the label's fields are set above.
        SheetControl& field = add(input.name, input.kind, {row + 1, column, 1, kInputSpan});
        field.accessibleName = label;
        // ReadSheetInputs takes index 1 as B, 2 as C and anything else as AB, so the items' order
        // must agree with it.
        if (input.name == name::kTubeClass) {
            for (const TubeClass tubeClass : kTubeClasses) field.items.emplace_back(TubeClassName(tubeClass));
        }
        // Index 1 is read and saved as Pi-L, so swapping these items would swap the networks.
        if (input.name == name::kNetwork) field.items = {t(Text::PiNetwork), t(Text::PiLNetwork)};
    }
    add(name::kRefusal, SheetControlKind::Notice, {kRefusalRow, 0, 1, kSheetGridColumns}).colour = kRefusalColour;
    add(name::kTubeFigures, SheetControlKind::Notice, {kTubeFiguresRow, 0, 1, kSheetGridColumns});
    SheetControl& table = add(name::kTable, SheetControlKind::Table, {kSheetTableRow, 0, 1, kSheetGridColumns});
    table.accessibleName = t(Text::BandsTable);
    // The table is greyed along with the four buttons that act on a sheet.
    table.needsSheet = true;
    add(name::kNotes, SheetControlKind::Notice, {kNotesRow, 0, 1, kSheetGridColumns});
    add(name::kChart, SheetControlKind::Chart, {kSheetChartRow, 0, 1, kSheetGridColumns}).accessibleName =
        t(Text::ResponseChartName);
    int column = 0;
    for (const Button& button : kButtons) {
        SheetControl& control = add(button.name, SheetControlKind::Button, {kButtonsRow, column, 1, kButtonSpan});
        control.text = control.accessibleName = t(button.caption);
        control.action = button.action;
        control.needsSheet = button.needsSheet;
        column += kButtonSpan;
    }
    return controls;
}

std::string SheetCaption(i18n::Language language) { return std::string(i18n::Translate(Text::SheetTitle, language)); }

// Built once, on the first call, and independent of language. The views stay valid because they
// refer to constants that last as long as the program. Labels, notices and the chart are left out,
// as they take no focus.
const std::vector<std::string_view>& SheetTabOrder() {
    static const std::vector<std::string_view> order = [] {
        std::vector<std::string_view> names;
        for (const Input& input : kInputs) names.push_back(input.name);
        names.push_back(name::kTable);
        for (const Button& button : kButtons) names.push_back(button.name);
        return names;
    }();
    return order;
}

const std::vector<std::string_view>& SheetNumberFields() {
    static const std::vector<std::string_view> fields = [] {
        std::vector<std::string_view> names;
        for (const Input& input : kInputs) {
            // Drops the two choices, the tube class and the network, leaving eleven fields.
            if (input.kind == SheetControlKind::NumberField) names.push_back(input.name);
        }
        return names;
    }();
    return fields;
}

// The match is exact, so a label such as "SheetUaLabel" is not an input.
bool IsSheetInput(std::string_view control) {
    return std::any_of(std::begin(kInputs), std::end(kInputs),
                       [control](const Input& input) { return input.name == control; });
}

SheetAction SheetActionOf(std::string_view button) {
    for (const Button& known : kButtons) {
        if (known.name == button) return known.action;
    }
    return SheetAction::None;
}

}  // namespace tubepi
