// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the message boxes: the final period of an error, the title that captions every
// box, and a text fitted into a box of limited size.

#include <gtest/gtest.h>

#include "window/box_texts.h"

namespace tubepi {
namespace {

// Feeds sample inputs to three text functions and compares the whole strings returned. The
// functions are called independently and share no state. Lengths and letter case are judged by
// character, so several rows hold Cyrillic, accented letters or NUL bytes that byte-wise code
// would get wrong. For the final period the last character's code decides: '/' is 0x2F and gets
// one, '.' is 0x2E and does not.
TEST(BoxTexts, ErrorTextsEndWithAPeriodUnlessTheirLastCharacterIsAtOrBelowIt) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'5,,' is not a valid floating point value", "'5,,' is not a valid floating point value."},
        {"нуля", "нуля."},
        {"a/", "a/."},  // the slash is just above the period
        {"done.", "done."},
        {"stop!", "stop!"},
        {"(x)", "(x)"},
        {"text ", "text "},
        {"a-", "a-"},  // the hyphen is just below it
        {"", ""},
    };
    // In UTF-8 "нуля" ends in the byte 0x8F, negative as a signed char; compared that way it would
    // count as below the period and get none.
    for (const auto& c : cases) EXPECT_EQ(WithFinalPeriod(c.text), c.shown) << c.text;
    // Explicit lengths keep what follows the NUL; built from a plain pointer, both sides would
    // stop at "5".
    EXPECT_EQ(WithFinalPeriod(std::string_view("5\0x", 3)), std::string("5\0x.", 4));
    EXPECT_EQ(WithFinalPeriod(std::string_view("5\0", 2)), std::string("5\0", 2));
}

TEST(BoxTexts, TitleIsTheFileNameCutBeforeItsFirstDotAndLowerCasedAfterItsFirstCharacter) {
    const struct {
        const char* executable;
        const char* title;
    } cases[] = {
        {"tubepi.exe", "tubepi"},
        {"C:\\Program Files\\tubepi\\TUBEPI.EXE", "Tubepi"},
        {"/usr/local/bin/tubepi", "tubepi"},
        {"/opt/TubePi.Setup.EXE", "Tubepi"},
        {"build/xTUBE", "xtube"},
        {"/home/a.b/Calc", "Calc"},
        {"C:\\a.b\\Calc.exe", "Calc"},
        {"D:\\tools/bin\\TUBE.EXE", "Tube"},
        {"C:\\Программы\\ЛАМПА.EXE", "Лампа"},
        {"/opt/ÉTÉ", "Été"},
        {".exe", ""},
        {"", ""},
    };
    // Both slashes end a directory, and dots before the last one don't count: "/home/a.b/Calc"
    // stays "Calc". "TubePi.Setup.EXE" is cut at its first dot, then lower-cased to "Tubepi".
    for (const auto& c : cases) EXPECT_EQ(ApplicationTitle(c.executable), c.title) << c.executable;
}

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// 38 characters, starting with the closing quote; with the opening quote the message's frame takes
// 39.
constexpr std::string_view kNotValid = "' is not a valid floating point value.";

TEST(BoxTexts, FitToBoxKeepsTextsThatFitWhole) {
    const std::string digits = "'" + Repeated("1234567890", 1) + std::string(kNotValid);
    // 1 + 10 + 38 = 49 characters, so a text exactly at the limit is left whole.
    EXPECT_EQ(FitToBox(digits, 49), digits);
    EXPECT_EQ(FitToBox("Floating point overflow.", 24), "Floating point overflow.");
    // Characters are counted, not bytes.
    EXPECT_EQ(FitToBox("Стоимость должна отличаться от нуля !", 37),
              "Стоимость должна отличаться от нуля !");
}

TEST(BoxTexts, FitToBoxCutsTheMiddleOfAQuotedFieldText) {
    const std::string digits = Repeated("1234567890", 100);
    const struct {
        const char* name;
        std::string text;
        std::size_t maxCharacters;
        std::string fitted;
    } cases[] = {
        {"digits", "'" + digits + std::string(kNotValid), 48,
         "'1234…7890' is not a valid floating point value."},
        {"an odd number kept", "'" + digits + std::string(kNotValid), 47,
         "'1234…890' is not a valid floating point value."},
        {"Cyrillic letters", "'" + Repeated("Ж", 1000) + std::string(kNotValid), 48,
         "'ЖЖЖЖ…ЖЖЖЖ' is not a valid floating point value."},
        {"NUL bytes", "'" + std::string(1000, '\0') + std::string(kNotValid), 48,
         "'" + std::string(4, '\0') + "…" + std::string(4, '\0') + std::string(kNotValid)},
        {"a quote inside the quoted text", "'" + digits + "'" + digits + std::string(kNotValid), 48,
         "'1234…7890' is not a valid floating point value."},
        {"no room for the message's frame", "'" + digits + std::string(kNotValid), 20,
         "'123456789…nt value."},
        {"no quote", "Floating point overflow.", 10, "Float…low."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // At 48 the frame leaves 9: the ellipsis, counted as one character, and 4 + 4 digits. At
        // 47 the odd digit goes to the front, 4 + 3. At 20 the frame itself doesn't fit, so the
        // whole message is cut to 10 + 1 + 9.
        EXPECT_EQ(FitToBox(c.text, c.maxCharacters), c.fitted);
    }
}

}  // namespace
}  // namespace tubepi
