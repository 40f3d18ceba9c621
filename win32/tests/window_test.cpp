// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a whole: caption, fixed size, place on the screen, the places of its
// controls, the focus at start-up, the tab order and the radio group.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shown_form.h"
#include "win32/message_loop.h"
#include "win32/wide_text.h"

namespace {

// Both ends are included: Edits(26, 36) gives eleven names, Edit26 to Edit36.
std::vector<std::string> Edits(int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) names.push_back("Edit" + std::to_string(number));
    return names;
}

// The focus chain with the given radio button as the one checked.
std::vector<std::string> TabChain(const std::string& checkedRadio) {
    // The radio group is a single stop, held by its checked button, so the chain has 3 + 1 + 25 +
    // 2 + 11 = 42 names. BitBtn4 and BitBtn5 come between Edit25 and Edit26.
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
    // The two points are the box's corners; a null source window means that they are in screen
    // coordinates.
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
    // Both icons are read from the window class, not asked of the window, so they must have been
    // set when the class was registered.
    EXPECT_NE(GetClassLongPtrW(shown.window(), GCLP_HICON), 0);
    EXPECT_NE(GetClassLongPtrW(shown.window(), GCLP_HICONSM), 0);
}

// One window goes through all the changes in turn, and after each its frame must be back at the
// rectangle it had when first shown, position included. The queue is pumped before measuring, so
// that a correction made from a posted message counts as well.
TEST(Window, EveryChangeOfSizeIsUndone) {
    struct Change {
        const char* name;
        void (*make)(HWND window);
    };
    const Change changes[] = {
        {"a larger size",
         [](HWND window) { SetWindowPos(window, nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER); }},
        {"a smaller size",
         [](HWND window) { SetWindowPos(window, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER); }},
        {"ShowWindow maximising", [](HWND window) { ShowWindow(window, SW_MAXIMIZE); }},
        {"the system menu's Maximize",
         [](HWND window) { SendMessageW(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0); }},
        {"a double-click on the caption",
         [](HWND window) { SendMessageW(window, WM_NCLBUTTONDBLCLK, HTCAPTION, 0); }},
        {"minimising and restoring",
         [](HWND window) {
             // Both steps belong to one change, because the frame is compared only after the
             // restoring; a window left minimised is checked separately at the end.
             ShowWindow(window, SW_MINIMIZE);
             ShowWindow(window, SW_RESTORE);
         }},
    };
    ShownForm shown;
    RECT start;
    GetWindowRect(shown.window(), &start);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make(shown.window());
        shown.pump();
        RECT frame;
        GetWindowRect(shown.window(), &frame);
        EXPECT_TRUE(EqualRect(&frame, &start))
            << frame.left << ", " << frame.top << " to " << frame.right << ", " << frame.bottom;
        const RECT client = ClientRect(shown.window());
        // The client area starts at 0, 0, so its right and bottom are its width and height.
        EXPECT_EQ(client.right, 585);
        EXPECT_EQ(client.bottom, 418);
        EXPECT_FALSE(IsZoomed(shown.window()));
    }
    // A minimised window stays so until it is restored.
    ShowWindow(shown.window(), SW_MINIMIZE);
    shown.pump();
    EXPECT_TRUE(IsIconic(shown.window()));
    // The window keeps the styles for a sizing border and a maximise box, so its fixed size cannot
    // come from leaving them out; it has to come from how the window handles its messages.
    const LONG_PTR style = GetWindowLongPtrW(shown.window(), GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
}

