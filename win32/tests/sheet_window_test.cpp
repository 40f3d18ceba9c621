// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet window driven with real messages: opened from the main window in every way, one at a
// time; live as the user types; its table, files and clipboard the command line's for the same
// inputs; its chart painted; Esc, Tab and Enter; and settings kept, or ignored when broken.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "box_catcher.h"
#include "cli/sheet_command.h"
#include "core/numeric_fields.h"
#include "shown_form.h"
#include "tests/window/text_sheet_table.h"
#include "win32/main_commands.h"
#include "win32/message_loop.h"
#include "win32/registry_settings.h"
#include "win32/sheet_form.h"
#include "win32/wide_text.h"
#include "window/sheet_inputs.h"
#include "window/sheet_table.h"

namespace {

using tubepi::MainWindowInputs;
using tubepi::SaveKind;
using tubepi::SheetTable;
using tubepi::i18n::Language;
using tubepi::win32::SheetForm;
using tubepi::win32::Widen;
namespace name = tubepi::sheet_control;

// Kept apart from kSheetSettingsKey, which the sheets opened from the main window use, so that a
// ShownSheet neither reads nor overwrites their settings.
constexpr wchar_t kScratchKey[] = L"Software\\tubepi\\Tests\\Sheet";

// Returns once the queue is empty, so posted keys have taken effect before a test looks at the
// result. It does not wait for anything that arrives later; Settle does that.
void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) tubepi::win32::DispatchQueued(nullptr, message);
}

// The open sheet windows of this thread.
int SheetWindows() {
    int count = 0;
    // A lambda used as a plain callback cannot capture, so the count travels through the LPARAM.
    // The callback returns TRUE even after a match, because a second sheet window has to be
    // counted too.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM counted) {
            wchar_t className[32] = {};
            GetClassNameW(window, className, 32);
            if (IsWindowVisible(window) && std::wstring(className) == L"TubepiSheet") ++*reinterpret_cast<int*>(counted);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// Reads the list view back with the messages it offers, so what is compared is the text in the
// control and not the data it was filled from. A list view does not tell its number of columns;
// its header control does.
SheetTable ShownTable(HWND list) {
    SheetTable table;
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    const auto text = [list](int row, int column) {
        wchar_t buffer[256] = {};
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = buffer;
        item.cchTextMax = 256;
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        return tubepi::win32::Narrow(buffer);
    };
    for (int c = 0; c < columns; ++c) {
        wchar_t buffer[256] = {};
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = buffer;
        column.cchTextMax = 256;
        SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
        // Less the no-break space that keeps a heading's last letter clear of the item's end.
        std::wstring heading = buffer;
        // The space is there for the drawing alone. Left in, it would make the heading differ from
        // the command line's, which has none.
        if (!heading.empty() && heading.back() == L'\u00A0') heading.pop_back();
        table.headers.push_back(tubepi::win32::Narrow(heading));
    }
    const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int r = 0; r < rows; ++r) {
        table.rows.emplace_back();
        for (int c = 0; c < columns; ++c) table.rows.back().push_back(text(r, c));
    }
    return table;
}

// What tubepi-sheet prints in Russian with a comma for these arguments, and that read back as
// the window's table.
std::string CommandOutput(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--lang", "ru"});
    std::ostringstream out;
    std::ostringstream err;
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value. On a
    // failure the command's error text goes into the test's message.
    EXPECT_EQ(tubepi::cli::RunSheetCommand(arguments, {{}, ','}, out, err), tubepi::cli::kDone) << err.str();
    return out.str();
}

// The callers pass 9 for the built-in bands and 10 when an extra frequency adds a row.
SheetTable CommandTable(std::vector<std::string> arguments, std::size_t bands) {
    return tubepi::TextSheetTable(CommandOutput(std::move(arguments)), bands);
}

