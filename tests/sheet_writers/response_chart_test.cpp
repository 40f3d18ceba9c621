// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/response_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "sheet/chart_layout.h"
#include "tests/sheet_writers/sheet_fixtures.h"

namespace tubepi::sheet::chart {
namespace {

// Checks the response chart in two stages: ResponseChart turns one band of a sheet into curves,
// ticks and markers in coordinates from 0 to 1, and LayOut places these and their labels in a
// pixel area. The first tests compare the unit coordinates with values computed from the
// frequencies. The later ones lay charts out in areas of many sizes and look for boxes that meet
// or leave the area. FontOf stands in for a painter's font, so no window or real font is needed,
// and Crosses tests a curve against a box.
const WriterStyle kEnglish{i18n::Language::English, '.'};
const WriterStyle kRussian{i18n::Language::Russian, ','};

// A painter's font as the layout sees it: a line of the given height, each character 0.6 of it
// wide, as sans-serif digits and letters are about.
TextMeasure FontOf(double line) {
    // The line height is captured by value, since the measure is used after FontOf has returned.
    // UTF-8 continuation bytes (10xxxxxx) are not counted, so a Cyrillic letter of two bytes is
    // one character wide: at a line height of 15, "10" measures 2 · 9 = 18.
    return {line, [line](std::string_view text) {
                return 0.6 * line * static_cast<double>(std::count_if(text.begin(), text.end(), [](char c) {
                           return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                       }));
            }};
}

// Whether the segment from a to b passes through the box, sampled along it: a curve's segments
// are a few pixels long.
bool Crosses(double x1, double y1, double x2, double y2, const Box& box) {
    // Eleven samples include both ends of the segment.
    for (int i = 0; i <= 10; ++i) {
        const double x = x1 + (x2 - x1) * i / 10;
        const double y = y1 + (y2 - y1) * i / 10;
        // The comparisons are strict, so a curve that only touches the box's edge does not cross
        // it.
        if (x > box.left && x < box.right && y > box.top && y < box.bottom) return true;
    }
    return false;
}

TEST(ResponseChartTest, FrequencyTicksLieOnALogarithmicAxis) {
    // The 14 MHz band's curves run from 7 to 70 MHz.
    const Chart chart = ResponseChart(SheetOf(WorkedExampleInputs()), 3, kEnglish);
    // The labels are collected and compared as a list after the loop, which also catches a chart
    // with no ticks at all, where the loop would check nothing.
    std::vector<std::string> labels;
    for (const Tick& tick : chart.x.ticks) {
        labels.push_back(tick.label);
        double mhz = 0;
        // from_chars reads a period whatever the locale, which is why the chart is made in the
        // English style. A label it cannot read leaves 0, whose logarithm is not finite, and the
        // next check fails.
        std::from_chars(tick.label.data(), tick.label.data() + tick.label.size(), mhz);
        // The axis covers one decade, 7 to 70 MHz, so a position is log10(f / 7): 10 MHz lies at
        // 0.155 and 50 MHz at 0.854.
        EXPECT_NEAR(tick.position, std::log(mhz / 7) / std::log(10.0), 1e-9) << tick.label;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"10", "20", "30", "50"}));
    EXPECT_EQ(chart.x.title, "Frequency, MHz");
    EXPECT_EQ(chart.y.title, "Attenuation, dB");
}

TEST(ResponseChartTest, BothNetworksInsideTheUnitBoxTheOtherDashed) {
    for (const SheetInputs& inputs : {WorkedExampleInputs(), EverythingInputs()}) {
        const Sheet sheet = SheetOf(inputs);
        // The second fixture's bands include some that will not tune, and these too must have both
        // curves.
        for (std::size_t band = 0; band < sheet.bands.size(); ++band) {
            const Chart chart = ResponseChart(sheet, band, kEnglish);
            // ASSERT, because the lines are indexed straight after.
            ASSERT_EQ(chart.lines.size(), 2u) << band;
            EXPECT_EQ(chart.lines[0].style, LineStyle::Solid);
            EXPECT_EQ(chart.lines[1].style, LineStyle::Dashed);
            EXPECT_EQ(chart.lines[0].points.size(), sheet.bands[band].curve.size());
            for (const Polyline& line : chart.lines) {
                for (const Point& p : line.points) {
                    // The layout scales these coordinates to the plot, so a point outside 0 to 1
                    // would be drawn outside the plot's frame.
                    EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) << p.x << ", " << p.y;
                }
                // Points must run from left to right; two with equal x would still pass.
                EXPECT_TRUE(std::is_sorted(line.points.begin(), line.points.end(),
                                           [](const Point& a, const Point& b) { return a.x < b.x; }));
            }
            // The sheet's own network comes first and is solid, the alternative second and dashed,
            // and the legend must keep that order.
            const bool piL = inputs.network == Network::PiL;
            EXPECT_EQ(chart.legend[0].label, piL ? "Pi-L" : "Pi");
            EXPECT_EQ(chart.legend[1].label, piL ? "Pi" : "Pi-L");
        }
    }
}