// A window manager that answers each request for the window's own size with one of its own, as
// a tiling one does; under Wine such answers come back as size changes of the window.
class InsistingWindowManager {
public:
    // The form and the manager's window are stored before the hook is set, since Watch uses both
    // as soon as it is called.
    explicit InsistingWindowManager(HWND form) {
        form_ = form;
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = Answer;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"InsistingWindowManager";
        RegisterClassW(&windowClass);
        // A message-only window is never shown, but it receives posted messages through this
        // thread's queue like any other.
        manager_ = CreateWindowW(L"InsistingWindowManager", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        // This kind of hook sees each message sent to a window of this thread before the window's
        // own procedure does, so Watch reads the size as it was requested, not as the form may
        // have changed it.
        hook_ = SetWindowsHookExW(WH_CALLWNDPROC, Watch, nullptr, GetCurrentThreadId());
    }
    // The hook goes first, so that Watch can no longer post to a manager window that is gone.
    ~InsistingWindowManager() {
        UnhookWindowsHookEx(hook_);
        DestroyWindow(manager_);
    }
    InsistingWindowManager(const InsistingWindowManager&) = delete;
    InsistingWindowManager& operator=(const InsistingWindowManager&) = delete;

    static constexpr int kWidth = 700;
    static constexpr int kHeight = 500;

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        const auto& call = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && call.hwnd == form_ && call.message == WM_WINDOWPOSCHANGING) {
            const auto& position = *reinterpret_cast<const WINDOWPOS*>(call.lParam);
            // Moves without a size and requests for the manager's own width get no answer, so its
            // SetWindowPos does not set off another by itself. When the form asks for a different
            // width, to return to its own size, one more answer is posted; if the form resisted
            // each answer in the same way, the two would go on without end.
            if ((position.flags & SWP_NOSIZE) == 0 && position.cx != kWidth) {
                // Posted rather than sent, so that the answer arrives from the queue after the
                // current size change, not nested inside it.
                PostMessageW(manager_, WM_APP, 0, 0);
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static LRESULT CALLBACK Answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_APP) return DefWindowProcW(window, message, wParam, lParam);
        SetWindowPos(form_, nullptr, 0, 0, kWidth, kHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }

    // Windows calls Watch and Answer without a pointer to the object, so what they need is static.
    // Only one manager can therefore be in use at a time.
    static inline HWND form_ = nullptr;
    static inline HWND manager_ = nullptr;
    HHOOK hook_ = nullptr;
};

// The form must return to its own size and yet stop arguing with the manager. The manager is
// declared after the form and so destroyed before it, which removes the hook while the form still
// exists.
TEST(Window, LetsBeAWindowManagerThatInsistsOnItsSize) {
    ShownForm shown;
    InsistingWindowManager manager(shown.window());
    SetWindowPos(shown.window(), nullptr, 0, 0, InsistingWindowManager::kWidth,
                 InsistingWindowManager::kHeight, SWP_NOMOVE | SWP_NOZORDER);
    // Without an end to the answers the queue would never empty.
    constexpr int kEnough = 1000;
    int handled = 0;
    MSG message;
    // Messages are taken one by one because a loop that runs until the queue is empty might not
    // return here. This one ends on an empty queue or after 1000 messages, and a count below 1000
    // proves that the queue did empty.
    while (handled < kEnough && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        tubepi::win32::DispatchQueued(shown.window(), message);
        ++handled;
    }
    EXPECT_LT(handled, kEnough);
    const RECT client = ClientRect(shown.window());
    EXPECT_EQ(client.right, 585);
    EXPECT_EQ(client.bottom, 418);
}

TEST(Window, CentredOnThePrimaryScreen) {
    ShownForm shown;
    RECT frame;
    GetWindowRect(shown.window(), &frame);
    // These are the margins to the right of the frame and below it. With 433 spare pixels, for
    // example, they split into 216 and 217, hence the tolerance of one.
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
    // Each box is left, top, right, bottom in pixels of the parent's client area, with right and
    // bottom exclusive: Edit1 is 49 wide and 21 high.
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
    // A label's size depends on the font, so only its top left corner is compared exactly; its
    // width is held against a longer label's and its height against a minimum.
    const RECT title = BoxInParent(shown.control("Label13"));
    EXPECT_EQ(letter.left, 8);
    EXPECT_EQ(letter.top, 168);
    EXPECT_LT(letter.right - letter.left, title.right - title.left);
    EXPECT_GE(letter.bottom - letter.top, 13);
}

TEST(Window, ControlsThatTakeTheFocusLieAboveTheLabels) {
    ShownForm shown;
    std::vector<std::string> stack;  // from the top down
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it, so a smaller index in the
    // stack means nearer the top.
    for (HWND child = GetWindow(shown.window(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        // Children that the table does not name are skipped.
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
    // The answer carries the default button's id in its low word and DC_HASDEFID in its high word;
    // without that flag there is no default, shown as an empty name.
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
    // The check is set before the walk, because it decides which radio button is the group's tab
    // stop.
    shown.click(checkedRadio);
    const std::vector<std::string> chain = TabChain(checkedRadio);

    shown.focus("BitBtn1");
    // The starting focus is recorded too, so 42 presses give 43 names, with BitBtn1 both first and
    // last.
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
    // Because the list starts and ends with BitBtn1, its reverse is exactly the walk with
    // Shift+Tab.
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
    // Both start from values that the checks below would reject, so they pass only if the field
    // has answered.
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
        // The names are joined, so two checked buttons or none would also differ from the single
        // name expected.
        std::string names;
        for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
            if (IsChecked(shown, name)) names += name;
        }
        return names;
    };
    EXPECT_EQ(checked(), "RadioButton1");
    // RadioButton1 is checked at the start, so it comes last: every click then moves the check,
    // and the arrow key sets out from RadioButton1.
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
    // The handle is kept from before the click, to be tested once the window is gone.
    HWND window = shown.window();
    shown.click("BitBtn3");
    EXPECT_FALSE(IsWindow(window));
    MSG quit;
    EXPECT_FALSE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE))
        << "a window inside another program must not end its loop";
}
