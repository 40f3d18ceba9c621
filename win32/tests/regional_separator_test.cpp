// The decimal separator follows the user's regional settings, read again when the system
// announces their change.

#include <string>

#include <gtest/gtest.h>

#include "core/numeric_fields.h"
#include "shown_form.h"
#include "win32/regional_separator.h"

TEST(RegionalSeparator, TheSettingsOneCharacterOrAPeriod) {
    struct Case {
        std::wstring setting;
        char separator;
    };
    const Case cases[] = {
        {L",", ','}, {L".", '.'}, {L"'", '\''},
        // Unusable: nothing, more than one character, a character the fields cannot hold.
        {L"", '.'}, {L",,", '.'}, {L"\u066B", '.'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tubepi::win32::SeparatorOfSetting(c.setting), c.separator)
            << static_cast<int>(c.setting.empty() ? 0 : c.setting[0]);
    }
}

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
