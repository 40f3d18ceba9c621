// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pi_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/outcome_matchers.h"
#include "tests/golden/worked_example.h"

namespace tubepi {
namespace {

using PiNetworkTest = CommaSeparatorTest;

// ExpectMessage compares these texts in full, so the spelling and spacing count, down to the two
// spaces after Q in the missing-value text. A change of wording in the calculator has to be made
// here as well.
const char* const kZeroNotice = "Стоимость должна отличаться от нуля !";
const char* const kQMissingNotice = "Введите стоимость Q  не ниже 12 и не больше 16 !";
const char* const kQRangeNotice = "Стоимость Q должна быть не ниже 12 и не больше 16 !";
const char* const kLowLoadNotice = "Критично ниское товарное сопротивление! Вычисление будет неточное!";
const char* const kHighLoadNotice = "Очень высокое товарное сопротивление! Вычисление будет неточное!";

TEST_F(PiNetworkTest, FullDesignWritesPowerLoadAndTheBandTableInOrder) {
    const CalculationOutcome outcome = CalculatePiNetwork("2000", "0,5", "12", TubeClass::AB);
    EXPECT_FALSE(outcome.message.has_value());
    // The size check must stop the test: the loop below indexes both lists, and a longer outcome
    // would read past the 29 expected entries.
    ASSERT_EQ(outcome.writes.size(), golden::kWorkedExample.size());
    for (std::size_t i = 0; i < outcome.writes.size(); ++i) {
        EXPECT_EQ(outcome.writes[i].field, golden::kWorkedExample[i].field) << "write " << i;
        EXPECT_EQ(outcome.writes[i].text, golden::kWorkedExample[i].text) << outcome.writes[i].field;
    }
}

// The expected powers are 0.6 of Ua times Ia in class B and 0.65 in class C: 2000 V at 0,3 A gives
// 600, then 360. The extra digits in 360,000030517578 come from rounding to a float, whose step at
// that size is 2^-15. The last row is accepted although its load shows as 7200: 0,3 is stored
// slightly high, so the load falls just under the limit.
TEST_F(PiNetworkTest, WorkedExamplesOfEachClass) {
    struct Case {
        const char* ua;
        const char* ia;
        const char* q;
        TubeClass tubeClass;
        const char* power;
        const char* load;
        const char* c1At1800kHz;  // empty: not checked
        const char* c2At1800kHz;
        const char* lAt1800kHz;
    };
    const Case cases[] = {
        {"2000", "0,3", "12", TubeClass::B, "360,000030517578", "4246,284", "250", "1488,1", "33,267"},
        {"1500", "0,3", "16", TubeClass::C, "292,5", "2500", "566,17", "3600", "15,52"},
        {"3000", "0,4", "14", TubeClass::B, "720,000061035156", "4777,07", "", "", ""},
        {"1000", "1", "12", TubeClass::C, "650", "500", "", "", ""},
        {"4320", "0,3", "12", TubeClass::C, "842,400024414063", "7200", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ua) + " V " + c.ia + " A Q " + c.q);
        const CalculationOutcome outcome = CalculatePiNetwork(c.ua, c.ia, c.q, c.tubeClass);
        EXPECT_FALSE(outcome.message.has_value());
        // Power and load, then C1, C2 and L for nine bands: 2 + 27.
        EXPECT_EQ(outcome.writes.size(), 29u);
        // Not const, because operator[] inserts. A field that was never written reads as an empty
        // text and fails the comparison.
        auto texts = FieldTexts(outcome);
        EXPECT_EQ(texts["Edit4"], c.power);
        EXPECT_EQ(texts["Edit3"], c.load);
        // Only C1 is tested for being empty, so a row has to give all three 1.8 MHz texts or none.
        if (*c.c1At1800kHz != '\0') {
            EXPECT_EQ(texts["Edit30"], c.c1At1800kHz);
            EXPECT_EQ(texts["Edit31"], c.c2At1800kHz);
            EXPECT_EQ(texts["Edit32"], c.lAt1800kHz);
        }
    }
}

TEST_F(PiNetworkTest, LoadLimitsActOnTheStoredFloat) {
    // Rl just below 500 is refused after the power is written; exactly 7200 is refused too.
    CalculationOutcome outcome = CalculatePiNetwork("300", "0,3", "12", TubeClass::C);
    // 300 / (2 * 0,3) would be 500, but the float for 0,3 is slightly above it, so the quotient
    // lands just below. The row with 1000 V and 1 A above gives exactly 500 and is accepted.
    ExpectMessage(outcome, MessageKind::Notice, kLowLoadNotice);
    EXPECT_EQ(WrittenFields(outcome), std::vector<std::string>{"Edit4"});
    EXPECT_EQ(outcome.writes[0].text, "58,5");

    // 1 A has an exact float, so 14400 / 2 is exactly 7200, with no rounding to bring it under the
    // limit.
    outcome = CalculatePiNetwork("14400", "1", "12", TubeClass::C);
    ExpectMessage(outcome, MessageKind::Notice, kHighLoadNotice);
    EXPECT_EQ(WrittenFields(outcome), std::vector<std::string>{"Edit4"});
    EXPECT_EQ(outcome.writes[0].text, "9360");
}

// Floats just above 16 are about 0.0000019 apart, so 16,0000009 rounds down to 16 and passes,
// while 16,000001 rounds up and is refused. In the same way 11,9999999 becomes 12. A typed 0 gets
// the range notice, not the zero notice used for Ua and Ia.
TEST_F(PiNetworkTest, QRangeIsCheckedOnTheStoredFloat) {
    struct Case {
        const char* q;
        bool accepted;
    };
    for (const Case c : {Case{"11,9", false}, Case{"16,1", false}, Case{"16,000001", false},
                         Case{"12", true}, Case{"16", true}, Case{"16,0000009", true},
                         Case{"11,9999999", true}, Case{"0", false}, Case{"-14", false}}) {
        const CalculationOutcome outcome = CalculatePiNetwork("2000", "0,5", c.q, TubeClass::AB);
        if (c.accepted) {
            EXPECT_FALSE(outcome.message.has_value()) << c.q;
        } else {
            ExpectMessage(outcome, MessageKind::Notice, kQRangeNotice);
            EXPECT_TRUE(outcome.writes.empty()) << c.q;
        }
    }
}

// Ua is tested before Ia, and Ia before Q; the first failure ends the calculation. An empty Ua or
// Ia is filled in with "0", but a typed zero, a lone comma or an empty Q leaves the fields as they
// were.
TEST_F(PiNetworkTest, MissingInputsAreRefusedInOrder) {
    struct Case {
        const char* ua;
        std::string ia;
        const char* q;
        std::vector<std::string> written;
        const char* notice;
    };
    const Case cases[] = {
        {"", "", "", {"Edit1"}, kZeroNotice},        // Edit2 is not touched
        {"0", "0,5", "12", {}, kZeroNotice},
        {",", "0,5", "12", {}, kZeroNotice},
        {"2000", "", "12", {"Edit2"}, kZeroNotice},
        {"2000", "-0", "12", {}, kZeroNotice},
        {"2000", "0,5", "", {}, kQMissingNotice},
        {"2000", "0," + std::string(47, '0') + "1", "12", {}, kZeroNotice},  // rounds to a float zero
    };
    for (const Case& c : cases) {
        const CalculationOutcome outcome = CalculatePiNetwork(c.ua, c.ia, c.q, TubeClass::AB);
        SCOPED_TRACE(std::string("'") + c.ua + "' '" + c.ia + "' '" + c.q + "'");
        ExpectMessage(outcome, MessageKind::Notice, c.notice);
        EXPECT_EQ(WrittenFields(outcome), c.written);
        for (const FieldWrite& write : outcome.writes) EXPECT_EQ(write.text, "0");
    }
}

TEST_F(PiNetworkTest, ConversionAndArithmeticErrorsKeepEarlierWrites) {
    CalculationOutcome outcome = CalculatePiNetwork("2000", "5,,", "12", TubeClass::AB);
    ExpectMessage(outcome, MessageKind::Error, "'5,,' is not a valid floating point value");
    EXPECT_TRUE(outcome.writes.empty());

    // The literal is split because "\000" would be read as a single octal escape. The explicit
    // length of 5 keeps the characters after the null, and the message must quote all of them.
    const std::string withNul("20\0" "00", 5);
    outcome = CalculatePiNetwork(withNul, "0,5", "12", TubeClass::AB);
    ExpectMessage(outcome, MessageKind::Error, "'" + withNul + "' is not a valid floating point value");

    // Q is malformed here, yet the empty Ua is reported: Q's text does not matter until the
    // earlier inputs pass.
    outcome = CalculatePiNetwork("", "", "1 2", TubeClass::AB);
    ExpectMessage(outcome, MessageKind::Notice, kZeroNotice);

    outcome = CalculatePiNetwork("2000", "0,5", "1 2", TubeClass::AB);
    ExpectMessage(outcome, MessageKind::Error, "'1 2' is not a valid floating point value");

    // 1 followed by 39 zeros is above the largest float, about 3.4e38, so the calculation stops
    // before the power is written.
    outcome = CalculatePiNetwork("1" + std::string(39, '0'), "0,5", "12", TubeClass::AB);
    ExpectMessage(outcome, MessageKind::Error, "Floating point overflow");
    EXPECT_TRUE(outcome.writes.empty());

    outcome = CalculatePiNetwork("2000", "", "1e39", TubeClass::AB);
    ExpectMessage(outcome, MessageKind::Notice, kZeroNotice);

    outcome = CalculatePiNetwork("2000", "0,5", "1e39", TubeClass::AB);
    ExpectMessage(outcome, MessageKind::Error, "Floating point overflow");
}

// 1e-40 is below the normal float range but not zero, so it passes the zero test. It is stored
// with few significant bits, hence 9,99994610111476E-38 for the power instead of 1E-37. The load,
// about 1.4e43, is too large for a float, and the power already written stays.
TEST_F(PiNetworkTest, DenormalCurrentPassesTheZeroTestThenTheLoadOverflows) {
    const CalculationOutcome outcome =
        CalculatePiNetwork("2000", "0," + std::string(39, '0') + "1", "12", TubeClass::AB);
    ExpectMessage(outcome, MessageKind::Error, "Floating point overflow");
    ASSERT_EQ(WrittenFields(outcome), std::vector<std::string>{"Edit4"});
    EXPECT_EQ(outcome.writes[0].text, "9,99994610111476E-38");
}

}  // namespace
}  // namespace tubepi
