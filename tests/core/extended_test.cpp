// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace tubepi {
namespace {

// Expected bits worked out apart in exact rational arithmetic. They are the same whichever
// way the extended format is obtained, so this suite holds both arithmetic paths to them.
TEST(ExtendedTest, EachOperationRoundsOnceToTheExtendedFormatDenormalsIncluded) {
    // The result is worked out while the table is built, and the expected value carries its full
    // 64-bit mantissa in hexadecimal, so the comparison allows no error in the last bit.
    struct Case {
        const char* what;
        Extended result;
        long double expected;
    };
    // Extended values just above 1 are 2^-63 apart. Adding 2^-64 is half a step, and the tie goes
    // to the even mantissa, 1 itself; 3 * 2^-64 is one and a half steps and goes up to two, the
    // mantissa ending in 2.
    const Case cases[] = {
        {"1 / 3", Divide(1.0f, 3.0f), 0xaaaaaaaaaaaaaaabp-65L},
        {"square root of 2", SquareRoot(2.0f), 0xb504f333f9de6484p-63L},
        {"1 + 2^-64, a tie to the even 1", Extended(1.0f) + Extended(0x1p-64L), 1.0L},
        {"1 + 3 * 2^-64, a tie to the even neighbour above", Extended(1.0f) + Extended(0x3p-64L),
         0x8000000000000002p-63L},
        {"the smallest normal / 3, a denormal", Divide(Extended(0x1p-16382L), 3.0f), 0x2aaaaaaaaaaaaaabp-16445L},
        {"twice the smallest normal / 3", Divide(Extended(0x1p-16381L), 3.0f), 0x5555555555555555p-16445L},
        {"half the smallest denormal, a tie to zero", Extended(0x1p-16445L) * 0.5f, 0.0L},
        {"three halves of it, a tie to the even two", Extended(0x3p-16445L) * 0.5f, 0x2p-16445L},
        {"denormals adding up to the smallest normal", Extended(0x1p-16445L) + Extended(0x7fffffffffffffffp-16445L),
         0x1p-16382L},
        {"a difference cancelling into the denormals", Extended(0x1p-16382L) - Extended(0x7ffffffffffffffbp-16445L),
         0x5p-16445L},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToLongDouble(c.result), c.expected) << c.what;
    }
}

TEST(ExtendedTest, StoringRoundsToTheNearestFloatDenormalsIncluded) {
    struct Case {
        const char* what;
        long double value;
        float expected;
    };
    // In the second row 2^64 is one extended step at that size, so the value is the nearest one
    // below the tie and must give the largest float instead of an overflow.
    const Case cases[] = {
        {"0.1", 0xcccccccccccccccdp-67L, 0.1f},
        {"just below the largest float and a half unit", 0x1ffffffp103L - 0x1p64L, 0x1.fffffep127f},
        {"half the smallest float denormal, a tie to zero", 0x1p-150L, 0.0f},
        {"a little more", 0x1p-150L + 0x1p-213L, 0x1p-149f},
        {"three halves of it, a tie to the even two", 0x3p-150L, 0x1p-148f},
        {"an extended denormal", 0x1p-16445L, 0.0f},
        {"negative", -0x3p-150L, -0x1p-148f},
    };
    for (const Case& c : cases) {
        const float stored = Store(Extended(c.value));
        EXPECT_EQ(stored, c.expected) << c.what;
        // Zero and minus zero compare equal, so the sign is checked apart.
        EXPECT_EQ(std::signbit(stored), std::signbit(c.expected)) << c.what;
    }
}

// Turns the outcome into a text for the table. Only FloatingPointError is caught; another
// exception passes through and fails the test.
std::string ErrorOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const FloatingPointError& error) {
        return error.what();
    }
    return "no error";
}

TEST(ExtendedTest, FaultsRaiseTheirErrorsInsteadOfInfinitiesAndNaNs) {
    // (2^64 - 1) * 2^16320, just under 2^16384.
    const Extended largest(0xffffffffffffffffp+16320L);
    // The multiplication itself raises nothing and the overflow stays in the value; it is reported
    // when the value is stored or divided.
    const Extended infinite = largest * 2.0f;
    struct Case {
        const char* what;
        std::function<void()> operation;
        std::string expected;
    };
    // The lambdas hold the operations back until the loop runs them inside ErrorOf. One divided by
    // zero and zero divided by zero have different errors, and a quotient too small for the
    // denormals has none.
    const Case cases[] = {
        {"storing the largest float and a half unit, a tie to 2^128", [] { Store(Extended(0x1ffffffp103L)); },
         kOverflowText},
        {"storing a value beyond the float range", [&] { Store(largest); }, kOverflowText},
        {"storing an overflowed product", [&] { Store(infinite); }, kOverflowText},
        {"storing infinity minus infinity", [&] { Store(infinite - infinite); }, kInvalidOperationText},
        {"dividing by zero", [] { Divide(1.0f, 0.0f); }, kDivisionByZeroText},
        {"dividing by minus zero", [] { Divide(-1.0f, -0.0f); }, kDivisionByZeroText},
        {"dividing zero by zero", [] { Divide(0.0f, 0.0f); }, kInvalidOperationText},
        {"dividing an overflowed product", [&] { Divide(infinite, 2.0f); }, kOverflowText},
        {"a quotient beyond the extended range", [&] { Divide(largest, 0.5f); }, kOverflowText},
        {"the square root of a negative number", [] { SquareRoot(-1.0f); }, kInvalidOperationText},
        {"the square root of minus zero", [] { SquareRoot(-0.0f); }, "no error"},
        {"a quotient below the denormals", [] { Divide(Extended(0x1p-16445L), 4.0f); }, "no error"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.operation), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace tubepi