std::string ClipboardText() {
    std::string text;
    if (!OpenClipboard(nullptr)) return text;
    // The handle stays the clipboard's property, so it is unlocked but not freed. The text is
    // copied out before the unlock and the close. An unavailable clipboard, or one without Unicode
    // text, gives an empty string.
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = tubepi::win32::Narrow(static_cast<const wchar_t*>(GlobalLock(data)));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

std::string FileBytes(const std::filesystem::path& path) {
    // Binary mode keeps line ends as they are in the file, which a comparison byte for byte needs.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

enum class PixelSource { Painted, Shown };

// A control's pixels, 0xRRGGBB each: as it paints itself into a bitmap now, or as the screen
// shows them.
std::vector<DWORD> WindowPixels(HWND window, PixelSource source = PixelSource::Painted) {
    RECT client;
    GetClientRect(window, &client);
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(memory, bitmap);
    if (source == PixelSource::Painted) {
        // The control draws itself into the memory bitmap, so this result does not depend on what
        // the screen holds. The other branch copies the screen and so also sees leftovers of an
        // earlier painting.
        SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    } else {
        BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    }
    // GetDIBits requires that the bitmap is not selected into a device context, so the old one
    // goes back first.
    SelectObject(memory, old);
    BITMAPINFO info{};
    // The negative height asks for rows from the top down, and 32 bits a pixel need no padding.
    // The pixel at x, y is therefore at y · width + x, which InkIn relies on.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> pixels(static_cast<std::size_t>(client.right * client.bottom));
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(client.bottom), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    // The fourth byte of a pixel carries no colour and may hold anything, so it is cleared before
    // pixels are compared.
    for (DWORD& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}

// The pixels in the ink of the chart's curves, RGB(0, 0, 0x44).
int InkPixels(const std::vector<DWORD>& pixels) {
    // Blue is the lowest byte of a 32-bit bitmap pixel, so the ink reads as 0x44 here, whereas the
    // COLORREF made by RGB(0, 0, 0x44) is 0x440000.
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), DWORD{0x44}));
}

// A sheet window of its own, with settings under a scratch key.
class ShownSheet {
public:
    explicit ShownSheet(MainWindowInputs main = {"2000", "0,5", "12", tubepi::sheet::TubeClass::AB},
                        tubepi::sheet::WriterStyle style = {Language::Russian, ','})
        : style_(style),
          form_(nullptr, main, style, std::make_unique<tubepi::win32::RegistrySettings>(kScratchKey),
                *annotator_) {
        form_.Show();
        Pump();
    }

    SheetForm& form() { return form_; }
    HWND control(std::string_view control) const { return form_.ChildWindow(control); }
    SheetTable table() const { return ShownTable(control(name::kTable)); }
    std::string text(std::string_view field) const { return form_.Text(field); }

    // Replaces the field's text as typed keys do.
    void retype(std::string_view field, std::u16string_view characters) {
        // The whole text is selected and erased with a backspace, then the characters are posted
        // one by one, so they pass the field's key filter. An empty string just empties the field.
        SetFocus(control(field));
        SendMessageW(control(field), EM_SETSEL, 0, -1);
        PostMessageW(control(field), WM_CHAR, VK_BACK, 1);
        for (char16_t character : characters) PostMessageW(control(field), WM_CHAR, character, 1);
        Pump();
    }
    void click(std::string_view button) {
        // BM_CLICK is sent, not posted, so the button's handler has finished on return. The pump
        // then serves whatever that handler left in the queue.
        SendMessageW(control(button), BM_CLICK, 0, 0);
        Pump();
    }
    void press(UINT key) {
        // The target is taken once, before the keys are posted: the key going down may move the
        // focus, as Tab does, and the release still belongs to the same control.
        HWND target = GetFocus();
        PostMessageW(target, WM_KEYDOWN, key, 1);
        PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
        Pump();
    }
    void selectRow(int row) {
        // The mask names the bits to change and the state gives their values. Selecting through
        // the control itself raises the list's usual notifications, as a click on the row would.
        LVITEMW state{};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(control(name::kTable), LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
        Pump();
    }

private:
    tubepi::sheet::WriterStyle style_;
    // Declared before form_, whose constructor is given the object it points to. Members are built
    // in order of declaration and destroyed in reverse, so the annotator is there for as long as
    // the form is.
    std::unique_ptr<tubepi::win32::NameAnnotator> annotator_ = tubepi::win32::SystemNameAnnotator();
    SheetForm form_;
};

class SheetWindow : public testing::Test {
protected:
    void SetUp() override {
        tubepi::SetDecimalSeparator(',');
        // Both keys are emptied, so each test opens its sheets with the default inputs and place,
        // whatever an earlier test or run has saved.
        RegDeleteTreeW(HKEY_CURRENT_USER, kScratchKey);
        RegDeleteTreeW(HKEY_CURRENT_USER, tubepi::win32::kSheetSettingsKey);
    }
    // The separator is shared by the whole process, so the period is put back for tests that
    // follow.
    void TearDown() override { tubepi::SetDecimalSeparator('.'); }
};

}  // namespace

