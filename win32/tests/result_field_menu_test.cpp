// SPDX-License-Identifier: GPL-3.0-or-later
// The Pi-network result fields' context menus, driven as a user drives a menu: the way into the
// builder's sheet first, on the nine L fields the way into the coil section next, then the edit
// control's standard items as far as a read-only field can use them.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "box_catcher.h"
#include "core/numeric_fields.h"
#include "i18n/texts.h"
#include "menu_picker.h"
#include "shown_form.h"
#include "win32/registry_settings.h"
#include "win32/sheet_form.h"
#include "window/control_table.h"

namespace {

using tubepi::BandResultFields;
using tubepi::BandResults;
using tubepi::i18n::Text;

std::string Translated(Text text) {
    return std::string(tubepi::i18n::Translate(text, tubepi::win32::UserSheetStyle().language));
}

class ResultFieldMenu : public testing::Test {
protected:
    void SetUp() override {
        tubepi::SetDecimalSeparator(',');
        RegDeleteTreeW(HKEY_CURRENT_USER, tubepi::win32::kSheetSettingsKey);
        shown_.typeInto("Edit1", u"2000");
        shown_.typeInto("Edit2", u"0.5");
        shown_.click("BitBtn1");
    }
    void TearDown() override { tubepi::SetDecimalSeparator('.'); }

    // The field's menu, opened by the right mouse button, with the item chosen or none.
    std::vector<CaughtItem> openMenu(std::string_view field, std::optional<int> pick = std::nullopt) {
        MenuPicker picker(pick);
        RECT box;
        GetWindowRect(shown_.control(field), &box);
        PostMessageW(shown_.control(field), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(shown_.control(field)),
                     MAKELPARAM(box.left + 4, box.top + 4));
        shown_.pump();
        return picker.items();
    }

    ShownForm shown_;
};

bool Offers(const std::vector<CaughtItem>& items, UINT id) {
    return std::any_of(items.begin(), items.end(), [id](const CaughtItem& item) { return item.id == id && item.enabled; });
}

bool Lists(const std::vector<CaughtItem>& items, UINT id) {
    return std::any_of(items.begin(), items.end(), [id](const CaughtItem& item) { return item.id == id; });
}

}  // namespace

TEST_F(ResultFieldMenu, EachResultFieldOffersTheSheetFirstAndEachLFieldTheCoilNext) {
    for (const BandResultFields& band : BandResults()) {
        for (const std::string_view field : {band.c1, band.l, band.c2}) {
            SCOPED_TRACE(field);
            const std::vector<CaughtItem> items = openMenu(field);
            ASSERT_GE(items.size(), 3u);
            EXPECT_EQ(items[0].text, Translated(Text::OpenSheet));
            const bool isL = field == band.l;
            EXPECT_EQ(items[1].text == Translated(Text::LIntoCoil), isL);
            // Select all is there for a field with text; what would change the field is greyed.
            EXPECT_TRUE(Lists(items, WM_COPY));
            EXPECT_TRUE(Offers(items, EM_SETSEL));
            for (const UINT editing : {WM_CUT, WM_PASTE, WM_CLEAR, EM_UNDO}) EXPECT_FALSE(Offers(items, editing));
        }
    }
    EXPECT_EQ(shown_.form().Sheet(), nullptr);
}

TEST_F(ResultFieldMenu, TheFirstItemOpensTheSheetOnce) {
    BoxCatcher catcher;
    openMenu("Edit30", 0);
    ASSERT_NE(shown_.form().Sheet(), nullptr);
    const HWND sheet = shown_.form().Sheet()->Window();
    EXPECT_TRUE(IsWindowVisible(sheet));
    EXPECT_EQ(shown_.form().Sheet()->Text(tubepi::sheet_control::kUa), "2000");
    SetActiveWindow(shown_.window());
    openMenu("Edit35", 0);
    EXPECT_EQ(shown_.form().Sheet()->Window(), sheet);
    EXPECT_EQ(GetActiveWindow(), sheet);
    EXPECT_FALSE(catcher.box().has_value());
}

TEST_F(ResultFieldMenu, LIntoTheCoilTakesTheBandsLAndTypingGoesOn) {
    for (const BandResultFields& band : BandResults()) {
        SCOPED_TRACE(band.l);
        shown_.setText("Edit26", "");
        shown_.setText("Edit27", "");
        const std::string l = shown_.text(band.l);
        ASSERT_FALSE(l.empty());
        openMenu(band.l, 1);
        EXPECT_EQ(shown_.text("Edit26"), l);
        EXPECT_EQ(shown_.focusName(), "Edit27");
        shown_.type(u"5x.");
        EXPECT_EQ(shown_.text("Edit27"), "5,");
    }
    shown_.typeInto("Edit28", u"3");
    BoxCatcher catcher;
    shown_.click("BitBtn4");
    EXPECT_FALSE(catcher.box().has_value());
    EXPECT_FALSE(shown_.text("Edit29").empty());
}
