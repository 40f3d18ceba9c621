// The window as a whole: caption, fixed client area, place on the screen, the places of its
// controls, the focus at start-up, the tab order and the radio group.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shown_form.h"
#include "win32/wide_text.h"

namespace {

std::vector<std::string> Edits(int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) names.push_back("Edit" + std::to_string(number));
    return names;
}

// The focus chain with the given radio button as the one checked.
std::vector<std::string> TabChain(const std::string& checkedRadio) {
    std::vector<std::string> chain{"BitBtn1", "BitBtn2", "BitBtn3", checkedRadio};
    for (const std::string& name : Edits(1, 25)) chain.push_back(name);
    chain.insert(chain.end(), {"BitBtn4", "BitBtn5"});
    for (const std::string& name : Edits(26, 36)) chain.push_back(name);
    return chain;
}

RECT ClientRect(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return client;
}

// A child's box in its parent's client area.
RECT BoxInParent(HWND child) {
    RECT box;
    GetWindowRect(child, &box);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&box), 2);
    return box;
}

bool IsChecked(ShownForm& shown, const char* radio) {
    return SendMessageW(shown.control(radio), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

}  // namespace

TEST(Window, CaptionAndIcon) {
    ShownForm shown;
    wchar_t caption[128] = {};
    GetWindowTextW(shown.window(), caption, 128);
    EXPECT_EQ(tubepi::win32::Narrow(caption),
              " БЬIСТРЬIЙ РАЗЧЕТ  П-ФИЛЬТРА ЛАМПОВОГО УСИЛИТЕЛЯ С  ВЬIХОДОМ 50 ОМ");
    // Each "ЬI" is a Cyrillic soft sign followed by a Latin capital I.
    EXPECT_EQ(std::wstring(caption).substr(2, 2), L"\u042CI");
    EXPECT_NE(GetClassLongPtrW(shown.window(), GCLP_HICON), 0);
    EXPECT_NE(GetClassLongPtrW(shown.window(), GCLP_HICONSM), 0);
}

TEST(Window, ClientAreaStaysFixed) {
    ShownForm shown;
    const auto expectFixed = [&shown](const char* after) {
        const RECT client = ClientRect(shown.window());
        EXPECT_EQ(client.right, 585) << after;
        EXPECT_EQ(client.bottom, 418) << after;
    };
    expectFixed("at start");
    SetWindowPos(shown.window(), nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
    shown.pump();
    expectFixed("a resize");
    ShowWindow(shown.window(), SW_MAXIMIZE);
    shown.pump();
    expectFixed("maximising");
    EXPECT_FALSE(IsZoomed(shown.window()));
    const LONG_PTR style = GetWindowLongPtrW(shown.window(), GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
}

TEST(Window, CentredOnThePrimaryScreen) {
    ShownForm shown;
    RECT frame;
    GetWindowRect(shown.window(), &frame);
    const int right = GetSystemMetrics(SM_CXSCREEN) - frame.right;
    const int bottom = GetSystemMetrics(SM_CYSCREEN) - frame.bottom;
    // Margins on opposite sides differ by the odd pixel at most.
    EXPECT_LE(std::abs(frame.left - right), 1) << frame.left << " " << right;
    EXPECT_LE(std::abs(frame.top - bottom), 1) << frame.top << " " << bottom;
}

TEST(Window, ControlsStandWhereTheLayoutPutsThem) {
    struct Place {
        const char* name;
        RECT box;
    };
    const Place places[] = {
        {"Edit1", {104, 24, 153, 45}},    {"Edit36", {256, 48, 305, 72}},
        {"Edit29", {368, 328, 441, 349}}, {"Edit35", {248, 328, 313, 349}},
        {"BitBtn3", {224, 376, 313, 409}}, {"BitBtn5", {472, 320, 577, 353}},
        {"RadioButton3", {496, 136, 562, 153}}, {"Image1", {328, 0, 577, 129}},
    };
    ShownForm shown;
    for (const Place& place : places) {
        const RECT box = BoxInParent(shown.control(place.name));
        EXPECT_TRUE(EqualRect(&box, &place.box))
            << place.name << " at " << box.left << ", " << box.top << " to " << box.right << ", "
            << box.bottom;
    }
    // Labels are as high as their font and as wide as their text.
    const RECT letter = BoxInParent(shown.control("Label42"));  // "I"
    const RECT title = BoxInParent(shown.control("Label13"));
    EXPECT_EQ(letter.left, 8);
    EXPECT_EQ(letter.top, 168);
    EXPECT_LT(letter.right - letter.left, title.right - title.left);
    EXPECT_GE(letter.bottom - letter.top, 13);
}

TEST(Window, ControlsThatTakeTheFocusLieAboveTheLabels) {
    ShownForm shown;
    std::vector<std::string> stack;  // from the top down
    for (HWND child = GetWindow(shown.window(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (const std::string name = shown.nameOf(child); !name.empty()) stack.push_back(name);
    }
    const auto depth = [&stack](const char* name) {
        return std::find(stack.begin(), stack.end(), name) - stack.begin();
    };
    EXPECT_LT(depth("Edit36"), depth("Label49"));
    EXPECT_LT(depth("Edit1"), depth("Image1"));
    // "Q  =" is drawn over the right end of the label beneath it.
    EXPECT_LT(depth("Label49"), depth("Label31"));
}

TEST(Window, FocusStartsOnTheDefaultCalculateButton) {
    ShownForm shown;
    EXPECT_EQ(shown.focusName(), "BitBtn1");
    const auto defaultButton = [&shown] {
        const LRESULT answer = SendMessageW(shown.window(), DM_GETDEFID, 0, 0);
        return HIWORD(answer) == DC_HASDEFID ? shown.nameOf(GetDlgItem(shown.window(), LOWORD(answer)))
                                             : std::string();
    };
    EXPECT_EQ(defaultButton(), "BitBtn1");
    // The default follows the focus from button to button, and no field has one.
    shown.press(VK_TAB);
    EXPECT_EQ(defaultButton(), "BitBtn2");
    shown.focus("Edit1");
    EXPECT_EQ(defaultButton(), "");
}

class TabOrder : public testing::TestWithParam<std::string> {};

TEST_P(TabOrder, CyclesThroughTheChainAndWraps) {
    const std::string checkedRadio = GetParam();
    ShownForm shown;
    shown.click(checkedRadio);
    const std::vector<std::string> chain = TabChain(checkedRadio);

    shown.focus("BitBtn1");
    std::vector<std::string> forwards{shown.focusName()};
    for (std::size_t step = 0; step < chain.size(); ++step) {
        shown.press(VK_TAB);
        forwards.push_back(shown.focusName());
    }
    std::vector<std::string> expected = chain;
    expected.push_back("BitBtn1");
    EXPECT_EQ(forwards, expected);

    std::vector<std::string> backwards{shown.focusName()};
    for (std::size_t step = 0; step < chain.size(); ++step) {
        shown.press(VK_TAB, kShift);
        backwards.push_back(shown.focusName());
    }
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(backwards, expected);
}

INSTANTIATE_TEST_SUITE_P(EachCheckedRadioButton, TabOrder,
                         testing::Values("RadioButton1", "RadioButton2", "RadioButton3"));

TEST(Window, FieldEnteredByKeyboardHasItsTextSelected) {
    ShownForm shown;
    shown.setText("Edit3", "2739,726");
    shown.focus("Edit2");
    shown.press(VK_TAB);
    EXPECT_EQ(shown.focusName(), "Edit3");
    DWORD start = 1;
    DWORD end = 0;
    SendMessageW(shown.control("Edit3"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 8u);
}

TEST(Window, RadioButtonsFormOneGroup) {
    ShownForm shown;
    const auto checked = [&shown] {
        std::string names;
        for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
            if (IsChecked(shown, name)) names += name;
        }
        return names;
    };
    EXPECT_EQ(checked(), "RadioButton1");
    for (const char* radio : {"RadioButton3", "RadioButton2", "RadioButton1"}) {
        shown.click(radio);
        EXPECT_EQ(checked(), radio);
    }
    // The arrow keys move the check within the group.
    shown.press(VK_RIGHT);
    EXPECT_EQ(checked(), "RadioButton2");
    EXPECT_EQ(shown.focusName(), "RadioButton2");
}

TEST(Window, ExitButtonClosesTheWindow) {
    ShownForm shown;
    HWND window = shown.window();
    shown.click("BitBtn3");
    EXPECT_FALSE(IsWindow(window));
    MSG quit;
    EXPECT_FALSE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE))
        << "a window inside another program must not end its loop";
}
