// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/numeric_fields.h"
#include "core/outcome.h"

namespace tubepi {

inline std::vector<std::string> WrittenFields(const CalculationOutcome& outcome) {
    std::vector<std::string> fields;
    for (const FieldWrite& write : outcome.writes) fields.push_back(write.field);
    return fields;
}

// The text each field shows after the writes; a later write to a field wins.
inline std::map<std::string, std::string> FieldTexts(const CalculationOutcome& outcome) {
    std::map<std::string, std::string> texts;
    for (const FieldWrite& write : outcome.writes) texts[write.field] = write.text;
    return texts;
}

inline void ExpectMessage(const CalculationOutcome& outcome, MessageKind kind, const std::string& text) {
    ASSERT_TRUE(outcome.message.has_value()) << "expected: " << text;
    EXPECT_EQ(outcome.message->kind, kind);
    EXPECT_EQ(outcome.message->text, text);
}

// Keeps the comma separator for the worked examples and restores the default after.
class CommaSeparatorTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(','); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

}  // namespace tubepi