TEST(ResponseChartTest, HarmonicsMarkedWhereTheCurveHasThem) {
    const Sheet sheet = SheetOf(WorkedExampleInputs());
    const Chart chart = ResponseChart(sheet, 0, kEnglish);
    ASSERT_EQ(chart.markers.size(), 2u);
    // The axis starts at half the band's frequency and spans a decade, so the frequency itself
    // cancels out: 2f lies at log10(4) = 0.602 and 3f at log10(6) = 0.778.
    EXPECT_NEAR(chart.markers[0].x, std::log(2 / 0.5) / std::log(10.0), 1e-9);
    EXPECT_NEAR(chart.markers[1].x, std::log(3 / 0.5) / std::log(10.0), 1e-9);
    EXPECT_EQ(chart.markers[0].label, "2f: 30.42 dB");
    EXPECT_EQ(chart.markers[1].label, "3f: 42.19 dB");
    // The solid curve at 2f is where the attenuation axis puts the band's 2nd harmonic.
    const Tick& bottom = chart.y.ticks.front();
    // The end ticks are checked below to lie at 0 and 1, so their labels are the attenuations at
    // the two ends of the axis and turn a point's y back into dB.
    const Tick& top = chart.y.ticks.back();
    double low = 0, high = 0;
    std::from_chars(bottom.label.data(), bottom.label.data() + bottom.label.size(), low);
    std::from_chars(top.label.data(), top.label.data() + top.label.size(), high);
    EXPECT_EQ(bottom.position, 0);
    EXPECT_EQ(top.position, 1);
    const auto& points = chart.lines[0].points;
    // The curve is a row of samples that need not include 2f exactly, so the one nearest to the
    // marker is taken.
    const auto at2f = std::min_element(points.begin(), points.end(), [&](const Point& a, const Point& b) {
        return std::abs(a.x - chart.markers[0].x) < std::abs(b.x - chart.markers[0].x);
    });
    // The 1.5 dB allows for the distance between that sample and 2f.
    EXPECT_NEAR(low + at2f->y * (high - low), sheet.bands[0].harmonic2_db, 1.5);
}

