// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric key filter of each of the six input fields, fed with the messages that typing,
// shortcuts and pasting bring.

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "core/numeric_fields.h"
#include "shown_form.h"

namespace {

const char* const kInputFields[] = {"Edit1", "Edit2", "Edit26", "Edit27", "Edit28", "Edit36"};

// Characters typed as they arrive from the keyboard layout, or a key with its modifiers.
struct Key {
    UINT virtualKey;
    unsigned modifiers = kNoModifier;
};
using Input = std::variant<std::u16string, Key>;

// A selection of `length` characters from `start`; a negative length runs to the end. None
// leaves the caret at the end.
struct Selection {
    int start = -1;
    int length = 0;
};

constexpr Selection kNone{};
constexpr Selection kAll{0, -1};

struct KeyCase {
    const char* name;
    const char* startText;
    Selection selection;
    std::u16string clipboard;
    std::vector<Input> inputs;
    const char* endText;
};

const std::vector<KeyCase>& Cases() {
    static const std::vector<KeyCase> cases = {
        {"digits pass", "", kNone, u"", {u"0123456789"}, "0123456789"},
        {"a period types a comma", "", kNone, u"", {u"12.5"}, "12,5"},
        {"a second comma or period types nothing", "12,5", kNone, u"", {u",.3"}, "12,53"},
        // A typed character replaces the selection, so a comma inside it does not count.
        {"a comma over the whole text", "1,5", kAll, u"", {u",8"}, ",8"},
        {"a period over the whole text", "1,5", kAll, u"", {u".8"}, ",8"},
        {"a comma over the selected fraction", "1,5", {1, 2}, u"", {u",7"}, "1,7"},
        {"a period over a fraction selected with Shift+Left", "1,5", kNone, u"",
         {Key{VK_LEFT, kShift}, Key{VK_LEFT, kShift}, u".7"}, "1,7"},
        {"a comma over a digit, the comma kept", "1,5", {2, 1}, u"", {u",7"}, "1,7"},
        {"a comma over a selection holding the comma", "1,5", {0, 2}, u"", {u",2"}, ",25"},
        {"a digit replaces the selection", "1,5", kAll, u"", {u"7"}, "7"},
        {"signs, blanks and letters type nothing", "", kNone, u"", {u"-+ eEaZ/\u0436"}, ""},
        {"backspace erases", "123", kNone, u"", {u"\b"}, "12"},
        {"Enter and Escape type nothing", "1", kNone, u"", {u"\r\x1b"}, "1"},
        {"Ctrl+V pastes nothing", "", kNone, u"5", {Key{'V', kCtrl}}, ""},
        {"Ctrl+X cuts nothing", "12", kAll, u"", {Key{'X', kCtrl}}, "12"},
        {"Ctrl+A selects nothing", "5", kNone, u"", {Key{'A', kCtrl}, u"3"}, "53"},
        {"Alt with a digit types nothing", "1", kNone, u"", {Key{'5', kAlt}}, "1"},
        {"Shift+Insert pastes unfiltered", "", kNone, u"5,,x", {Key{VK_INSERT, kShift}}, "5,,x"},
        {"arrows and Delete keep their meaning", "123", kNone, u"",
         {Key{VK_LEFT}, Key{VK_LEFT}, u"9", Key{VK_HOME}, Key{VK_DELETE}}, "923"},
    };
    return cases;
}

class KeyFilter : public testing::Test {
protected:
    void SetUp() override { tubepi::SetDecimalSeparator(','); }
};

}  // namespace

// Every other input field holds a comma, so a filter that looked at the wrong field would
// refuse the comma typed here.
TEST_F(KeyFilter, TypedKeysInEachInputField) {
    ShownForm shown;
    for (const char* field : kInputFields) {
        for (const KeyCase& key : Cases()) {
            SCOPED_TRACE(std::string(field) + ": " + key.name);
            for (const char* other : kInputFields) shown.setText(other, "1,5");
            shown.click(field);
            shown.setText(field, key.startText);
            const int length = GetWindowTextLengthW(shown.control(field));
            const Selection selection = key.selection;
            const int start = selection.start < 0 ? length : selection.start;
            const int end = selection.length < 0 ? length : start + selection.length;
            SendMessageW(shown.control(field), EM_SETSEL, start, end);
            SetClipboardText(key.clipboard);
            for (const Input& input : key.inputs) {
                if (const auto* characters = std::get_if<std::u16string>(&input)) {
                    shown.type(*characters);
                } else {
                    const Key& press = std::get<Key>(input);
                    shown.press(press.virtualKey, press.modifiers);
                }
            }
            EXPECT_EQ(shown.text(field), key.endText);
            EXPECT_EQ(shown.focusName(), field);
        }
    }
}

TEST_F(KeyFilter, TheContextMenusPasteIsUnfiltered) {
    ShownForm shown;
    shown.focus("Edit26");
    SetClipboardText(u"-5,,e");
    SendMessageW(shown.control("Edit26"), WM_PASTE, 0, 0);
    EXPECT_EQ(shown.text("Edit26"), "-5,,e");
}

TEST_F(KeyFilter, APeriodSeparatorIsTypedForAPeriodOrAComma) {
    tubepi::SetDecimalSeparator('.');
    ShownForm shown;
    shown.typeInto("Edit1", u"1,5.2");
    shown.typeInto("Edit2", u"2.5,");
    EXPECT_EQ(shown.text("Edit1"), "1.52");
    EXPECT_EQ(shown.text("Edit2"), "2.5");
}

TEST_F(KeyFilter, TabLeavesAnInputField) {
    ShownForm shown;
    shown.focus("Edit28");
    shown.press(VK_TAB);
    EXPECT_EQ(shown.focusName(), "Edit29");
    EXPECT_EQ(shown.text("Edit28"), "");
}
