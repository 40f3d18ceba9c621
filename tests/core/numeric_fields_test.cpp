// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/numeric_fields.h"

namespace tubepi {
namespace {

class WithSeparator : public ::testing::Test {
protected:
    void UseSeparator(char separator) { SetDecimalSeparator(separator); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

using FilterNumericKeyTest = WithSeparator;

TEST_F(FilterNumericKeyTest, PassesDigitsAndBackspaceAndRefusesEverythingElse) {
    for (char separator : {',', '.'}) {
        UseSeparator(separator);
        for (char32_t key : {U'0', U'5', U'9', char32_t{8}}) {
            EXPECT_EQ(FilterNumericKey(key, "12,5"), key);
            EXPECT_EQ(FilterNumericKey(key, "12.5"), key);
        }
        for (char32_t key : {U'-', U'+', U' ', U'e', U'E', U'a', U'Ж', char32_t{13}, char32_t{27},
                             char32_t{3}, char32_t{22}, char32_t{24}, char32_t{26}, char32_t{0}}) {
            EXPECT_EQ(FilterNumericKey(key, ""), U'\0') << static_cast<unsigned>(key);
        }
    }
}

TEST_F(FilterNumericKeyTest, PeriodOrCommaTypesTheRegionalSeparatorOnce) {
    struct Case {
        char separator;
        char32_t key;
        const char* fieldText;
        char32_t expected;
    };
    const Case cases[] = {
        {',', U'.', "12", U','},   {',', U',', "12", U','},   {',', U'.', "12,5", U'\0'},
        {',', U',', "12,5", U'\0'}, {',', U',', "12.5", U','},  {'.', U',', "12", U'.'},
        {'.', U'.', "12", U'.'},   {'.', U',', "12.5", U'\0'}, {'.', U'.', "0.", U'\0'},
        {'.', U'.', "12,5", U'.'}, {',', U'.', "", U','},
    };
    for (const Case& c : cases) {
        UseSeparator(c.separator);
        EXPECT_EQ(FilterNumericKey(c.key, c.fieldText), c.expected)
            << "separator " << c.separator << " key " << static_cast<char>(c.key) << " text " << c.fieldText;
    }
}

TEST_F(FilterNumericKeyTest, TypingTwelvePointFiveGivesTheCommaText) {
    UseSeparator(',');
    std::string field;
    for (char32_t key : std::u32string(U"12.5.,")) {
        const char32_t inserted = FilterNumericKey(key, field);
        if (inserted != U'\0') field += static_cast<char>(inserted);
    }
    EXPECT_EQ(field, "12,5");
}

using ParseNumberTest = WithSeparator;

TEST_F(ParseNumberTest, AcceptsTheGrammarWithTheCommaSeparator) {
    UseSeparator(',');
    struct Case {
        const char* text;
        long double expected;
    };
    const Case cases[] = {
        {"5,", 5},        {",5", 0.5L},         {",", 0},          {" 5 ", 5},
        {"1e3", 1000},    {"5E", 5},            {"5E+", 5},        {"5e-", 5},
        {"+2,5", 2.5L},   {"-2,5", -2.5L},      {"  -,25E1  ", -2.5L}, {"0,1", 0xcccccccccccccccdp-67L},
        {"2000", 2000},   {"12,5", 12.5L},      {",E5", 0},        {"1E-2", 0xa3d70a3d70a3d70ap-70L},
        {"0001,2500", 1.25L}, {"1e0000000000000000000003", 1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.expected) << c.text;
    }
}

TEST_F(ParseNumberTest, RefusesOtherTextsQuotingThemUnchanged) {
    UseSeparator(',');
    for (const char* text : {"5,,", "5.5", "1 000", "", " ", "+", "-", "E5", "\t5", "5\t", "1e5000",
                             "1e-5000", "0x10", "5 e3", "1,2,3", "--5", "5-", "12a"}) {
        try {
            ParseNumber(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.message(), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
    const std::string withNul("5\0" "0", 3);
    try {
        ParseNumber(withNul);
        ADD_FAILURE() << "accepted a NUL byte";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "'" + withNul + "' is not a valid floating point value");
    }
}

TEST_F(ParseNumberTest, OnlyTheCurrentSeparatorIsRecognised) {
    UseSeparator('.');
    EXPECT_EQ(ParseNumber("2.5"), 2.5L);
    EXPECT_THROW(ParseNumber("2,5"), ConversionError);
    UseSeparator(',');
    EXPECT_EQ(ParseNumber("2,5"), 2.5L);
    EXPECT_THROW(ParseNumber("2.5"), ConversionError);
}

TEST_F(ParseNumberTest, ExponentReadingStopsAtFiveHundred) {
    EXPECT_EQ(ParseNumber("1e499"), 0xc7c265ea160544acp+1594L);
    EXPECT_EQ(ParseNumber("1e500"), 0xf9b2ff649b8695d7p+1597L);
    EXPECT_EQ(ParseNumber("1e0499"), 0xc7c265ea160544acp+1594L);
    EXPECT_EQ(ParseNumber("1e-4931"), 0xbe5b66ecbce0b7b1p-16444L);
    EXPECT_EQ(ParseNumber("1e4931"), 0xac23c22116cbf8a4p+16317L);
    EXPECT_THROW(ParseNumber("1e4999"), ConversionError);  // beyond the extended range
    EXPECT_THROW(ParseNumber("1e5000"), ConversionError);  // a digit after reaching 500
    EXPECT_THROW(ParseNumber("1e50000"), ConversionError);
    EXPECT_EQ(ParseNumber("1e-4999"), 0.0L);  // underflow is silent
}

TEST_F(ParseNumberTest, ExtendedRangeLimits) {
    EXPECT_EQ(ParseNumber("1.189731495357231765e4932"), 0xffffffffffffffffp+16320L);  // the largest
    EXPECT_THROW(ParseNumber("1.2e4932"), ConversionError);
    EXPECT_EQ(ParseNumber("1e39"), 0xbc143fa4e250eb31p+66L);  // the overflow comes only when stored as a float
    EXPECT_EQ(ParseNumber("3.64519953188247460253e-4951"), 0x1p-16445L);  // the smallest denormal
}

TEST_F(ParseNumberTest, UpToNineteenDigitsGiveTheCorrectlyRoundedExtendedValue) {
    UseSeparator(',');
    // Worked out apart from the parser in exact rational arithmetic, to the last bit.
    EXPECT_EQ(ParseNumber("9999999999999999999"), 9999999999999999999.0L);
    EXPECT_EQ(ParseNumber("1234567890123456789"), 1234567890123456789.0L);
    EXPECT_EQ(ParseNumber("0,1234567890123456789"), 0xfcd6e9ba37b2f8e2p-67L);
    EXPECT_EQ(ParseNumber("123456789,0123456789"), 0xeb79a2a06522c3e4p-37L);
    EXPECT_EQ(ParseNumber("-4,940656458412465441e-324"), -0xfffffffffffffffdp-1138L);
    EXPECT_EQ(ParseNumber("1234567890123456789e400"), 0xe9eec68d65503e02p+1325L);
    EXPECT_EQ(ParseNumber("1234567890123456789000"), 0x85da247617b04074p+7L);
    EXPECT_EQ(ParseNumber("0,3"), 0x999999999999999ap-65L);
    EXPECT_EQ(ParseNumber("16,000001"), 0x8000008637bd05afp-59L);
    EXPECT_EQ(ParseNumber("1" + std::string(39, '0')), 0xbc143fa4e250eb31p+66L);
    EXPECT_EQ(ParseNumber("0," + std::string(39, '0') + "1"), 0x8b61313bbabce2c6p-196L);
}

// The exact decimal text of odd * 2^-power, written out in full as "0.000ddd"; odd is given
// in decimal.
std::string ExactBinaryFraction(const std::string& odd, int power) {
    // Base 10^9 digits, least significant first, of odd * 5^power.
    std::vector<std::uint64_t> limbs;
    for (std::size_t end = odd.size(); end > 0; end -= std::min<std::size_t>(end, 9)) {
        const std::size_t start = end - std::min<std::size_t>(end, 9);
        limbs.push_back(std::stoull(odd.substr(start, end - start)));
    }
    for (int done = 0; done < power;) {
        const int step = std::min(power - done, 13);  // 5^13 < 2^32
        std::uint64_t factor = 1;
        for (int i = 0; i < step; ++i) factor *= 5;
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : limbs) {
            const std::uint64_t product = limb * factor + carry;
            limb = product % 1000000000;
            carry = product / 1000000000;
        }
        for (; carry != 0; carry /= 1000000000) limbs.push_back(carry % 1000000000);
        done += step;
    }
    std::string digits;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        const std::string group = std::to_string(*limb);
        digits += std::string(9 - group.size(), '0') + group;
    }
    digits.erase(0, digits.find_first_not_of('0'));
    return "0." + std::string(static_cast<std::size_t>(power) - digits.size(), '0') + digits;
}

// The text with its last digit, which must not be 0, made one smaller.
std::string LastDigitLowered(std::string text) {
    --text.back();
    return text;
}

std::string ZerosForLastFour(std::string text) {
    text.replace(text.size() - 4, 4, "0000");
    return text;
}

// Expected values from exact rational arithmetic done apart from the parser, written with their
// 64-bit mantissa in hexadecimal so that they mean the same wherever long double is wider.
TEST_F(ParseNumberTest, EveryTextIsCorrectlyRoundedToTheExtendedFormat) {
    UseSeparator('.');
    struct Case {
        std::string text;
        long double expected;
    };
    const Case cases[] = {
        {"123456789012345678901", 0xd629d3f025e6cd87p+3L},
        // 2^64 + 1 and 2^64 + 3 lie halfway: ties go to the even mantissa.
        {"18446744073709551617", 0x8000000000000000p+1L},
        {"18446744073709551619", 0x8000000000000002p+1L},
        {"18446744073709551617.0000000000000000000000000000001", 0x8000000000000001p+1L},
        // 1 + 2^-64, halfway between 1 and the next extended value, then just above and below.
        {"1.0000000000000000000542101086242752217003726400434970855712890625", 1.0L},
        {"1.0000000000000000000542101086242752217003726400434970855712890625000000000001",
         0x8000000000000001p-63L},
        {"1.0000000000000000000542101086242752217003726400434970855712890624999999", 1.0L},
        {"1.00000000000000000000000000000000000000001", 1.0L},
        {"1." + std::string(100000, '0') + "1", 1.0L},
        {"9999999999." + std::string(100000, '9'), 1e10L},
        {"6.28", 0xc8f5c28f5c28f5c3p-61L},
        {"0.1", 0xcccccccccccccccdp-67L},
        {"1e499", 0xc7c265ea160544acp+1594L},
        {"1e-4931", 0xbe5b66ecbce0b7b1p-16444L},
        {"1e4931", 0xac23c22116cbf8a4p+16317L},
        // Half the smallest denormal is a tie that goes to zero; anything above it does not.
        {ExactBinaryFraction("1", 16446), 0.0L},
        {ExactBinaryFraction("1", 16446) + "0001", 0x1p-16445L},
        // The halfway point with the most significant digits (11515): (2^65 - 1) * 2^-16446,
        // between the largest mantissa at the lowest exponent and the next power of two. Its
        // tie goes up to the even mantissa; just below it, down to the odd one.
        {ExactBinaryFraction("36893488147419103231", 16446), 0x1p-16381L},
        {LastDigitLowered(ExactBinaryFraction("36893488147419103231", 16446)) + "999999",
         0xffffffffffffffffp-16445L},
        // (2^65 - 7) * 2^-16446 ends in ...0625: with those digits zero and a 1 beyond the
        // 11515th, the text lies just above the kept digits and well below that halfway point.
        {ZerosForLastFour(ExactBinaryFraction("36893488147419103225", 16446)) + "1", 0xfffffffffffffffcp-16445L},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.expected) << c.text.substr(0, 80);
    }
}

TEST_F(ParseNumberTest, LongTextsOfModerateValueParse) {
    UseSeparator(',');
    EXPECT_EQ(ParseNumber("1," + std::string(30000, '0')), 1.0L);
    const long double longFraction = ParseNumber("0," + std::string(30000, '3'));
    EXPECT_NEAR(static_cast<double>(longFraction), 1.0 / 3.0, 1e-15);
    EXPECT_THROW(ParseNumber(std::string(30000, '9')), ConversionError);
}

using FormatGeneralTest = WithSeparator;

struct FormatCase {
    long double value;
    int precision;
    const char* expected;
};

// Worked examples with the comma separator.
const FormatCase kFormatCases[] = {
    {2739.72607421875L, 7, "2739,726"},
    {360.000030517578125L, 15, "360,000030517578"},
    {0.1f, 15, "0,100000001490116"},
    {123456, 5, "1,2346E5"},
    {99999.5L, 5, "1E5"},
    {0.0001L, 7, "0,0001"},
    {0.00001f, 5, "1E-5"},
    {12345, 4, "1,235E4"},
    {1234.5L, 4, "1235"},
    {842.4000244140625L, 15, "842,400024414063"},
    {12, 15, "12"},
    {-2.5L, 15, "-2,5"},
    {0, 15, "0"},
    {-0.0L, 15, "0"},
    {7199.99f, 7, "7199,99"},
    {500, 15, "500"},
    {70, 4, "70"},
    {1000, 4, "1000"},
    {10000, 4, "1E4"},
    {0.00012345L, 4, "0,0001235"},
    {0.000012345L, 4, "1,235E-5"},
    {std::numeric_limits<float>::max(), 15, "3,40282346638529E38"},
    {std::numeric_limits<float>::denorm_min(), 15, "1,40129846432482E-45"},
    {0.99995L, 4, "1"},
    {0.99995f, 4, "0,9999"},  // the float is 0.99994999170...
};

TEST_F(FormatGeneralTest, WorkedExamples) {
    UseSeparator(',');
    for (const FormatCase& c : kFormatCases) {
        EXPECT_EQ(FormatGeneral(c.value, c.precision), c.expected) << static_cast<double>(c.value);
    }
}

TEST_F(FormatGeneralTest, UsesTheCurrentSeparator) {
    UseSeparator('.');
    EXPECT_EQ(FormatGeneral(2739.72607421875L, 7), "2739.726");
    EXPECT_EQ(FormatGeneral(123456, 5), "1.2346E5");
}

TEST_F(FormatGeneralTest, OnlyTheFirstDroppedDigitDecides) {
    EXPECT_EQ(FormatGeneral(0.44999L, 1), "0.4");  // rounding digit by digit would give 0.5
    EXPECT_EQ(FormatGeneral(0.45L, 1), "0.5");
    EXPECT_EQ(FormatGeneral(1.99999999999999999994L, 15), "2");  // rounds up at 18 digits first
}

// A Russian locale, whose decimal separator is the comma, by the name the C library knows.
#ifdef _WIN32
constexpr const char* kRussianLocale = "Russian_Russia.1251";
#else
constexpr const char* kRussianLocale = "ru_RU.UTF-8";
#endif

// The C library's locale must not leak into the conversions.
TEST_F(FormatGeneralTest, IndependentOfTheCLocale) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, kRussianLocale) == nullptr) {
        GTEST_SKIP() << "locale " << kRussianLocale << " is not installed; run scripts/install-deps.sh";
    }
    for (char separator : {',', '.'}) {
        UseSeparator(separator);
        const std::string sep(1, separator);
        EXPECT_EQ(FormatGeneral(2739.72607421875L, 7), "2739" + sep + "726");
        EXPECT_EQ(FormatGeneral(0.00001f, 5), "1E-5");
        EXPECT_EQ(FormatGeneral(123456, 5), "1" + sep + "2346E5");
        EXPECT_EQ(ParseNumber("12" + sep + "5"), 12.5L);
        EXPECT_EQ(ParseNumber("0" + sep + "1234567890123456789e-3"), 0x81742df0c05ba23ep-76L);
        EXPECT_EQ(ParseNumber("1e-4940"), 0x663278e62p-16445L);
        EXPECT_THROW(ParseNumber(separator == ',' ? "1.5" : "1,5"), ConversionError);
    }
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace tubepi