// Charts of every band of both fixtures in both languages, laid out from a small window's chart
// to a large one, at 1x and 2x: no two labels meet, the legend covers no curve, no marker and
// no label, and each text stays in the chart's area.
TEST(ChartLayoutTest, NothingOverlapsAtAnySize) {
    // Built once, since a chart does not depend on the size it is drawn at; only the layout is
    // repeated for each area.
    std::vector<Chart> charts;
    for (const SheetInputs& inputs : {WorkedExampleInputs(), EverythingInputs()}) {
        const Sheet sheet = SheetOf(inputs);
        for (std::size_t band = 0; band < sheet.bands.size(); ++band) {
            for (const WriterStyle& style : {kEnglish, kRussian}) charts.push_back(ResponseChart(sheet, band, style));
        }
    }
    for (const double scale : {1.0, 2.0}) {
        // The steps give 14 widths from 300 to 1470 and 13 heights from 90 to 690, so 182 areas at
        // each scale.
        for (int width = 300; width <= 1500; width += 90) {
            for (int height = 90; height <= 700; height += 50) {
                // The area starts away from the origin, so a layout that forgot to add its left or
                // top would put labels outside it.
                const Box area{10, 20, 10 + width * scale, 20 + height * scale};
                for (const Chart& chart : charts) {
                    // The font grows with the scale, as the area does.
                    const Layout layout = LayOut(chart, area, FontOf(15 * scale));
                    SCOPED_TRACE(chart.title + " in " + std::to_string(width) + " x " + std::to_string(height) + " at "
                                 + std::to_string(scale) + "x");
                    // An empty plot means the area is too small for a chart, and there is nothing
                    // to check.
                    if (layout.plot.Empty()) continue;
                    std::vector<Box> texts;
                    for (const auto* labels : {&layout.xLabels, &layout.yLabels, &layout.markerLabels}) {
                        for (const PlacedLabel& label : *labels) texts.push_back(label.box);
                    }
                    for (std::size_t i = 0; i < texts.size(); ++i) {
                        EXPECT_TRUE(texts[i].left >= area.left && texts[i].right <= area.right
                                    && texts[i].top >= area.top && texts[i].bottom <= area.bottom);
                        // With j below i each pair is compared once and no label with itself.
                        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(texts[i].Overlaps(texts[j])) << i << ", " << j;
                    }
                    // Tick labels may be thinned out, but the legend must keep every entry.
                    ASSERT_EQ(layout.legend.size(), chart.legend.size());
                    for (const PlacedLegendEntry& entry : layout.legend) {
                        // An entry covers the line sample as well as its text, so the box runs
                        // from the sample's left to the label's right.
                        const Box covered{entry.sampleLeft, entry.label.top, entry.label.right, entry.label.bottom};
                        EXPECT_TRUE(covered.left >= area.left && covered.right <= area.right && covered.bottom <= area.bottom);
                        for (const Box& text : texts) EXPECT_FALSE(covered.Overlaps(text));
                        // The axis title is not among the collected texts and is checked
                        // separately.
                        EXPECT_FALSE(covered.Overlaps(layout.xTitle));
                        for (const Polyline& line : chart.lines) {
                            for (std::size_t i = 1; i < line.points.size(); ++i) {
                                const Point& a = line.points[i - 1];
                                const Point& b = line.points[i];
                                // Curve points are in unit coordinates and the legend in pixels,
                                // so both ends are converted first. ASSERT stops at the first hit
                                // instead of reporting each segment.
                                ASSERT_FALSE(Crosses(PlotX(layout.plot, a.x), PlotY(layout.plot, a.y), PlotX(layout.plot, b.x),
                                                     PlotY(layout.plot, b.y), covered))
                                    << "the legend covers a curve";
                            }
                        }
                        for (const Marker& marker : chart.markers) {
                            const double x = PlotX(layout.plot, marker.x);
                            // A marker is a vertical line over the plot's whole height, so a
                            // legend entry clears it by lying to one side, or wholly above or
                            // below the plot.
                            EXPECT_FALSE(x > covered.left && x < covered.right && covered.bottom > layout.plot.top
                                         && covered.top < layout.plot.bottom);
                        }
                    }
                }
            }
        }
    }
}

// Where there is room every label is shown, the legend in the plot's top left corner as on the
// page; in a low chart the attenuation labels are thinned, the bottom one kept.
TEST(ChartLayoutTest, ThinsOnlyWhatDoesNotFit) {
    const Chart chart = ResponseChart(SheetOf(WorkedExampleInputs()), 3, kEnglish);
    const Layout roomy = LayOut(chart, {0, 0, 960, 400}, FontOf(15));
    EXPECT_EQ(roomy.xLabels.size(), chart.x.ticks.size());
    EXPECT_EQ(roomy.yLabels.size(), chart.y.ticks.size());
    EXPECT_EQ(roomy.markerLabels.size(), chart.markers.size());
    ASSERT_EQ(roomy.legend.size(), 2u);
    // Within one line height of the corner counts as being in it.
    EXPECT_LT(roomy.legend[0].sampleLeft, roomy.plot.left + 15);
    EXPECT_LT(roomy.legend[0].label.top, roomy.plot.top + 15);

    const Layout low = LayOut(chart, {0, 0, 960, 160}, FontOf(15));
    ASSERT_FALSE(low.plot.Empty());
    EXPECT_LT(low.yLabels.size(), chart.y.ticks.size());
    // With fewer than two labels the axis would show no scale.
    EXPECT_GE(low.yLabels.size(), 2u);
    // A placed label keeps the index of its tick, and 0 is the tick at the bottom of the axis.
    EXPECT_EQ(low.yLabels.front().index, 0u);
}

}  // namespace
}  // namespace tubepi::sheet::chart
