#include "window/sheet_controls.h"

#include <optional>
#include <utility>

#include "core/tube_class.h"
#include "i18n/texts.h"

namespace tubepi {

namespace {

using i18n::Text;
namespace name = sheet_control;

constexpr int kRefusalRow = 8;
constexpr int kTubeFiguresRow = 9;
constexpr int kNotesRow = 11;
constexpr int kButtonsRow = 13;
constexpr int kInputSpan = 5;
constexpr int kButtonSpan = 4;

struct Input {
    std::string_view name;
    Text label;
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

constexpr std::pair<std::string_view, Text> kButtons[] = {
    {name::kSaveCsv, Text::SaveCsv}, {name::kSaveHtml, Text::SaveHtml}, {name::kCopy, Text::Copy},
    {name::kPrint, Text::Print},     {name::kClose, Text::Close},
};

}  // namespace

std::vector<SheetControl> SheetControls(i18n::Language language) {
    const auto t = [language](Text text) { return std::string(i18n::Translate(text, language)); };
    std::vector<SheetControl> controls;
    int index = 0;
    for (const Input& input : kInputs) {
        const int row = 2 * (index / kInputsPerRow);
        const int column = kInputSpan * (index % kInputsPerRow);
        ++index;
        std::string label = t(input.label);
        if (input.unit) label += ", " + t(*input.unit);
        SheetControl field{std::string(input.name), input.kind, {}, {}, label, {row + 1, column, 1, kInputSpan}};
        if (input.name == name::kTubeClass) {
            for (const TubeClass tubeClass : kTubeClasses) field.items.emplace_back(TubeClassName(tubeClass));
        }
        if (input.name == name::kNetwork) field.items = {t(Text::PiNetwork), t(Text::PiLNetwork)};
        controls.push_back(
            {std::string(input.name) + "Label", SheetControlKind::Label, label, {}, {}, {row, column, 1, kInputSpan}});
        controls.push_back(std::move(field));
    }
    controls.push_back({std::string(name::kRefusal), SheetControlKind::Notice, {}, {}, {},
                        {kRefusalRow, 0, 1, kSheetGridColumns}});
    controls.push_back({std::string(name::kTubeFigures), SheetControlKind::Notice, {}, {}, {},
                        {kTubeFiguresRow, 0, 1, kSheetGridColumns}});
    controls.push_back({std::string(name::kTable), SheetControlKind::Table, {}, {}, t(Text::BandsTable),
                        {kSheetTableRow, 0, 1, kSheetGridColumns}});
    controls.push_back({std::string(name::kNotes), SheetControlKind::Notice, {}, {}, {},
                        {kNotesRow, 0, 1, kSheetGridColumns}});
    controls.push_back({std::string(name::kChart), SheetControlKind::Chart, {}, {}, t(Text::ResponseChartName),
                        {kSheetChartRow, 0, 1, kSheetGridColumns}});
    int column = 0;
    for (const auto& [button, caption] : kButtons) {
        controls.push_back({std::string(button), SheetControlKind::Button, t(caption), {}, t(caption),
                            {kButtonsRow, column, 1, kButtonSpan}});
        column += kButtonSpan;
    }
    return controls;
}

std::string SheetCaption(i18n::Language language) { return std::string(i18n::Translate(Text::SheetTitle, language)); }

const std::vector<std::string_view>& SheetTabOrder() {
    static const std::vector<std::string_view> order = [] {
        std::vector<std::string_view> names;
        for (const Input& input : kInputs) names.push_back(input.name);
        names.push_back(name::kTable);
        for (const auto& button : kButtons) names.push_back(button.first);
        return names;
    }();
    return order;
}

const std::vector<std::string_view>& SheetNumberFields() {
    static const std::vector<std::string_view> fields = [] {
        std::vector<std::string_view> names;
        for (const Input& input : kInputs) {
            if (input.kind == SheetControlKind::NumberField) names.push_back(input.name);
        }
        return names;
    }();
    return fields;
}

}  // namespace tubepi
