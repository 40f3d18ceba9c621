// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_inputs.h"

#include <cmath>
#include <optional>

#include "core/numeric_fields.h"
#include "i18n/texts.h"
#include "sheet/number_text.h"
#include "window/box_texts.h"
#include "window/sheet_controls.h"

namespace tubepi {

namespace {

using i18n::Text;
namespace name = sheet_control;

// Of a text that is not a number, the refusal quotes as much as leaves the reason in sight on
// one line of the narrowest window.
constexpr std::size_t kLongestQuote = 24;

class FieldReader {
public:
    FieldReader(const SheetView& view, i18n::Language language) : view_(view), language_(language) {}

    // The field's number; nullopt, with the refusal kept, for an empty field or one that is not
    // a number.
    std::optional<double> Number(std::string_view field) {
        const std::string text = view_.Text(field);
        if (text.empty()) return Refuse(i18n::Fill(Translate(Text::FieldEmpty), {{"field", LabelOf(field)}}));
        try {
            // The fields take extended values; beyond the doubles there is no sheet to make.
            if (const double value = static_cast<double>(ParseNumber(text)); std::isfinite(value)) return value;
        } catch (const ConversionError&) {
        }
        return Refuse(i18n::Fill(Translate(Text::FieldNotANumber),
                                 {{"field", LabelOf(field)}, {"text", ShortenedText(text, kLongestQuote)}}));
    }

    // As Number, but an empty field is simply absent.
    std::optional<double> Optional(std::string_view field) {
        return view_.Text(field).empty() ? std::nullopt : Number(field);
    }

    bool Empty(std::string_view field) const { return view_.Text(field).empty(); }

    std::nullopt_t Refuse(std::string text) {
        if (refusal_.empty()) refusal_ = std::move(text);
        return std::nullopt;
    }

    std::string_view Translate(Text text) const { return i18n::Translate(text, language_); }
    const std::string& Refusal() const { return refusal_; }

private:
    std::string LabelOf(std::string_view field) const {
        for (const SheetControl& control : SheetControls(language_)) {
            if (control.name == field) return control.accessibleName;
        }
        return std::string(field);
    }

    const SheetView& view_;
    i18n::Language language_;
    std::string refusal_;
};

}  // namespace

MainWindowInputs MainInputsOf(const FormView& form) {
    sheet::TubeClass tubeClass = sheet::TubeClass::C;
    if (form.IsChecked("RadioButton1")) tubeClass = sheet::TubeClass::AB;
    else if (form.IsChecked("RadioButton2")) tubeClass = sheet::TubeClass::B;
    return {form.Text("Edit1"), form.Text("Edit2"), form.Text("Edit36"), tubeClass};
}

ReadInputs ReadSheetInputs(const SheetView& view, i18n::Language language) {
    FieldReader read(view, language);
    sheet::SheetInputs in;
    const int tubeClass = view.Choice(name::kTubeClass);
    in.tube_class = tubeClass == 1 ? sheet::TubeClass::B : tubeClass == 2 ? sheet::TubeClass::C : sheet::TubeClass::AB;
    in.network = view.Choice(name::kNetwork) == 1 ? sheet::Network::PiL : sheet::Network::Pi;
    // Read in tab order, so that the line names the first field the user would come to.
    const std::pair<std::string_view, double*> required[] = {
        {name::kUa, &in.ua_v},       {name::kIa, &in.ia_a},         {name::kQ, &in.q},
        {name::kLoad, &in.load_ohms}, {name::kCout, &in.cout_pf},   {name::kRm, &in.rm_ohms},
        {name::kMargin, &in.margin},
    };
    for (const auto& [field, value] : required) {
        if (field == name::kRm && in.network == sheet::Network::Pi) continue;
        if (const std::optional<double> number = read.Number(field)) *value = *number;
    }
    const std::optional<double> diameter = read.Optional(name::kCoilDiameter);
    const std::optional<double> pitch = read.Optional(name::kCoilPitch);
    const std::optional<double> wire = read.Optional(name::kWireDiameter);
    if (read.Empty(name::kCoilDiameter) != read.Empty(name::kCoilPitch)) {
        read.Refuse(std::string(read.Translate(Text::CoilFieldsTogether)));
    } else if (read.Empty(name::kCoilDiameter) && !read.Empty(name::kWireDiameter)) {
        read.Refuse(std::string(read.Translate(Text::WireFieldNeedsFormer)));
    } else if (diameter && pitch) {
        in.coil = sheet::CoilFormer{*diameter, *pitch, wire};
    }
    if (const std::optional<double> extra = read.Optional(name::kExtraMhz)) in.extra_mhz.push_back(*extra);
    if (!read.Refusal().empty()) return read.Refusal();
    return in;
}

std::string ProposedFileName(const sheet::SheetInputs& inputs, SaveKind kind) {
    return "tubepi-" + sheet::RoundTripText(inputs.ua_v) + "V-" + sheet::RoundTripText(inputs.ia_a) + "A-"
           + std::string(TubeClassName(inputs.tube_class))
           + (kind == SaveKind::Csv ? ".csv" : ".html");
}

}  // namespace tubepi