TEST_F(SheetWindow, OpensFromTheMainWindowInEveryWayOnceWithItsInputs) {
    struct Way {
        const char* name;
        void (*open)(ShownForm&);
    };
    const Way ways[] = {
        {"F2 in a field", [](ShownForm& shown) { shown.focus("Edit36"), shown.press(VK_F2); }},
        {"F2 on a button", [](ShownForm& shown) { shown.focus("BitBtn1"), shown.press(VK_F2); }},
        {"a click on the schematic", [](ShownForm& shown) { shown.click("Image1"); }},
        {"the system menu",
         [](ShownForm& shown) {
             PostMessageW(shown.window(), WM_SYSCOMMAND, tubepi::win32::kOpenSheetCommand, 0);
             shown.pump();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ShownForm shown;
        shown.click("RadioButton2");
        // Q first: leaving the current field would put 12 into an empty one.
        shown.typeInto("Edit36", u"14");
        shown.typeInto("Edit1", u"2000");
        shown.typeInto("Edit2", u"0.3");
        BoxCatcher catcher;
        way.open(shown);
        ASSERT_NE(shown.form().Sheet(), nullptr);
        SheetForm& sheet = *shown.form().Sheet();
        EXPECT_TRUE(IsWindowVisible(sheet.Window()));
        EXPECT_EQ(GetActiveWindow(), sheet.Window());
        EXPECT_EQ(sheet.Text(name::kUa), "2000");
        EXPECT_EQ(sheet.Text(name::kIa), "0,3");
        EXPECT_EQ(sheet.Text(name::kQ), "14");
        EXPECT_EQ(sheet.Choice(name::kTubeClass), 1);
        EXPECT_EQ(SendMessageW(sheet.ChildWindow(name::kTable), LVM_GETITEMCOUNT, 0, 0), 9);
        // A second request brings the same window to the front, with the main window's inputs
        // as they are now and its own kept.
        const HWND first = sheet.Window();
        // The margin exists only in the sheet and the anode voltage comes from the main window.
        // Changing one on each side shows that the second request refreshes the shared inputs
        // without resetting the sheet's own.
        sheet.SetText(name::kMargin, "3");
        SetActiveWindow(shown.window());
        SetWindowTextW(shown.control("Edit1"), L"2500");
        shown.pump();
        way.open(shown);
        EXPECT_EQ(shown.form().Sheet()->Window(), first);
        EXPECT_EQ(sheet.Text(name::kUa), "2500");
        EXPECT_EQ(sheet.Text(name::kMargin), "3");
        // The table must have been worked out again with both changes: the new 2500 and the
        // sheet's margin of 3.
        EXPECT_EQ(ShownTable(sheet.ChildWindow(name::kTable)),
                  CommandTable({"--ua", "2500", "--ia", "0,3", "--class", "B", "--q", "14", "--margin", "3"}, 9));
        EXPECT_EQ(GetActiveWindow(), first);
        EXPECT_EQ(SheetWindows(), 1);
        EXPECT_FALSE(catcher.box().has_value());
    }
}

TEST_F(SheetWindow, TheSchematicShowsAPointingHand) {
    ShownForm shown;
    HWND schematic = shown.control("Image1");
    // The message is sent as the system would for a mouse over the client area, so the pointer
    // need not be moved. A standard cursor is shared and loading it gives the same handle, which
    // makes the comparison below valid.
    SendMessageW(schematic, WM_SETCURSOR, reinterpret_cast<WPARAM>(schematic), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
}

TEST_F(SheetWindow, TheTableIsTheCommandLinesAndFollowsTyping) {
    ShownSheet shown;
    const SheetTable first = shown.table();
    EXPECT_EQ(first.headers.front(), "f, МГц");
    EXPECT_EQ(first.rows.front().front(), "1,8");
    // No --q is given, so the command's own default has to agree with the 12 that ShownSheet opens
    // with.
    EXPECT_EQ(first, CommandTable({"--ua", "2000", "--ia", "0,5"}, 9));

    BoxCatcher catcher;
    // Keys pass the main window's filter.
    shown.retype(name::kQ, u"1x5 ");
    EXPECT_EQ(shown.text(name::kQ), "15");
    // Guards the next comparison: a table that never changed would be caught here as well.
    EXPECT_NE(shown.table().rows, first.rows);
    EXPECT_EQ(shown.table(), CommandTable({"--ua", "2000", "--ia", "0,5", "--q", "15"}, 9));

    shown.retype(name::kExtraMhz, u"10.1");
    shown.retype(name::kCoilDiameter, u"5");
    shown.retype(name::kCoilPitch, u"2");
    shown.retype(name::kWireDiameter, u"1.5");
    SetFocus(shown.control(name::kNetwork));
    // The Down key moves a focused combo box to its next entry, here from the first network to the
    // one the command calls pi-l.
    shown.press(VK_DOWN);
    EXPECT_EQ(shown.table(), CommandTable({"--ua", "2000", "--ia", "0,5", "--q", "15", "--mhz", "10,1", "--coil-diameter",
                                           "5", "--coil-pitch", "2", "--wire-diameter", "1,5", "--network", "pi-l"},
                                          10));
    EXPECT_FALSE(catcher.box().has_value());
}

TEST_F(SheetWindow, ARefusalSaysWhyAboveAnEmptyGreyedTable) {
    struct Case {
        std::string_view field;
        std::u16string typed;
        std::string refusal;
    };
    // Three kinds of refusal: a value missing, a value out of its range, and a coil diameter given
    // while the pitch it needs is still empty.
    const Case cases[] = {
        {name::kQ, u"", "Поле «Нагруженная добротность Q» не заполнено"},
        {name::kQ, u"40", "Добротность Q должна быть от 5 до 30 (задано 40)"},
        {name::kCoilDiameter, u"5", "Диаметр каркаса и шаг намотки задаются только вместе"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tubepi::win32::Narrow(std::wstring(c.typed.begin(), c.typed.end())));
        ShownSheet shown;
        BoxCatcher catcher;
        shown.retype(c.field, c.typed);
        wchar_t line[512] = {};
        GetWindowTextW(shown.control(name::kRefusal), line, 512);
        EXPECT_EQ(tubepi::win32::Narrow(line), c.refusal);
        EXPECT_TRUE(shown.table().rows.empty());
        EXPECT_FALSE(IsWindowEnabled(shown.control(name::kTable)));
        // The expected state comes from the window's own description: with the sheet refused, a
        // button or table is enabled exactly when it does not need a sheet. Other kinds of control
        // are passed over.
        for (const tubepi::SheetControl& control : tubepi::SheetControls(tubepi::i18n::Language::Russian)) {
            if (control.kind != tubepi::SheetControlKind::Button && control.kind != tubepi::SheetControlKind::Table) continue;
            EXPECT_EQ(IsWindowEnabled(shown.control(control.name)) != FALSE, !control.needsSheet) << control.name;
        }
        EXPECT_TRUE(IsWindowEnabled(shown.control(name::kClose)));
        // The chart has to paint itself without a single pixel of curve, so the curves of the
        // earlier valid inputs do not stay on show.
        EXPECT_EQ(InkPixels(WindowPixels(shown.control(name::kChart))), 0);
        EXPECT_FALSE(catcher.box().has_value());
    }
}

// Rl = Ua / (1.46·Ia) and P = 0.5·Ua·Ia in class AB: 500 V and 1 A give 342.47 Ω, below the main
// window's 500 Ω, and 250 W.
TEST_F(SheetWindow, TheTubesFiguresStandAboveTheTableAndEveryNoteShowsBelowIt) {
    ShownSheet shown({"500", "1", "12", tubepi::sheet::TubeClass::AB});
    const auto text = [&](std::string_view control) {
        wchar_t line[1024] = {};
        GetWindowTextW(shown.control(control), line, 1024);
        return tubepi::win32::Narrow(line);
    };
    EXPECT_EQ(text(name::kTubeFigures), "Сопротивление нагрузки лампы Rl: 342,5 Ом; Выходная мощность: 250 Вт");
    const std::string notes = text(name::kNotes);
    EXPECT_NE(notes.find("Rl вне пределов 500–7200 Ом"), std::string::npos) << notes;
    EXPECT_NE(notes.find("источника тока оно на 6,0 дБ больше"), std::string::npos) << notes;
    RECT figures;
    RECT table;
    RECT notesBox;
    RECT chart;
    // Window rectangles are in screen coordinates, so those of different controls can be compared
    // with one another directly.
    GetWindowRect(shown.control(name::kTubeFigures), &figures);
    GetWindowRect(shown.control(name::kTable), &table);
    GetWindowRect(shown.control(name::kNotes), &notesBox);
    GetWindowRect(shown.control(name::kChart), &chart);
    EXPECT_LE(figures.bottom, table.top);
    // Room for each note's line, and one for a line that wraps.
    HDC context = GetDC(shown.control(name::kNotes));
    // A fresh device context holds the system font, not the control's, so the notes' own font is
    // selected before its line height is measured.
    HGDIOBJ old = SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageW(shown.control(name::kNotes), WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    SelectObject(context, old);
    ReleaseDC(shown.control(name::kNotes), context);
    EXPECT_GE(notesBox.bottom - notesBox.top, 3 * metrics.tmHeight);
    EXPECT_LE(notesBox.bottom, chart.top);

    // Without a current there is no load resistance or power to give, so the line must go empty
    // and not keep the old figures.
    shown.retype(name::kIa, u"");
    EXPECT_EQ(text(name::kTubeFigures), "");
}

TEST_F(SheetWindow, TheChartOfTheSelectedBandIsPainted) {
    ShownSheet shown;
    HWND chart = shown.control(name::kChart);
    const std::vector<DWORD> firstBand = WindowPixels(chart);
    EXPECT_GT(InkPixels(firstBand), 1000);
    // Rows count from 0, so this is the sixth band. The unequal pixels below show that the chart
    // followed the selection and was not merely painted again.
    shown.selectRow(5);
    const std::vector<DWORD> sixthBand = WindowPixels(chart);
    EXPECT_GT(InkPixels(sixthBand), 1000);
    EXPECT_NE(sixthBand, firstBand);
}

TEST_F(SheetWindow, SaveWritesTheCommandLinesBytesCopyTheTable) {
    struct Case {
        std::string_view button;
        SaveKind kind;
        const char* format;
        const char* proposed;
    };
    const Case cases[] = {
        {name::kSaveCsv, SaveKind::Csv, "csv", "tubepi-2000V-0.5A-AB.csv"},
        {name::kSaveHtml, SaveKind::Html, "html", "tubepi-2000V-0.5A-AB.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        ShownSheet shown;
        shown.selectRow(3);
        // The name has a space and Cyrillic letters, so the path must get through as UTF-8 on its
        // way from the dialog to the file.
        const std::filesystem::path file = std::filesystem::temp_directory_path() / u8"лист расчёта";
        std::string proposed;
        // Stands in for the system's dialog, which would wait for a user. It records the proposed
        // name and answers with the path as plain UTF-8 bytes.
        shown.form().SetSaveDialog([&](HWND, std::string_view name, SaveKind kind) -> std::optional<std::string> {
            EXPECT_EQ(kind, c.kind);
            proposed = name;
            const std::u8string path = file.u8string();
            return std::string(path.begin(), path.end());
        });
        BoxCatcher catcher;
        shown.click(c.button);
        EXPECT_FALSE(catcher.box().has_value());
        // The proposed name writes 0.5 with a period although the window shows a comma.
        EXPECT_EQ(proposed, c.proposed);
        // The fourth band's chart: 14 MHz.
        EXPECT_EQ(FileBytes(file), CommandOutput({"--ua", "2000", "--ia", "0,5", "--format", c.format, "--chart", "14"}));
        std::filesystem::remove(file);
    }

    ShownSheet shown;
    // Emptied first, so that text left by an earlier copy cannot pass for this one.
    SetClipboardText(u"");
    shown.click(name::kCopy);
    std::string expected;
    // The expected text has bare line feeds, while the clipboard's text is to end its lines with a
    // carriage return and a line feed.
    for (const char ch : tubepi::TabSeparated(CommandTable({"--ua", "2000", "--ia", "0,5"}, 9))) expected += ch == '\n' ? "\r\n" : std::string(1, ch);
    EXPECT_EQ(ClipboardText(), expected);
}

TEST_F(SheetWindow, TabGoesInTheDescribedOrderEnterMovesOnEscCloses) {
    ShownSheet shown;
    std::vector<std::string> visited;
    // Each round notes the focused control and then presses Tab, starting from where the focus is
    // at opening. A stop at a control outside the described order adds no name, so the lists would
    // differ in length.
    for (std::size_t i = 0; i < tubepi::SheetTabOrder().size(); ++i) {
        for (std::string_view control : tubepi::SheetTabOrder()) {
            if (shown.control(control) == GetFocus()) visited.emplace_back(control);
        }
        shown.press(VK_TAB);
    }
    EXPECT_EQ(visited, std::vector<std::string>(tubepi::SheetTabOrder().begin(), tubepi::SheetTabOrder().end()));

    BoxCatcher catcher;
    SetFocus(shown.control(name::kQ));
    // Enter in a field moves on like Tab, from Q to the load, and must not close the window or
    // press a button. Closing is left to Esc.
    shown.press(VK_RETURN);
    EXPECT_EQ(GetFocus(), shown.control(name::kLoad));
    EXPECT_TRUE(shown.form().IsOpen());
    shown.press(VK_ESCAPE);
    EXPECT_FALSE(shown.form().IsOpen());
    EXPECT_FALSE(catcher.box().has_value());
}

TEST_F(SheetWindow, KeepsItsOwnInputsAndPlaceNotTheMainWindows) {
    {
        ShownSheet shown;
        shown.retype(name::kLoad, u"75");
        shown.retype(name::kCoilDiameter, u"5");
        shown.retype(name::kCoilPitch, u"2.5");
        shown.retype(name::kQ, u"15");
        // Setting the selection this way sends the window no CBN_SELCHANGE, so the kept choice has
        // to be read from the box itself.
        SendMessageW(shown.control(name::kNetwork), CB_SETCURSEL, 1, 0);
        SetWindowPos(shown.form().Window(), nullptr, 40, 30, 800, 600, SWP_NOZORDER);
        Pump();
        // Laid out again: the last button and the chart end at the new right margin.
        RECT client;
        GetClientRect(shown.form().Window(), &client);
        for (std::string_view control : {name::kClose, name::kChart}) {
            RECT box;
            GetWindowRect(shown.control(control), &box);
            // Turns screen coordinates into the sheet's client coordinates. The count of 2 treats
            // the rectangle as its two corner points.
            MapWindowPoints(nullptr, shown.form().Window(), reinterpret_cast<POINT*>(&box), 2);
            EXPECT_EQ(client.right - box.right, 8) << control;
        }
        shown.click(name::kClose);
        EXPECT_FALSE(shown.form().IsOpen());
    }
    // The first sheet is gone by now, so whatever this one shows beyond its constructor's values
    // was read from the settings. Q is back at 12 because it belongs to the main window's inputs
    // and the 15 is not kept.
    ShownSheet shown;
    EXPECT_EQ(shown.text(name::kLoad), "75");
    EXPECT_EQ(shown.text(name::kCoilDiameter), "5");
    EXPECT_EQ(shown.text(name::kCoilPitch), "2,5");
    EXPECT_EQ(shown.text(name::kQ), "12");
    EXPECT_EQ(shown.form().Choice(name::kNetwork), 1);
    RECT frame;
    GetWindowRect(shown.form().Window(), &frame);
    EXPECT_EQ(frame.left, 40);
    EXPECT_EQ(frame.top, 30);
    EXPECT_EQ(frame.right - frame.left, 800);
}

TEST_F(SheetWindow, BrokenOrForeignSettingsAreIgnored) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kScratchKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // Writes exactly the characters given, without a terminating zero, so the reader cannot count
    // on finding one.
    const auto text = [key](const wchar_t* value, std::wstring_view data) {
        RegSetValueExW(key, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.data()),
                       static_cast<DWORD>(data.size() * sizeof(wchar_t)));
    };
    const DWORD number = 75;
    // A number stored where a text is expected. The load must stay at 50, although 75 would be a
    // valid value if read from the wrong type.
    RegSetValueExW(key, L"inputs/load", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    text(L"inputs/cout", L"abc");
    text(L"inputs/margin", std::wstring(100000, L'7'));
    text(L"inputs/network", L"pi-x");
    // The escape takes exactly four hexadecimal digits, so this is 3, a no-break space and 000.
    // The grouped number is not taken for 3000, and Rm is expected at 300.
    text(L"inputs/rm", L"3\u00A0000");
    text(L"window/geometry", L"1,2,3");
    RegSetValueExW(key, L"inputs/extraMhz", 0, REG_BINARY, reinterpret_cast<const BYTE*>("\xFF\xFE\x00"), 3);
    RegCloseKey(key);

    BoxCatcher catcher;
    ShownSheet shown;
    EXPECT_FALSE(catcher.box().has_value());
    // Each damaged value falls back to its own default while the window opens without a message,
    // and the nine rows show that the sheet was still worked out.
    EXPECT_EQ(shown.text(name::kLoad), "50");
    EXPECT_EQ(shown.text(name::kCout), "0");
    EXPECT_EQ(shown.text(name::kMargin), "2");
    EXPECT_EQ(shown.text(name::kRm), "300");
    EXPECT_EQ(shown.text(name::kExtraMhz), "");
    EXPECT_EQ(shown.form().Choice(name::kNetwork), 0);
    EXPECT_EQ(shown.table().rows.size(), 9u);
}

namespace {

// Pumps for a while, as a user's eye would wait for the window to settle.
void Settle() {
    // Twenty rounds with 25 ms between them give half a second, in which late messages such as
    // repaints are served too.
    for (int i = 0; i < 20; ++i) {
        Pump();
        Sleep(25);
    }
}

}  // namespace

TEST_F(SheetWindow, EverySizeChangeRepaintsTheWholeChart) {
    ShownSheet shown;
    HWND window = shown.form().Window();
    HWND chart = shown.control(name::kChart);
    struct Change {
        const char* name;
        void (*make)(HWND);
    };
    // The order matters, since each change starts from the size the one before it left: restoring
    // does something only after maximising.
    const Change changes[] = {
        {"maximised", [](HWND w) { ShowWindow(w, SW_MAXIMIZE); }},
        {"restored", [](HWND w) { ShowWindow(w, SW_RESTORE); }},
        {"made smaller", [](HWND w) { SetWindowPos(w, nullptr, 0, 0, 700, 520, SWP_NOMOVE | SWP_NOZORDER); }},
        {"made larger", [](HWND w) { SetWindowPos(w, nullptr, 0, 0, 1100, 900, SWP_NOMOVE | SWP_NOZORDER); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Taken before the change, so that the later comparison shows the screen really did change
        // and the match with the painted chart is not that of an untouched window.
        const std::vector<DWORD> before = WindowPixels(chart, PixelSource::Shown);
        change.make(window);
        Settle();
        const std::vector<DWORD> shownPixels = WindowPixels(chart, PixelSource::Shown);
        const std::vector<DWORD> painted = WindowPixels(chart);
        // The loop below indexes both lists by the length of one, so unequal sizes have to stop
        // the test.
        ASSERT_EQ(shownPixels.size(), painted.size());
        EXPECT_NE(shownPixels, before);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < painted.size(); ++i) differing += shownPixels[i] != painted[i] ? 1 : 0;
        // No trace of the chart at its old size: the screen shows what the chart paints now.
        EXPECT_EQ(differing, 0u);
    }
}

// The dark pixels of a box of a window as the screen shows it: a text's ink.
int InkIn(HWND window, RECT box) {
    const std::vector<DWORD> pixels = WindowPixels(window, PixelSource::Shown);
    RECT client;
    GetClientRect(window, &client);
    int ink = 0;
    // The box is cut to the client area, outside which there are no pixels to index.
    for (LONG y = std::max(0L, box.top); y < std::min(box.bottom, client.bottom); ++y) {
        for (LONG x = std::max(0L, box.left); x < std::min(box.right, client.right); ++x) {
            const DWORD pixel = pixels[static_cast<std::size_t>(y * client.right + x)];
            // A pixel counts as ink when its three channels add up to less than 240 of the
            // possible 765. WholeTextInk uses the same limit, so that the two counts can be
            // compared.
            ink += (pixel & 0xFF) + ((pixel >> 8) & 0xFF) + ((pixel >> 16) & 0xFF) < 3 * 0x50 ? 1 : 0;
        }
    }
    return ink;
}

// The ink of a text drawn whole in the window's font, black on white.
int WholeTextInk(HWND window, const std::wstring& text) {
    HDC shown = GetDC(window);
    HDC memory = CreateCompatibleDC(shown);
    RECT box{0, 0, 1000, 100};
    HBITMAP bitmap = CreateCompatibleBitmap(shown, box.right, box.bottom);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    HGDIOBJ oldFont = SelectObject(memory, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    FillRect(memory, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(memory, RGB(0, 0, 0));
    SetBkMode(memory, TRANSPARENT);
    TextOutW(memory, 10, 10, text.c_str(), static_cast<int>(text.size()));
    int ink = 0;
    for (int y = 0; y < box.bottom; ++y) {
        for (int x = 0; x < box.right; ++x) {
            const COLORREF pixel = GetPixel(memory, x, y);
            ink += GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 0x50 ? 1 : 0;
        }
    }
    // The old objects go back first, since a bitmap still selected cannot be deleted. The font
    // belongs to the window and is left alone.
    SelectObject(memory, oldFont);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, shown);
    return ink;
}

TEST_F(SheetWindow, EachHeadingIsShownWhole) {
    for (const int network : {0, 1}) {
        SCOPED_TRACE(network);
        ShownSheet shown;
        SendMessageW(shown.control(name::kNetwork), CB_SETCURSEL, static_cast<WPARAM>(network), 0);
        // CB_SETCURSEL does not notify the parent, so the message that a user's choice would bring
        // is sent by hand; without it the table would keep the first network's columns.
        SendMessageW(shown.form().Window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(shown.control(name::kNetwork)), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(shown.control(name::kNetwork)));
        Settle();
        HWND list = shown.control(name::kTable);
        HWND heading = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
        const SheetTable table = shown.table();
        bool hasL2 = false;
        RECT client;
        GetClientRect(list, &client);
        for (std::size_t c = 0; c < table.headers.size(); ++c) {
            hasL2 = hasL2 || table.headers[c] == "L2, мкГн";
            RECT item{};
            SendMessageW(heading, HDM_GETITEMRECT, c, reinterpret_cast<LPARAM>(&item));
            // Only the columns in sight; the item's edges are no ink of its text.
            if (item.right > client.right) break;
            InflateRect(&item, -3, -3);
            // A clipped heading, or one ending in "…", has less ink than the whole text.
            const int whole = WholeTextInk(heading, Widen(table.headers[c]));
            // The 95 per cent allows for small differences between the two drawings; for a whole
            // text of 200 dark pixels, 190 are enough.
            EXPECT_GE(InkIn(heading, item), whole * 95 / 100) << table.headers[c];
        }
        // Only the second network has this column, which also proves that the choice reached the
        // table.
        EXPECT_EQ(hasL2, network == 1);
    }
}

TEST_F(SheetWindow, ARefusedSheetKeepsTheFullTablesHeadingRow) {
    // Refused from the start, and refused after a sheet was shown.
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "refused at opening" : "refused after typing");
        // For the refusal at opening the main window's Q is empty from the start, so no full table
        // has ever been there to leave its headings behind.
        ShownSheet shown({"2000", "0,5", first ? "" : "12", tubepi::sheet::TubeClass::AB});
        if (!first) shown.retype(name::kQ, u"");
        HWND list = shown.control(name::kTable);
        EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 0);
        // The headings must match those of a worked-out sheet for the same voltage and current,
        // although there are no rows below them.
        EXPECT_EQ(shown.table().headers, CommandTable({"--ua", "2000", "--ia", "0,5"}, 9).headers);
        // The heading row is drawn as light as a full table's, not as a dark bar.
        HWND heading = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
        Settle();
        const std::vector<DWORD> pixels = WindowPixels(heading, PixelSource::Shown);
        ASSERT_FALSE(pixels.empty());
        // The headings' own letters are dark as well, so some dark pixels are allowed, up to a
        // fifth of the row. A row filled with a dark background would go far beyond that.
        const auto dark = std::count_if(pixels.begin(), pixels.end(), [](DWORD pixel) {
            return (pixel & 0xFF) + ((pixel >> 8) & 0xFF) + ((pixel >> 16) & 0xFF) < 3 * 0x40;
        });
        EXPECT_LT(static_cast<double>(dark), 0.2 * static_cast<double>(pixels.size()));
    }
}

namespace {

// The browser that opens the printed page, for the test's while: a command of the test's.
class ScratchBrowser {
public:
    // Remembers which class .html files belong to, then points them at a class of the test's own
    // whose open command is the given one. The destructor puts the remembered class back and
    // deletes the test's.
    explicit ScratchBrowser(const std::wstring& command) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L".html", 0, KEY_READ, &key) == ERROR_SUCCESS) {
            wchar_t value[256] = {};
            // One character less than the buffer holds is offered, so the zeroed last one still
            // ends the text if the stored value has no terminator.
            DWORD bytes = sizeof value - sizeof(wchar_t);
            if (RegQueryValueExW(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &bytes) == ERROR_SUCCESS) {
                kept_ = value;
            }
            RegCloseKey(key);
        }
        Set(L".html", kClass);
        Set(std::wstring(kClass) + L"\\shell\\open\\command", command);
    }
    ~ScratchBrowser() {
        if (kept_) Set(L".html", *kept_);
        RegDeleteTreeW(HKEY_CLASSES_ROOT, kClass);
    }
    ScratchBrowser(const ScratchBrowser&) = delete;
    ScratchBrowser& operator=(const ScratchBrowser&) = delete;

private:
    static constexpr wchar_t kClass[] = L"TubepiTestPage";
    // A null value name sets the key's default value, which is where Windows looks for a file
    // type's class and for its command. Missing keys along the path are created, and the size
    // includes the terminating zero.
    static void Set(const std::wstring& path, const std::wstring& value) {
        HKEY key = nullptr;
        RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
        RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }
    std::optional<std::wstring> kept_;
};

}  // namespace

