// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's model and every writer on any inputs: a design holds finite figures only, and no
// writer, the chart included, writes an infinity or a NaN or draws outside its unit box; a
// refusal words its figures without them. Input: the inputs' figures, each a double.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <variant>

#include "fuzz/sheet_properties.h"
#include "sheet/sheet_model.h"
#include "sheet/writers/refusal_text.h"
#include "sheet/response_chart.h"
#include "sheet/writers/sheet_writers.h"

namespace tubepi::fuzz {
namespace {

// Mostly figures a builder might type; now and then any double at all.
double Figure(FuzzedDataProvider& provider, double low, double high) {
    return provider.ConsumeBool() ? provider.ConsumeFloatingPointInRange(low, high)
                                  : provider.ConsumeFloatingPoint<double>();
}

sheet::SheetInputs InputsFrom(FuzzedDataProvider& provider) {
    sheet::SheetInputs in;
    in.ua_v = Figure(provider, 0, 10000);
    in.ia_a = Figure(provider, 0, 5);
    in.tube_class = provider.PickValueInArray({sheet::TubeClass::AB, sheet::TubeClass::B, sheet::TubeClass::C});
    in.q = Figure(provider, 5, 30);
    in.load_ohms = Figure(provider, 1, 600);
    in.cout_pf = Figure(provider, 0, 100);
    in.network = provider.ConsumeBool() ? sheet::Network::Pi : sheet::Network::PiL;
    in.rm_ohms = Figure(provider, 1, 3000);
    in.margin = Figure(provider, 1, 5);
    if (provider.ConsumeBool()) {
        in.coil = sheet::CoilFormer{Figure(provider, 0.5, 20), Figure(provider, 0.2, 10)};
        if (provider.ConsumeBool()) in.coil->wire_mm = Figure(provider, 0.1, 5);
    }
    while (provider.remaining_bytes() > 0 && in.extra_mhz.size() < 4) in.extra_mhz.push_back(Figure(provider, 0.1, 500));
    return in;
}

void CheckSheet(const sheet::Sheet& sheet, const sheet::WriterStyle& style) {
    Require(std::isfinite(sheet.load_resistance_ohms) && std::isfinite(sheet.output_power_w), "finite tube figures");
    const std::string json = sheet::WriteJson(sheet);
    RequireJson(json);
    RequireNoInfinityOrNaN(json, "JSON");
    RequireNoInfinityOrNaN(sheet::WriteCsv(sheet), "CSV");
    RequireNoInfinityOrNaN(sheet::WriteText(sheet, style), "text");
    RequireNoInfinityOrNaN(sheet::WriteHtml(sheet, style, sheet.bands.size() - 1), "HTML");
    for (std::size_t band = 0; band < sheet.bands.size(); ++band) {
        const sheet::chart::Chart chart = sheet::chart::ResponseChart(sheet, band, style);
        for (const auto& line : chart.lines) {
            for (const auto& p : line.points) {
                Require(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1, "the chart's curves stay in the unit box");
            }
        }
    }
}

}  // namespace
}  // namespace tubepi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tubepi;
    using namespace tubepi::fuzz;
    FuzzedDataProvider provider(data, size);
    const sheet::WriterStyle style{provider.ConsumeBool() ? i18n::Language::Russian : i18n::Language::English,
                                   SeparatorFrom(provider.ConsumeIntegral<std::uint8_t>())};
    const sheet::SheetResult result = sheet::ComputeSheet(InputsFrom(provider));
    if (const auto* refusal = std::get_if<sheet::Refusal>(&result)) {
        const std::string text = sheet::RefusalText(*refusal, style);
        Require(text.find('\n') == std::string::npos, "a refusal is one line", text);
        RequireNoInfinityOrNaN(text, "refusal");
        return 0;
    }
    CheckSheet(std::get<sheet::Sheet>(result), style);
    return 0;
}
