// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/coil_turns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/outcome_matchers.h"

namespace tubepi {
namespace {

using CoilTurnsTest = CommaSeparatorTest;

// The expected turns fit sqrt(inductance * (100 * length + 45 * diameter)) / diameter. For 100, 10
// and 5 that is sqrt(100 * 1225) / 5 = 350 / 5 = 70; for 10, 5 and -3 it is sqrt(3650) / -3, about
// -20,14.
TEST_F(CoilTurnsTest, WorkedExamples) {
    struct Case {
        const char* inductance;
        const char* length;
        const char* diameter;
        const char* turns;
    };
    const Case cases[] = {
        {"10", "5", "3", "26,56"},
        {"1,5", "2", "2", "10,43"},
        {"100", "10", "5", "70"},
        {"0,5", "1", "1", "8,515"},
        {"10", "5", "-3", "-20,14"},  // pasted negative diameter, root still defined
    };
    for (const Case& c : cases) {
        const CalculationOutcome outcome = CalculateCoilTurns(c.inductance, c.length, c.diameter);
        EXPECT_FALSE(outcome.message.has_value()) << c.inductance;
        // Stops the test when the list of writes is not exactly this one, so that writes[0] below
        // exists.
        ASSERT_EQ(WrittenFields(outcome), std::vector<std::string>{"Edit29"});
        EXPECT_EQ(outcome.writes[0].text, c.turns);
    }
}

// The fields are checked as inductance, length, diameter, and the first bad one ends the run:
// three empty fields write only Edit26. An empty field is written to as well as refused, while a
// typed zero leaves no write.
TEST_F(CoilTurnsTest, ZeroOrEmptyInputsAreRefusedInOrder) {
    // The two notices differ only in the second exclamation mark.
    const std::string inductanceNotice = "Стоимость должна отличаться от нуля ! !";
    const std::string otherNotice = "Стоимость должна отличаться от нуля !";
    struct Case {
        const char* inductance;
        const char* length;
        const char* diameter;
        std::vector<std::string> written;
        std::string notice;
    };
    const Case cases[] = {
        {"", "", "", {"Edit26"}, inductanceNotice},
        {"0", "5", "3", {}, inductanceNotice},
        {"10", "", "", {"Edit27"}, otherNotice},
        {"10", "5", "", {"Edit28"}, otherNotice},
        {"10", "5", "0,", {}, otherNotice},
    };
    for (const Case& c : cases) {
        const CalculationOutcome outcome = CalculateCoilTurns(c.inductance, c.length, c.diameter);
        ExpectMessage(outcome, MessageKind::Notice, c.notice);
        EXPECT_EQ(WrittenFields(outcome), c.written);
    }
}

TEST_F(CoilTurnsTest, ErrorsEndTheCalculationWithoutAResult) {
    struct Case {
        const char* inductance;
        const char* length;
        const char* diameter;
        const char* error;
    };
    // -10 makes the value under the root negative, and 1e39 is already above the largest float,
    // about 3.4e38.
    const Case cases[] = {
        {"-10", "5", "3", "Invalid floating point operation"},
        {"3e38", "1e38", "1e-45", "Floating point overflow"},
        {"10", "1,2,3", "3", "'1,2,3' is not a valid floating point value"},
        {"1e39", "5", "3", "Floating point overflow"},
    };
    for (const Case& c : cases) {
        const CalculationOutcome outcome = CalculateCoilTurns(c.inductance, c.length, c.diameter);
        ExpectMessage(outcome, MessageKind::Error, c.error);
        EXPECT_TRUE(outcome.writes.empty());
    }
}

}  // namespace
}  // namespace tubepi