TEST_F(SheetWindow, PrintSaysWhenTheBrowserFailsAndNamesThePage) {
    const std::filesystem::path page = std::filesystem::temp_directory_path() / "tubepi-sheet-print.html";
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    // The command ends at once with the number put after it as its exit code, so 3 plays a browser
    // that fails and 0 one that succeeds.
    const std::wstring cmd = L"\"" + std::wstring(system) + L"\\cmd.exe\" /c exit ";
    struct Case {
        const char* name;
        std::wstring command;
        const char* says;  // empty where nothing is to be said
    };
    const Case cases[] = {
        {"a browser that cannot be started", L"\"C:\\no\\such\\browser.exe\" \"%1\"", "). Откройте"},
        {"a browser that fails", cmd + L"3", "(браузер завершился с кодом 3)"},
        {"a browser that opens the page", cmd + L"0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the inner block, so the test's command stays registered until the sheet
        // window has been destroyed.
        const ScratchBrowser browser(c.command);
        {
            ShownSheet shown;
            BoxCatcher catcher;
            shown.click(name::kPrint);
            // The box appears only after the browser's end has been noticed, so the test waits for
            // up to 100 rounds of 50 ms, five seconds, and stops early once a box is caught. The
            // silent case waits the full time.
            for (int i = 0; i < 100 && !catcher.box(); ++i) {
                Pump();
                Sleep(50);
            }
            // The page has to last as long as the window does, because the message asks the user
            // to open that very file.
            EXPECT_TRUE(std::filesystem::exists(page));
            if (*c.says == '\0') {
                EXPECT_FALSE(catcher.box().has_value());
            } else {
                ASSERT_TRUE(catcher.box().has_value());
                EXPECT_EQ(catcher.box()->text.rfind("Браузер не открыл страницу для печати (", 0), 0u) << catcher.box()->text;
                EXPECT_NE(catcher.box()->text.find(c.says), std::string::npos) << catcher.box()->text;
                const std::wstring wide = page.wstring();
                EXPECT_NE(catcher.box()->text.find("Откройте и напечатайте файл " + tubepi::win32::Narrow(wide)),
                          std::string::npos)
                    << catcher.box()->text;
            }
        }
        // Gone with the window's object, as at the program's exit.
        EXPECT_FALSE(std::filesystem::exists(page));
    }
}
