#include "sheet/writers/response_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "tests/sheet_writers/sheet_fixtures.h"

namespace tubepi::sheet::chart {
namespace {

const WriterStyle kEnglish{i18n::Language::English, '.'};

TEST(ResponseChartTest, FrequencyTicksLieOnALogarithmicAxis) {
    // The 14 MHz band's curves run from 7 to 70 MHz.
    const Chart chart = ResponseChart(SheetOf(WorkedExampleInputs()), 3, kEnglish);
    std::vector<std::string> labels;
    for (const Tick& tick : chart.x.ticks) {
        labels.push_back(tick.label);
        double mhz = 0;
        std::from_chars(tick.label.data(), tick.label.data() + tick.label.size(), mhz);
        EXPECT_NEAR(tick.position, std::log(mhz / 7) / std::log(10.0), 1e-9) << tick.label;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"10", "20", "30", "50"}));
    EXPECT_EQ(chart.x.title, "Frequency, MHz");
    EXPECT_EQ(chart.y.title, "Attenuation, dB");
}

TEST(ResponseChartTest, BothNetworksInsideTheUnitBoxTheOtherDashed) {
    for (const SheetInputs& inputs : {WorkedExampleInputs(), EverythingInputs()}) {
        const Sheet sheet = SheetOf(inputs);
        for (std::size_t band = 0; band < sheet.bands.size(); ++band) {
            const Chart chart = ResponseChart(sheet, band, kEnglish);
            ASSERT_EQ(chart.lines.size(), 2u) << band;
            EXPECT_EQ(chart.lines[0].style, LineStyle::Solid);
            EXPECT_EQ(chart.lines[1].style, LineStyle::Dashed);
            EXPECT_EQ(chart.lines[0].points.size(), sheet.bands[band].curve.size());
            for (const Polyline& line : chart.lines) {
                for (const Point& p : line.points) {
                    EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) << p.x << ", " << p.y;
                }
                EXPECT_TRUE(std::is_sorted(line.points.begin(), line.points.end(),
                                           [](const Point& a, const Point& b) { return a.x < b.x; }));
            }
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
    EXPECT_NEAR(chart.markers[0].x, std::log(2 / 0.5) / std::log(10.0), 1e-9);
    EXPECT_NEAR(chart.markers[1].x, std::log(3 / 0.5) / std::log(10.0), 1e-9);
    EXPECT_EQ(chart.markers[0].label, "2f: 30.42 dB");
    EXPECT_EQ(chart.markers[1].label, "3f: 42.19 dB");
    // The solid curve at 2f is where the attenuation axis puts the band's 2nd harmonic.
    const Tick& bottom = chart.y.ticks.front();
    const Tick& top = chart.y.ticks.back();
    double low = 0, high = 0;
    std::from_chars(bottom.label.data(), bottom.label.data() + bottom.label.size(), low);
    std::from_chars(top.label.data(), top.label.data() + top.label.size(), high);
    EXPECT_EQ(bottom.position, 0);
    EXPECT_EQ(top.position, 1);
    const auto& points = chart.lines[0].points;
    const auto at2f = std::min_element(points.begin(), points.end(), [&](const Point& a, const Point& b) {
        return std::abs(a.x - chart.markers[0].x) < std::abs(b.x - chart.markers[0].x);
    });
    EXPECT_NEAR(low + at2f->y * (high - low), sheet.bands[0].harmonic2_db, 1.5);
}

}  // namespace
}  // namespace tubepi::sheet::chart
