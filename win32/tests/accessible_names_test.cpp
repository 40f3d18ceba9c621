// SPDX-License-Identifier: GPL-3.0-or-later
// The names screen readers announce for the controls. Wine cannot read a dynamic annotation
// back, so a recording stand-in takes the place of the system's annotation service.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shown_form.h"
#include "tests/golden/accessible_names.h"
#include "win32/main_window.h"
#include "win32/sheet_form.h"
#include "win32/wide_text.h"
#include "window/control_table.h"

namespace {

// Gives a form an annotator that only writes down its calls, then compares what was named and
// forgotten with the tables of controls. Names are kept by window handle, so each test maps
// control names to handles while the windows exist and uses the handles afterwards as plain keys.
// The record is declared before the form and handed over by reference, because the form's windows
// are still being forgotten while the form is destroyed.
struct Annotations {
    // A list for each window, so that naming a control twice shows up as a second entry instead of
    // overwriting the first.
    std::map<HWND, std::vector<std::string>> names;
    std::vector<HWND> forgotten;
};

class RecordingAnnotator final : public tubepi::win32::NameAnnotator {
public:
    explicit RecordingAnnotator(Annotations& record) : record_(record) {}
    void Name(HWND control, std::wstring_view name) override {
        record_.names[control].push_back(tubepi::win32::Narrow(name));
    }
    void Forget(HWND control) override { record_.forgotten.push_back(control); }

private:
    Annotations& record_;
};

}  // namespace

TEST(AccessibleNames, EachControlIsNamedOnceAsTheTableSaysAndForgottenWithTheWindow) {
    Annotations record;
    std::map<std::string, HWND> windows;
    {
        // The form lives only in this inner block: its end destroys the windows, and the checks
        // below see the finished record.
        tubepi::win32::TForm1 form(tubepi::win32::TForm1::Role::Embedded,
                                   std::make_unique<RecordingAnnotator>(record));
        for (const tubepi::Control& control : tubepi::Controls()) {
            windows[control.name] = form.ChildWindow(control.name);
        }
    }
    std::map<std::string, std::string> named;
    for (const auto& [name, window] : windows) {
        const auto given = record.names.find(window);
        // A control without a window, or one that was never named, stays out of the result; the
        // comparison below fails if the table expected a name for it.
        if (window == nullptr || given == record.names.end()) continue;
        ASSERT_EQ(given->second.size(), 1u) << name;
        named[name] = given->second.front();
    }
    std::map<std::string, std::string> expected;
    for (const auto& [control, name] : tubepi::golden::kAccessibleNames) {
        expected[std::string(control)] = std::string(name);
    }
    // Labels and frames get no name of their own.
    EXPECT_EQ(named, expected);
    // Catches names given to windows outside the control table, which the loop above never looks
    // up.
    EXPECT_EQ(record.names.size(), expected.size());

    std::vector<HWND> forgotten = record.forgotten;
    std::vector<HWND> wanted;
    for (const auto& [control, name] : expected) wanted.push_back(windows[control]);
    // The order of destruction does not matter, so both lists are sorted. Duplicates stay in, so a
    // window forgotten twice still fails.
    std::ranges::sort(forgotten);
    std::ranges::sort(wanted);
    EXPECT_EQ(forgotten, wanted);
}

TEST(AccessibleNames, TheSheetWindowsControlsAreNamedThroughTheSamePathAndForgottenWithIt) {
    Annotations record;
    tubepi::win32::TForm1 form(tubepi::win32::TForm1::Role::Embedded,
                               std::make_unique<RecordingAnnotator>(record));
    // Taken before the sheet opens, so that the names added later can be counted apart from the
    // main window's.
    const std::size_t mainWindowNames = record.names.size();
    form.OpenSheet();
    const tubepi::win32::SheetForm& sheet = *form.Sheet();

    std::vector<HWND> wanted;
    for (const tubepi::SheetControl& control :
         tubepi::SheetControls(tubepi::win32::UserSheetStyle().language)) {
        if (control.accessibleName.empty()) continue;
        const HWND window = sheet.ChildWindow(control.name);
        ASSERT_NE(window, nullptr) << control.name;
        EXPECT_EQ(record.names[window], std::vector<std::string>{control.accessibleName}) << control.name;
        wanted.push_back(window);
    }
    ASSERT_FALSE(wanted.empty());
    EXPECT_EQ(record.names.size(), mainWindowNames + wanted.size());

    // Only the sheet window goes while the form lives on, so the forgotten handles must be the
    // sheet's alone.
    DestroyWindow(sheet.Window());
    std::vector<HWND> forgotten = record.forgotten;
    std::ranges::sort(forgotten);
    std::ranges::sort(wanted);
    EXPECT_EQ(forgotten, wanted);
}

TEST(AccessibleNames, InEnglishTheNamesAreTheEnglishTablesNames) {
    using tubepi::i18n::Language;
    Annotations record;
    const SpokenLanguage english(Language::English);
    tubepi::win32::TForm1 form(tubepi::win32::TForm1::Role::Embedded, std::make_unique<RecordingAnnotator>(record));
    for (const auto& [control, russian] : tubepi::golden::kAccessibleNames) {
        SCOPED_TRACE(control);
        // The lookup is dereferenced unchecked: each control of the golden list must exist in the
        // control table.
        const std::string name = tubepi::AccessibleName(*tubepi::FindControl(control, Language::English), Language::English);
        EXPECT_EQ(record.names[form.ChildWindow(control)], std::vector<std::string>{name});
        // Every word of it is translated.
        const std::wstring wide = tubepi::win32::Widen(name);
        EXPECT_TRUE(std::ranges::none_of(wide, [](wchar_t c) { return c >= 0x0400 && c <= 0x04FF; })) << russian;
    }
}
