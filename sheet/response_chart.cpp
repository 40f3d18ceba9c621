// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/response_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "i18n/texts.h"
#include "sheet/number_text.h"

namespace tubepi::sheet::chart {

namespace {

using i18n::Text;

// At most this many steps up the attenuation axis.
constexpr double kMostSteps = 8;
// Beyond this the axis stops growing and the curve runs along its edge: no real network gets near.
constexpr double kWidestAttenuationDb = 1e4;

// Spans the finite values given to Take. It starts inverted, low at +infinity and high at
// -infinity, so Empty() holds until the first finite value sets both ends at once.
struct Range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void Take(double value) {
        if (!std::isfinite(value)) return;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    bool Empty() const { return !(low <= high); }
};

// 1, 2 or 5 times a power of ten: the smallest such step that covers the span in kMostSteps.
double NiceStep(double span) {
    // The span must be above zero for the logarithm; ResponseChart passes at least 10. A span of
    // 10 gives least = 1.25 and decade = 1, so the step is 2.
    const double least = span / kMostSteps;
    const double decade = std::pow(10.0, std::floor(std::log10(least)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * decade >= least) return factor * decade;
    }
    // Reached when least lies between 5 and 10 decades: a span of 60 needs 7.5 a step and gets 10.
    return 10 * decade;
}

// The frequency axis: 1, 2, 3 and 5 times the powers of ten inside the range, or its two ends
// where fewer than two of those lie inside.
std::vector<double> FrequencyTicks(double low, double high) {
    std::vector<double> ticks;
    // low must be positive, since a decade starting at 0 would stay 0 and the loop would not end.
    // From 3.5 to 35 the decades are 1 and 10, and the ticks kept are 5, 10, 20 and 30.
    for (double decade = std::pow(10.0, std::floor(std::log10(low))); decade <= high; decade *= 10) {
        for (const double factor : {1.0, 2.0, 3.0, 5.0}) {
            const double tick = factor * decade;
            // The slack keeps a tick that rounding has put a hair outside an end of the range.
            if (tick >= low * (1 - 1e-12) && tick <= high * (1 + 1e-12)) ticks.push_back(tick);
        }
    }
    if (ticks.size() < 2) ticks = {low, high};
    return ticks;
}

}  // namespace

Chart ResponseChart(const Sheet& sheet, std::size_t band, const WriterStyle& style) {
    // at() throws std::out_of_range when the sheet has no such band.
    const BandSheet& b = sheet.bands.at(band);
    const auto t = [&](Text text) { return std::string(i18n::Translate(text, style.language)); };
    const auto shown = [&](double value) { return ShownText(value, style.separator); };

    Range frequencies;
    Range attenuations;
    // Both curves widen the same ranges, so that they are drawn to one scale.
    for (const auto* curve : {&b.curve, &b.other_curve}) {
        for (const ResponsePoint& point : *curve) {
            if (point.mhz > 0) frequencies.Take(point.mhz);
            attenuations.Take(std::clamp(point.attenuation_db, -kWidestAttenuationDb, kWidestAttenuationDb));
        }
    }
    if (frequencies.Empty()) frequencies = {b.mhz / 2, b.mhz * 5};
    // A single frequency would make logSpan zero and xOf divide by it; 7 MHz alone becomes 3.5 to
    // 14.
    if (frequencies.low == frequencies.high) frequencies = {frequencies.low / 2, frequencies.high * 2};
    if (attenuations.Empty()) attenuations = {0, 0};
    // Keeps 0 dB, the level of the band's own frequency, on the axis.
    attenuations.Take(0);
    // For -0.4 to 43 dB the span of 43.4 gives a step of 10, and the axis runs from -10 to 50. The
    // floor of 10 dB keeps a flat curve from giving a zero step.
    const double step = NiceStep(std::max(attenuations.high - attenuations.low, 10.0));
    const double bottom = std::floor(attenuations.low / step) * step;
    // With low and high both 0, bottom and the rounded top coincide; the extra step keeps yOf from
    // dividing by zero.
    const double top = std::max(std::ceil(attenuations.high / step) * step, bottom + step);

    const double logLow = std::log(frequencies.low);
    const double logSpan = std::log(frequencies.high) - logLow;
    // Equal frequency ratios take equal widths: from 3.5 to 35 MHz, 7 MHz lies at log 2 / log 10,
    // about 0.30.
    const auto xOf = [&](double mhz) { return std::clamp((std::log(mhz) - logLow) / logSpan, 0.0, 1.0); };
    const auto yOf = [&](double db) { return std::clamp((db - bottom) / (top - bottom), 0.0, 1.0); };

    Chart chart;
    chart.title = i18n::Fill(t(Text::ChartTitle), {{"mhz", RoundTripText(b.mhz, style.separator)}});
    chart.x.title = t(Text::FrequencyAxis);
    for (const double mhz : FrequencyTicks(frequencies.low, frequencies.high)) {
        chart.x.ticks.push_back({xOf(mhz), shown(mhz)});
    }
    chart.y.title = t(Text::AttenuationAxis);
    // Each tick is computed from its index, so rounding does not build up, and the half step of
    // slack keeps the one at top. From -10 to 50 by 10 makes seven ticks.
    for (int i = 0; bottom + i * step <= top + step / 2; ++i) {
        const double db = bottom + i * step;
        chart.y.ticks.push_back({yOf(db), shown(db)});
    }

    const bool piL = sheet.inputs.network == Network::PiL;
    const auto addCurve = [&](const std::vector<ResponsePoint>& curve, LineStyle lineStyle, bool isPiL) {
        Polyline line{lineStyle, {}};
        for (const ResponsePoint& point : curve) {
            if (point.mhz > 0 && std::isfinite(point.mhz) && std::isfinite(point.attenuation_db)) {
                line.points.push_back({xOf(point.mhz), yOf(point.attenuation_db)});
            }
        }
        // A curve with fewer than two usable points gets neither line nor legend entry, which
        // keeps the two lists in step. An empty other_curve ends here.
        if (line.points.size() < 2) return;
        chart.lines.push_back(std::move(line));
        chart.legend.push_back({lineStyle, t(isPiL ? Text::PiLNetwork : Text::PiNetwork)});
    };
    addCurve(b.curve, LineStyle::Solid, piL);
    addCurve(b.other_curve, LineStyle::Dashed, !piL);

    const std::pair<int, Text> harmonics[] = {{2, Text::SecondHarmonicMark}, {3, Text::ThirdHarmonicMark}};
    for (const auto& [order, text] : harmonics) {
        const double mhz = order * b.mhz;
        // xOf would clamp a harmonic outside the range to the plot's edge and mark it at a wrong
        // frequency.
        if (mhz < frequencies.low || mhz > frequencies.high) continue;
        const double db = order == 2 ? b.harmonic2_db : b.harmonic3_db;
        chart.markers.push_back({xOf(mhz), i18n::Fill(t(text), {{"db", shown(db)}})});
    }
    return chart;
}

}  // namespace tubepi::sheet::chart
