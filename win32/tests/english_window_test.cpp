// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in English: each text of the control table and each hint from the translation
// file, in the same places as the Russian window's; the caption, the notices and the menus'
// own items in English too.

#include <map>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "box_catcher.h"
#include "i18n/texts.h"
#include "menu_picker.h"
#include "shown_form.h"
#include "win32/main_commands.h"
#include "win32/wide_text.h"
#include "window/control_table.h"

namespace {

using tubepi::i18n::Language;

// Opens the main window in English and derives what it should show by translating the Russian
// control table. Equality alone would also hold for a text left in Russian on both sides, so texts
// with Cyrillic letters must differ from their translation as well. The layout test builds the
// window once in each language and compares the boxes by control name.
bool HasCyrillic(std::string_view utf8) {
    for (const wchar_t c : tubepi::win32::Widen(utf8)) {
        if (c >= 0x0400 && c <= 0x04FF) return true;
    }
    return false;
}

std::string English(std::string_view russian) { return std::string(tubepi::i18n::Translated(russian, Language::English)); }

// A child's box in its parent's client area.
RECT BoxInParent(HWND child) {
    RECT box;
    GetWindowRect(child, &box);
    // Treats the rectangle as two points, its top left and bottom right corners, and converts both
    // from screen coordinates.
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&box), 2);
    return box;
}

std::map<std::string, RECT> Boxes(Language language) {
    // Declared before the form, so the language is set when the form is built and outlasts it.
    const SpokenLanguage spoken(language);
    ShownForm shown;
    std::map<std::string, RECT> boxes;
    for (const tubepi::Control& control : tubepi::Controls()) {
        // Controls without a window of their own are left out of the map.
        if (HWND window = shown.control(control.name)) boxes[control.name] = BoxInParent(window);
    }
    return boxes;
}

class EnglishWindow : public testing::Test {
protected:
    // Members are built in the order they are declared and destroyed in reverse, so the language
    // must stay above the form.
    SpokenLanguage english_{Language::English};
    ShownForm shown_;
};

}  // namespace

TEST_F(EnglishWindow, TextsAndHintsAreTheTranslationsOfTheRussianOnes) {
    std::map<std::string, std::string> hints;
    for (const tubepi::Control& russian : tubepi::Controls(Language::Russian)) {
        SCOPED_TRACE(russian.name);
        // Collected before controls without a window are skipped, since such a control can have a
        // hint too.
        if (!russian.hint.empty()) hints[russian.name] = English(russian.hint);
        if (HasCyrillic(russian.hint)) {
            EXPECT_NE(English(russian.hint), russian.hint);
        }
        HWND window = shown_.control(russian.name);
        if (window == nullptr) continue;
        EXPECT_EQ(tubepi::win32::WindowText(window), English(russian.text));
        if (HasCyrillic(russian.text)) {
            EXPECT_NE(English(russian.text), russian.text);
        }
    }
    EXPECT_EQ(shown_.hints(), hints);

    const std::string_view russianCaption = tubepi::WindowCaption(Language::Russian);
    EXPECT_EQ(tubepi::win32::WindowText(shown_.window()), English(russianCaption));
    EXPECT_NE(English(russianCaption), russianCaption);
}

TEST_F(EnglishWindow, NoticesAreInEnglish) {
    // Must exist before the click, which does not return until the box is closed.
    BoxCatcher catcher;
    shown_.click("BitBtn1");
    ASSERT_TRUE(catcher.box().has_value());
    EXPECT_EQ(catcher.box()->text, "The value must not be zero !");
}

TEST_F(EnglishWindow, TheMenusOwnItemsAreInEnglish) {
    const std::string openSheet(tubepi::i18n::Translate(tubepi::i18n::Text::OpenSheet, Language::English));
    const std::string lIntoCoil(tubepi::i18n::Translate(tubepi::i18n::Text::LIntoCoil, Language::English));
    EXPECT_NE(openSheet, tubepi::i18n::Translate(tubepi::i18n::Text::OpenSheet, Language::Russian));
    EXPECT_NE(lIntoCoil, tubepi::i18n::Translate(tubepi::i18n::Text::LIntoCoil, Language::Russian));

    // FALSE gives the window's own copy of the system menu with the added item; TRUE would reset
    // the menu.
    HMENU system = GetSystemMenu(shown_.window(), FALSE);
    wchar_t item[128] = {};
    GetMenuStringW(system, tubepi::win32::kOpenSheetCommand, item, 128, MF_BYCOMMAND);
    EXPECT_EQ(tubepi::win32::Narrow(item), openSheet);

    MenuPicker picker;
    HWND field = shown_.control(tubepi::BandResults().front().l);
    // A position of -1 is what the keyboard's menu key sends, so no mouse position is needed. The
    // message is only queued here and handled in pump().
    PostMessageW(field, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(field), -1);
    shown_.pump();
    // Stops the test before the two items are indexed.
    ASSERT_GE(picker.items().size(), 2u);
    EXPECT_EQ(picker.items()[0].text, openSheet);
    EXPECT_EQ(picker.items()[1].text, lIntoCoil);
}

// Labels take the width of their text; everything else keeps its box, and every control its
// place.
TEST(EnglishWindowLayout, ControlsLieWhereTheRussianOnesDo) {
    const std::map<std::string, RECT> russian = Boxes(Language::Russian);
    const std::map<std::string, RECT> english = Boxes(Language::English);
    // With equal sizes, and at() throwing for an unknown name, both windows must have the same
    // controls.
    ASSERT_EQ(english.size(), russian.size());
    for (const auto& [name, box] : russian) {
        SCOPED_TRACE(name);
        const RECT& other = english.at(name);
        EXPECT_EQ(other.left, box.left);
        EXPECT_EQ(other.top, box.top);
        EXPECT_EQ(other.bottom, box.bottom);
        // A label's right edge follows the length of its translated text, so only the other kinds
        // must keep theirs.
        if (tubepi::FindControl(name)->kind != tubepi::ControlKind::Label) {
            EXPECT_EQ(other.right, box.right);
        }
    }
}
