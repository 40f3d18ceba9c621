// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/number_text.h"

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
        {12345.6, '.', "12350"},    // four digits, then zeros up to the point
        {14112.0, '.', "14110"},
        {999949.0, '.', "999900"},
        {999950.0, '.', "1e6"},     // the carry takes it out of the fixed range
        {40841156.0, '.', "4.084e7"},
        {1.2345678e300, ',', "1,235e300"},  // never hundreds of digits
        {0.000099996, '.', "0.0001"},       // the carry takes it into the fixed range
        {0.79889091914775873, ',', "0,7989"},
        {999.96, '.', "1000"},      // the carry adds a digit before the point
        {33.195, '.', "33.2"},      // no trailing zero
        {0.00012346, '.', "0.0001235"},
        {1.5e-5, ',', "1,5e-5"},
        {-0.0, '.', "0"},
        {-2.5e-7, '.', "-2.5e-7"},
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
    EXPECT_EQ(ShownTextRoundedUp(1171.2, '.'), "1172");
    EXPECT_EQ(ShownTextRoundedUp(99991, '.'), "100000");  // one unit up carries a digit
    EXPECT_EQ(ShownTextRoundedUp(1.1716e154, '.'), "1.172e154");
    EXPECT_EQ(ShownTextRoundedDown(2739.726, '.'), "2739");
    EXPECT_EQ(ShownTextRoundedDown(1000.04, '.'), "1000");
    EXPECT_EQ(ShownTextRoundedDown(9.99999e-5, '.'), "9.999e-5");  // one unit down, back out of the fixed range
    EXPECT_EQ(ShownTextRoundedDown(45050, ','), "45050");
}

TEST(NumberTextTest, RoundTripTextReadsBackToTheSameDouble) {
    for (const double value : {0.1, 1.0 / 3, 2268.9530854668064, 5e-324, 1.7976931348623157e308, -2.5}) {
        for (const std::string& text : {RoundTripText(value), RoundTripText(value, '.')}) {
            double back = 0;
            std::from_chars(text.data(), text.data() + text.size(), back);
            EXPECT_EQ(back, value) << text;
        }
    }
    EXPECT_EQ(RoundTripText(0.1), "0.1");
    EXPECT_EQ(RoundTripText(1e6), "1e+06");  // JSON and CSV: any form a reader takes
}

// A figure the user gave keeps its digits, in the form the computed figures take.
TEST(NumberTextTest, GivenFiguresKeepTheirDigitsInTheSameForm) {
    struct Case {
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {24.7, "24,7"},       {14.175, "14,175"},  {0.0001, "0,0001"},     {100000, "100000"},
        {123456.7, "123456,7"}, {1e6, "1e6"},      {1234567.8, "1,2345678e6"}, {1.5e-5, "1,5e-5"},
        {1e308, "1e308"},     {-3, "-3"},          {0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundTripText(c.value, ','), c.shown) << c.value;
}

}  // namespace
}  // namespace tubepi::sheet
