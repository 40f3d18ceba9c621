#include "sheet/writers/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace tubepi::sheet {
namespace {

TEST(NumberTextTest, ShownWithFourSignificantDigits) {
    struct Case {
        double value;
        char separator;
        const char* shown;
    };
    const Case cases[] = {
        {2739.7260273972602, '.', "2740"},
        {12345.6, '.', "12346"},    // whole numbers stay whole
        {0.79889091914775873, ',', "0,7989"},
        {999.96, '.', "1000"},      // the carry adds a digit before the point
        {33.195, '.', "33.2"},      // no trailing zero
        {0.00012346, '.', "0.0001235"},
        {1.5e-5, ',', "1,5e-5"},
        {-0.0, '.', "0"},
        {std::numeric_limits<double>::infinity(), '.', "—"},
        {std::numeric_limits<double>::quiet_NaN(), ',', "—"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownText(c.value, c.separator), c.shown) << c.value;
}

TEST(NumberTextTest, BoundRoundedUpNeverShowsLessThanTheValue) {
    EXPECT_EQ(ShownTextRoundedUp(7.3348484522915876, ','), "7,335");
    EXPECT_EQ(ShownTextRoundedUp(7.30004, '.'), "7.301");
    EXPECT_EQ(ShownTextRoundedUp(7.2999999, '.'), "7.3");
    EXPECT_EQ(ShownTextRoundedUp(9.9999, '.'), "10");
    EXPECT_EQ(ShownTextRoundedUp(7.3, '.'), "7.3");
}

TEST(NumberTextTest, RoundTripTextReadsBackToTheSameDouble) {
    for (const double value : {0.1, 1.0 / 3, 2268.9530854668064, 5e-324, 1.7976931348623157e308, -2.5}) {
        const std::string text = RoundTripText(value);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value) << text;
    }
    EXPECT_EQ(RoundTripText(0.1), "0.1");
    EXPECT_EQ(RoundTripText(24.7, ','), "24,7");
}

}  // namespace
}  // namespace tubepi::sheet
