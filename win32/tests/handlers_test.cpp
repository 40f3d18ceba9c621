// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handlers driven as a user would: typed characters, clicks and keys, each
// message box caught while it is open. The values are the calculator's worked examples; the
// band values of the first are checked against an independent exact calculation. The decimal
// separator is set to the comma, as Russian regional settings give it.

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "box_catcher.h"
#include "core/numeric_fields.h"
#include "shown_form.h"
#include "tests/golden/worked_example.h"

namespace {

const std::string kZeroNotice = "Стоимость должна отличаться от нуля !";
// This differs from kZeroNotice only by the second exclamation mark. CoilTurnsAskForAMissingValue
// tells by it whether the inductance or a later value was refused.
const std::string kInductanceZeroNotice = "Стоимость должна отличаться от нуля ! !";
const std::string kLowLoadNotice =
    "Критично ниское товарное сопротивление! Вычисление будет неточное!";

// The caption of every box: the test executable's name, which has no capital to lower.
const std::string kTitle = "win32_window_tests";

using FieldTexts = std::map<std::string, std::string>;

// Gives Edit1 to Edit36 as empty texts. Tests lay their expected values over this map by means of
// With, so comparing the result with AllFields also catches a handler that wrote to a field it
// should have left alone.
FieldTexts Blank() {
    FieldTexts texts;
    for (int number = 1; number <= 36; ++number) texts["Edit" + std::to_string(number)] = "";
    return texts;
}

FieldTexts AllFields(const ShownForm& shown) {
    FieldTexts texts;
    for (int number = 1; number <= 36; ++number) {
        const std::string name = "Edit" + std::to_string(number);
        texts[name] = shown.text(name);
    }
    return texts;
}

// The fields as they were, with the given ones changed.
FieldTexts With(FieldTexts texts, const FieldTexts& changes) {
    for (const auto& [field, text] : changes) texts[field] = text;
    return texts;
}

// The ASSERT ends this helper only. It keeps the empty optional from being dereferenced below,
// while the calling test goes on to its own checks.
void ExpectNotice(const BoxCatcher& catcher, const std::string& text) {
    ASSERT_TRUE(catcher.box().has_value()) << "no message box opened";
    EXPECT_EQ(catcher.box()->caption, kTitle);
    EXPECT_EQ(catcher.box()->text, text);
    EXPECT_FALSE(catcher.box()->showsIcon);
    EXPECT_EQ(catcher.box()->buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(catcher.answered());
}

void ExpectNoBox(const BoxCatcher& catcher) {
    EXPECT_FALSE(catcher.box().has_value()) << catcher.box().value_or(CaughtBox{}).text;
}

class Handlers : public testing::Test {
protected:
    // The separator lives outside the form and outlasts it, so it is set again before each test,
    // ahead of the form that the test creates.
    void SetUp() override { tubepi::SetDecimalSeparator(','); }
};

}  // namespace

TEST_F(Handlers, EnterOrSpaceAtStartPressesTheCalculateButton) {
    for (const UINT key : {VK_RETURN, VK_SPACE}) {
        SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Space");
        ShownForm shown;
        // The catcher has to exist before the key is pressed: a message box runs its own modal
        // loop, and the press would not return until something closed the box.
        BoxCatcher catcher;
        shown.press(key);
        ExpectNotice(catcher, kZeroNotice);
        // The refused calculation writes 0 into the empty Edit1 and stops there. Edit2 and Edit36
        // stay empty, which shows that the later inputs were not reached.
        EXPECT_EQ(AllFields(shown), With(Blank(), {{"Edit1", "0"}}));
    }
}

TEST_F(Handlers, EnterInAFieldPressesNothing) {
    ShownForm shown;
    BoxCatcher catcher;
    shown.focus("Edit1");
    shown.press(VK_RETURN);
    ExpectNoBox(catcher);
    EXPECT_EQ(AllFields(shown), Blank());
}

TEST_F(Handlers, TypedInputsAndAClickFillEveryResult) {
    ShownForm shown;
    shown.typeInto("Edit1", u"2000");
    shown.typeInto("Edit2", u"0.5");
    BoxCatcher catcher;
    // Q is empty: leaving the current field for the button puts in 12 before the click counts.
    shown.click("BitBtn1");
    ExpectNoBox(catcher);
    // The period typed in 0.5 is expected as a comma, and Edit36 holds the 12 put in on leaving
    // Edit2. The loop adds the worked example's results, so the comparison covers the 36 fields at
    // once.
    FieldTexts results = {{"Edit1", "2000"}, {"Edit2", "0,5"}, {"Edit36", "12"}};
    for (const auto& [field, text] : tubepi::golden::kWorkedExample) {
        results[std::string(field)] = text;
    }
    EXPECT_EQ(AllFields(shown), With(Blank(), results));
}

TEST_F(Handlers, PiNetworkOfTheOtherClasses) {
    struct Case {
        const char* radio;
        std::u16string voltage;
        std::u16string current;
        std::u16string q;
        FieldTexts results;
    };
    // The power 360,000030517578 is 360 plus 2^-15, the distance between neighbouring
    // single-precision numbers of that size. The expected text therefore fixes the rounding of the
    // arithmetic as well as its formula.
    const Case cases[] = {
        {"RadioButton2", u"2000", u"0,3", u"12",
         {{"Edit4", "360,000030517578"}, {"Edit3", "4246,284"}, {"Edit30", "250"},
          {"Edit31", "1488,1"}, {"Edit32", "33,267"}}},
        {"RadioButton3", u"1500", u"0.3", u"16",
         {{"Edit4", "292,5"}, {"Edit3", "2500"}, {"Edit30", "566,17"}, {"Edit31", "3600"},
          {"Edit32", "15,52"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        ShownForm shown;
        shown.click(c.radio);
        // Q goes in before the current, because an empty Edit36 is given 12 as soon as Edit2 loses
        // the focus.
        shown.typeInto("Edit36", c.q);
        shown.typeInto("Edit1", c.voltage);
        shown.typeInto("Edit2", c.current);
        BoxCatcher catcher;
        shown.click("BitBtn1");
        ExpectNoBox(catcher);
        const FieldTexts texts = AllFields(shown);
        for (const auto& [field, text] : c.results) EXPECT_EQ(texts.at(field), text) << field;
    }
}

TEST_F(Handlers, LeavingTheCurrentFieldFillsAnEmptyQ) {
    // The first two ways are keys, the others controls to click. BitBtn5 clears only the coil
    // section, so it takes the focus without wiping the 12 that is looked for in Edit36.
    const std::string ways[] = {"Tab", "Shift+Tab", "Edit3", "RadioButton2", "BitBtn5"};
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        ShownForm shown;
        shown.typeInto("Edit1", u"2000");
        shown.press(VK_TAB);
        EXPECT_EQ(shown.text("Edit36"), "") << "leaving Edit1 counts";
        EXPECT_EQ(shown.focusName(), "Edit2");
        shown.type(u"0.5");
        if (way == "Tab") {
            shown.press(VK_TAB);
        } else if (way == "Shift+Tab") {
            shown.press(VK_TAB, kShift);
        } else {
            shown.click(way);
        }
        EXPECT_EQ(shown.text("Edit36"), "12");
    }
}

TEST_F(Handlers, LeavingTheCurrentFieldKeepsAGivenQ) {
    ShownForm shown;
    shown.typeInto("Edit36", u"14");
    shown.typeInto("Edit2", u"0.5");
    shown.click("Edit1");
    EXPECT_EQ(shown.text("Edit36"), "14");
}

TEST_F(Handlers, AnotherWindowTakingTheFocusIsNoLeaving) {
    ShownForm shown;
    shown.typeInto("Edit2", u"0.5");
    // The other window belongs to the same thread, so Edit2 really loses the keyboard focus. What
    // differs from the ways above is that the focus goes outside the form, and that must not put
    // 12 into Edit36.
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetActiveWindow(other);
    SetFocus(other);
    shown.pump();
    EXPECT_EQ(shown.text("Edit36"), "");
    SetActiveWindow(shown.window());
    shown.pump();
    EXPECT_EQ(shown.focusName(), "Edit2");
    EXPECT_EQ(shown.text("Edit36"), "");
    DestroyWindow(other);
}

TEST_F(Handlers, UnparsableCurrentShowsTheErrorBox) {
    ShownForm shown;
    shown.typeInto("Edit1", u"2000");
    shown.focus("Edit2");
    // The text is set directly because the key filter would not let a second comma be typed. Edit2
    // has the focus already, so the click on the button still counts as leaving it.
    shown.setText("Edit2", "5,,");
    const FieldTexts before = AllFields(shown);
    BoxCatcher catcher;
    shown.click("BitBtn1");
    ASSERT_TRUE(catcher.box().has_value());
    EXPECT_EQ(catcher.box()->caption, kTitle);
    EXPECT_TRUE(catcher.box()->showsIcon);
    EXPECT_EQ(catcher.box()->text, "'5,,' is not a valid floating point value.");
    EXPECT_EQ(catcher.box()->buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(catcher.answered());
    // Only the exit from Edit2 wrote anything.
    EXPECT_EQ(AllFields(shown), With(before, {{"Edit36", "12"}}));
}

TEST_F(Handlers, AHugePastedTextIsQuotedShortenedInABoxThatFitsTheScreen) {
    ShownForm shown;
    shown.typeInto("Edit1", u"2000");
    shown.focus("Edit2");
    shown.setText("Edit2", std::string(20000, '9') + ",,");
    BoxCatcher catcher;
    shown.click("BitBtn1");
    ASSERT_TRUE(catcher.box().has_value());
    // The quotation keeps both ends of the text and cuts the middle: it opens with '999, has an
    // ellipsis between nines and still ends with the two commas that make the text invalid.
    const std::string& text = catcher.box()->text;
    EXPECT_EQ(text.rfind("'999", 0), 0u) << text.substr(0, 40);
    EXPECT_NE(text.find("9…9"), std::string::npos);
    const std::string ending = "9,,' is not a valid floating point value.";
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
    const RECT& frame = catcher.box()->frame;
    EXPECT_GE(frame.left, 0);
    EXPECT_GE(frame.top, 0);
    EXPECT_LE(frame.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(frame.bottom, GetSystemMetrics(SM_CYSCREEN));
}

TEST_F(Handlers, ARefusalEmptiesTheOldResultsBesideTheNewPower) {
    ShownForm shown;
    shown.typeInto("Edit1", u"2000");
    shown.typeInto("Edit2", u"0.5");
    shown.click("BitBtn1");
    // Without old results on show, finding them empty after the refusal would prove nothing, so
    // the test stops here if the first calculation failed.
    ASSERT_EQ(shown.text("Edit3"), "2739,726");

    shown.click("RadioButton3");
    shown.setText("Edit1", "300");
    shown.setText("Edit2", "0,3");
    std::string powerWhileOpen;
    // The callback reads Edit4 while the box is still open, which shows that the new power is
    // written before the notice appears and not after it is closed.
    BoxCatcher catcher(BoxCatcher::Dismiss::PressEscape,
                       [&] { powerWhileOpen = shown.text("Edit4"); });
    shown.click("BitBtn1");
    ExpectNotice(catcher, kLowLoadNotice);
    // The figure agrees with 300 · 0,3 · 0,65 = 58,5. The same factor gives the 292,5 expected for
    // 1500 and 0,3 with RadioButton3 above.
    EXPECT_EQ(powerWhileOpen, "58,5");
    EXPECT_EQ(AllFields(shown), With(Blank(), {{"Edit1", "300"}, {"Edit2", "0,3"},
                                               {"Edit36", "12"}, {"Edit4", "58,5"}}));
}

TEST_F(Handlers, CoilTurns) {
    struct Case {
        std::u16string inductance;
        std::u16string length;
        std::u16string diameter;
        const char* turns;
    };
    // The counts agree with sqrt(L · (45·D + 100·l)) / D, shown to four digits: 100, 10 and 5 give
    // sqrt(100 · 1225) / 5 = 350 / 5 = 70. Periods and commas are mixed in the inputs, as both are
    // typed as a comma.
    const Case cases[] = {
        {u"10", u"5", u"3", "26,56"},
        {u"1.5", u"2", u"2", "10,43"},
        {u"100", u"10", u"5", "70"},
        {u"0,5", u"1", u"1", "8,515"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns);
        ShownForm shown;
        shown.typeInto("Edit26", c.inductance);
        shown.typeInto("Edit27", c.length);
        shown.typeInto("Edit28", c.diameter);
        BoxCatcher catcher;
        shown.click("BitBtn4");
        ExpectNoBox(catcher);
        EXPECT_EQ(shown.text("Edit29"), c.turns);
    }
}

TEST_F(Handlers, CoilTurnsAskForAMissingValue) {
    struct Case {
        std::u16string inductance;
        const std::string& notice;
        FieldTexts writes;
    };
    // The values are checked in order and the first missing one ends the work. An empty inductance
    // becomes 0 and the length is not touched; with 10 given, the length becomes 0 and the
    // diameter is not touched.
    const Case cases[] = {
        {u"", kInductanceZeroNotice, {{"Edit26", "0"}}},
        {u"10", kZeroNotice, {{"Edit26", "10"}, {"Edit27", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        ShownForm shown;
        // An old result is put in place first. The expected fields leave Edit29 empty, so the
        // refusal has to remove it.
        shown.setText("Edit29", "26,56");
        shown.typeInto("Edit26", c.inductance);
        BoxCatcher catcher(BoxCatcher::Dismiss::PressEscape);
        shown.click("BitBtn4");
        ExpectNotice(catcher, c.notice);
        EXPECT_EQ(AllFields(shown), With(Blank(), c.writes));
    }
}

TEST_F(Handlers, EachClearButtonEmptiesItsOwnSection) {
    ShownForm shown;
    shown.click("RadioButton2");
    shown.typeInto("Edit1", u"2000");
    shown.typeInto("Edit2", u"0.3");
    shown.click("BitBtn1");
    shown.typeInto("Edit26", u"10");
    shown.typeInto("Edit27", u"5");
    shown.typeInto("Edit28", u"3");
    shown.click("BitBtn4");
    const FieldTexts filled = AllFields(shown);
    // Both calculations must have filled each of the 36 fields, or a clear button that missed one
    // could pass unnoticed.
    for (const auto& [field, text] : filled) ASSERT_NE(text, "") << field;

    shown.click("BitBtn2");
    FieldTexts piNetworkCleared = Blank();
    for (const char* coil : {"Edit26", "Edit27", "Edit28", "Edit29"}) {
        piNetworkCleared[coil] = filled.at(coil);
    }
    EXPECT_EQ(AllFields(shown), piNetworkCleared);
    EXPECT_EQ(SendMessageW(shown.control("RadioButton2"), BM_GETCHECK, 0, 0), BST_CHECKED);

    // Edit1 is filled again so that the coil section's button has something outside its section to
    // leave alone.
    shown.typeInto("Edit1", u"2000");
    shown.click("BitBtn5");
    EXPECT_EQ(AllFields(shown), With(Blank(), {{"Edit1", "2000"}}));
}
