// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator follows the user's regional settings, read again when the system
// announces their change.

#include <gtest/gtest.h>

#include "core/numeric_fields.h"
#include "shown_form.h"

TEST(RegionalSeparator, AChangeOfTheSettingsTakesEffectAtOnce) {
    wchar_t original[8] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, original, 8);
    ShownForm shown;
    struct Case {
        const wchar_t* setting;
        char separator;
    };
    for (const Case& c : {Case{L",", ','}, Case{L".", '.'}, Case{L",", ','}, Case{L"::", '.'}}) {
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, c.setting));
        tubepi::SetDecimalSeparator('x');
        // Another setting's change leaves the separator alone.
        SendMessageW(shown.window(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"));
        EXPECT_EQ(tubepi::DecimalSeparator(), 'x');
        SendMessageW(shown.window(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
        EXPECT_EQ(tubepi::DecimalSeparator(), c.separator);
    }
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, original);
    tubepi::SetDecimalSeparator(',');
    shown.typeInto("Edit1", u"1.5");
    EXPECT_EQ(shown.text("Edit1"), "1,5");
}
