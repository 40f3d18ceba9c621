// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/sheet_form.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include <commctrl.h>

#include "core/numeric_fields.h"
#include "i18n/program_language.h"
#include "i18n/texts.h"
#include "win32/dialog_navigation.h"
#include "win32/dpi.h"
#include "win32/key_filter.h"
#include "win32/message_boxes.h"
#include "win32/print_page.h"
#include "win32/wide_text.h"
#include "window/sheet_table.h"

namespace tubepi::win32 {

namespace {

namespace name = sheet_control;

// Makes the sheet window from a list of control descriptions and stands between Windows and the
// behaviour object: messages arrive in Handle and become behaviour calls, and the behaviour
// answers through the setters here. The controls must be built before the behaviour is opened, as
// the setters look them up by name. Layout is a chain from dpi to fonts to wanted sizes to cell
// boxes, each step resting on the one before. updating_ is raised while the program changes a
// field or the table, so that the resulting notifications are not taken for the user's.
constexpr wchar_t kClassName[] = L"TubepiSheet";
// Control ids count up from here, clear of IDOK and IDCANCEL, which OnCommand takes as the Enter
// and Escape keys.
constexpr int kFirstId = 100;
// The height of a drop-down list's items under its field, at 96 dpi.
constexpr int kDroppedListHeight = 120;
// A table cell's room beyond its text, at 96 dpi.
constexpr int kCellPadding = 16;
constexpr FontStyle kFont{12, false, false};
constexpr wchar_t kHeadingEnd[] = L"\u00A0";
constexpr UINT kPutSizeBack = WM_APP + 3;
constexpr UINT kBrowserFailed = WM_APP + 4;
// A window manager that answers each put-back with the same smaller size is let be after a few.
constexpr int kMostPutBacks = 3;
// A refused size that comes back within this time counts as a repeat; after it the count starts
// again at one.
constexpr ULONGLONG kRefusalMemory = 1000;  // milliseconds

struct WindowKind {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

// SS_NOPREFIX lets an ampersand in a text show as itself. The combo box has no CBS_SORT, so its
// items keep the description's order and an item's index can stand for its meaning.
WindowKind KindOf(SheetControlKind kind) {
    switch (kind) {
        case SheetControlKind::Label:
            return {WC_STATICW, SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE | SS_ENDELLIPSIS, 0};
        case SheetControlKind::NumberField:
            return {WC_EDITW, WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case SheetControlKind::Choice:
            return {WC_COMBOBOXW, WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
        case SheetControlKind::Button:
            return {WC_BUTTONW, WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 0};
        case SheetControlKind::Table:
            return {WC_LISTVIEWW, WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                    WS_EX_CLIENTEDGE};
        case SheetControlKind::Notice:
            return {WC_STATICW, SS_LEFT | SS_NOPREFIX, 0};
        case SheetControlKind::Chart:
            break;
    }
    // Reached for a chart, which has no window class here because Build makes it through
    // ChartControl.
    return {nullptr, 0, 0};
}

// These kinds get a fixed height and are centred in their cell by LayOut; the others fill the
// cell's height.
bool IsOneLine(SheetControlKind kind) {
    return kind == SheetControlKind::NumberField || kind == SheetControlKind::Choice || kind == SheetControlKind::Button;
}

// Turns pixels into design units, rounded to the nearest: at 144 dpi, 300 pixels become 200 units
// of 96 dpi.
int ToDesign(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(kDesignDpi), static_cast<int>(dpi)); }

SIZE ClientSize(int width, int height, UINT dpi) { return {Scaled(width, dpi), Scaled(height, dpi)}; }


}  // namespace

sheet::WriterStyle UserSheetStyle() {
    return {i18n::ProgramLanguage(), DecimalSeparator()};
}

// The behaviour is given references to this object and to the settings store, so settings_ has to
// be declared before behaviour_ and settings must not be null. The annotator is kept by reference
// and used again in WM_DESTROY, so it has to outlive the window.
SheetForm::SheetForm(HWND owner, const MainWindowInputs& main, sheet::WriterStyle style,
                     std::unique_ptr<SettingsStore> settings, NameAnnotator& annotator)
    : style_(style), settings_(std::move(settings)), annotator_(annotator), behaviour_(*this, *settings_, style_.language) {
    Create(kClassName, WS_EX_CONTROLPARENT, Widen(SheetCaption(style_.language)), owner);
    NavigateAsDialog(window_);
    Build();
    behaviour_.Open(main);
}

SheetForm::~SheetForm() {
    // DestroyWindow sends WM_DESTROY before it returns, and Handle then uses behaviour_, controls_
    // and annotator_. Doing it here, while the members still exist, is what makes that possible.
    if (window_ != nullptr) DestroyWindow(window_);
    browser_.reset();
    // The page was the browser's to read while the program ran; none is left behind.
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing, which in a destructor
    // would end the program. The path is empty until Print has been handed a page file.
    if (!printedPage_.empty()) std::filesystem::remove(printedPage_, ignored);
}

// Controls are made with no size and stay so until a layout places them. They go into controls_ in
// the description's order, and the steps at the end need that list complete.
void SheetForm::Build() {
    int id = kFirstId;
    for (const SheetControl& control : SheetControls(style_.language)) {
        HWND window = nullptr;
        if (control.kind == SheetControlKind::Chart) {
            chart_ = std::make_unique<ChartControl>(window_, id, Widen(control.accessibleName).c_str());
            window = chart_->Window();
        } else {
            const WindowKind kind = KindOf(control.kind);
            // Labels show their caption; a table is named by its window text.
            const std::string& text = control.kind == SheetControlKind::Table ? control.accessibleName : control.text;
            // For a child window the menu argument carries the control's id.
            window = CreateWindowExW(kind.exStyle, kind.className, Widen(text).c_str(),
                                     WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kind.style, 0, 0, 0, 0, window_,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                                     nullptr);
        }
        ++id;
        if (!control.accessibleName.empty()) annotator_.Name(window, Widen(control.accessibleName));
        if (control.kind == SheetControlKind::NumberField) FilterTypedKeys(window);
        for (const std::string& item : control.items) {
            SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
        }
        // The first argument is a mask of the styles to change, so passing the same bits twice
        // turns these on and leaves the others as they are.
        if (control.kind == SheetControlKind::Table) {
            const DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER;
            SendMessageW(window, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
        }
        controls_.push_back({control, window});
    }
    const UINT dpi = WindowDpi(window_);
    const SIZE client = ClientSize(kSheetInitialWidth, kSheetInitialHeight, dpi);
    const SIZE frame = FrameSize(client, window_, dpi);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The frame is cut to the primary screen's work area and centred in it: a frame 1000 wide in
    // an area from 0 to 1920 starts at 460.
    const int width = std::min<int>(frame.cx, work.right - work.left);
    const int height = std::min<int>(frame.cy, work.bottom - work.top);
    SetWindowPos(window_, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // The resize above may already have laid the controls out through WM_SIZE, before anything was
    // measured. This sets the fonts, measures, and lays out again with the real sizes.
    ApplyDpi(dpi);
}

// Serves both the first layout and later dpi changes. dpi_ is set first because measuring, layout
// and column widths all read it, and the columns come last, when the list has its new font.
// WM_SETFONT asks for no repaint, as LayOut repaints the whole window.
void SheetForm::ApplyDpi(UINT dpi) {
    dpi_ = dpi;
    auto fonts = std::make_unique<FontSet>(dpi);
    HFONT font = fonts->Font(kFont);
    for (const auto& [control, window] : controls_) SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    chart_->SetFont(font, dpi);
    // The controls let go of the old fonts before they are deleted.
    fonts_ = std::move(fonts);
    MeasureGrid();
    LayOut();
    FitTableColumns();
}

// Text is measured in the font selected into the device context, so fonts_ must be set before this
// runs. The old font is selected back before the context is released.
void SheetForm::MeasureGrid() {
    std::vector<SheetControl> controls;
    for (const auto& [control, window] : controls_) controls.push_back(control);
    HDC context = GetDC(window_);
    HGDIOBJ old = SelectObject(context, fonts_->Font(kFont));
    wanted_ = WantedSizesOf(controls, context, dpi_);
    SelectObject(context, old);
    ReleaseDC(window_, context);
}

// Needs wanted_ to be up to date: it fits the cells to the client area but measures no text
// itself. The moves are collected and carried out together by EndDeferWindowPos.
void SheetForm::LayOut() {
    RECT client;
    GetClientRect(window_, &client);
    const SheetGrid grid({client.right, client.bottom}, dpi_, wanted_);
    HDWP positions = BeginDeferWindowPos(static_cast<int>(controls_.size()));
    for (const auto& [control, window] : controls_) {
        RECT box = grid.CellBox(control.place);
        if (IsOneLine(control.kind)) {
            const int height = Scaled(kLineControlHeight, dpi_);
            // In a cell 40 high, a control 24 high moves down by 8. In a cell lower than the
            // control the offset stays 0, so the control starts at the cell's top and reaches past
            // its bottom.
            box.top += std::max(0L, (box.bottom - box.top - height) / 2);
            box.bottom = box.top + height;
        }
        // A combo box's window height includes its dropped list. The room is added after the
        // centring, which has to reckon with the field alone.
        if (control.kind == SheetControlKind::Choice) box.bottom += Scaled(kDroppedListHeight, dpi_);
        // DeferWindowPos may return a different handle from the one it was given, so the result
        // replaces it on each turn.
        positions = DeferWindowPos(positions, window, nullptr, box.left, box.top, box.right - box.left,
                                   box.bottom - box.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    EndDeferWindowPos(positions);
    RefreshAll();
}

void SheetForm::RefreshAll() {
    // Every control painted anew at its new size: a moved or resized child keeps its old
    // pixels where it does not ask for more, and the chart is all one picture.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

SIZE SheetForm::LeastFrameSize() const {
    // The least size, but no larger than the screen's work area, which a large dpi can make it.
    const SIZE least = FrameSize(ClientSize(kSheetMinimumWidth, kSheetMinimumHeight, dpi_), window_, dpi_);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // The work area is that of the monitor the window is on or nearest to, which need not be the
    // primary one Build centres in.
    if (!GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor)) return least;
    const RECT& work = monitor.rcWork;
    return {std::min<LONG>(least.cx, work.right - work.left), std::min<LONG>(least.cy, work.bottom - work.top)};
}

void SheetForm::OnPositionChanging(const WINDOWPOS& position) {
    // Windows keeps its own rect to the least size; a window manager under Wine may still make
    // the window smaller, which is answered once its change is done.
    if ((position.flags & SWP_NOSIZE) != 0 || IsIconic(window_) || IsZoomed(window_)) return;
    const SIZE least = LeastFrameSize();
    // One side below the least size is enough to go on.
    if (position.cx >= least.cx && position.cy >= least.cy) return;
    const ULONGLONG now = GetTickCount64();
    // The same size within the memory time raises the count, and another size or a longer pause
    // resets it to 1. With three put-backs allowed, the fourth repeat in a row gets no answer.
    // Each refusal also renews the time, so a window manager that keeps insisting stays
    // unanswered.
    const bool again = position.cx == refusedSize_.cx && position.cy == refusedSize_.cy && now - refusedAt_ < kRefusalMemory;
    refusals_ = again ? refusals_ + 1 : 1;
    refusedSize_ = {position.cx, position.cy};
    refusedAt_ = now;
    // Posted, not called, because this runs inside the change being announced.
    if (refusals_ <= kMostPutBacks) PostMessageW(window_, kPutSizeBack, 0, 0);
}

void SheetForm::PutLeastSizeBack() {
    // The message was posted, so the window may have been destroyed, minimised or maximised since.
    if (window_ == nullptr || IsIconic(window_) || IsZoomed(window_)) return;
    RECT frame;
    GetWindowRect(window_, &frame);
    const SIZE least = LeastFrameSize();
    // Set even when Windows' rect is large enough already: under Wine the X window follows only
    // a change made outside the window manager's event.
    SetWindowPos(window_, nullptr, 0, 0, std::max<LONG>(frame.right - frame.left, least.cx),
                 std::max<LONG>(frame.bottom - frame.top, least.cy), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SheetForm::Show() {
    if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
    // Read before ShowWindow makes it true. The first showing puts the focus on the first control
    // in tab order; later ones leave it to Windows, so the user's place is not reset.
    const bool first = !IsWindowVisible(window_);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetActiveWindow(window_);
    if (first) SetFocus(ChildWindow(SheetTabOrder().front()));
}

std::string SheetForm::Text(std::string_view field) const {
    return WindowText(ChildWindow(field));
}

// An edit control sends EN_CHANGE before SetWindowTextW returns. The flag keeps OnCommand from
// reporting that to the behaviour as typing.
void SheetForm::SetText(std::string_view field, std::string_view text) {
    updating_ = true;
    SetWindowTextW(ChildWindow(field), Widen(text).c_str());
    updating_ = false;
}

// Gives the chosen item's index from 0, or CB_ERR, which is -1, when nothing is chosen.
int SheetForm::Choice(std::string_view choice) const {
    return static_cast<int>(SendMessageW(ChildWindow(choice), CB_GETCURSEL, 0, 0));
}

// CB_SETCURSEL sends no CBN_SELCHANGE, so updating_ is not needed here.
void SheetForm::SetChoice(std::string_view choice, int item) {
    SendMessageW(ChildWindow(choice), CB_SETCURSEL, static_cast<WPARAM>(item), 0);
}

void SheetForm::SetRefusal(std::string_view text) { SetWindowTextW(ChildWindow(name::kRefusal), Widen(text).c_str()); }

void SheetForm::SetTubeFigures(std::string_view text) {
    SetWindowTextW(ChildWindow(name::kTubeFigures), Widen(text).c_str());
}

// Replaces every row, but rebuilds the columns only when the headings change. Deleting and
// inserting rows can send LVN_ITEMCHANGED, hence the flag, and drawing is off until the columns
// fit, so the list is painted once.
void SheetForm::SetTable(const SheetTable& table) {
    HWND list = ChildWindow(name::kTable);
    updating_ = true;
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    // The columns stay while the headings do, so that typing does not make them jump; a table
    // refused before any was shown has a full table's headings, not an empty heading row.
    const std::vector<std::string> headings =
        table.headers.empty() && headers_.empty() ? FullTableHeadings(Choice(name::kNetwork) == 1) : table.headers;
    // A refused table brings no headings. If columns are already there, headings is empty and they
    // stay, with no rows under them.
    const bool newColumns = headings != headers_ && !headings.empty();
    if (newColumns) {
        // Takes away the first column until the message fails, which is when none is left.
        while (SendMessageW(list, LVM_DELETECOLUMN, 0, 0)) {
        }
        for (std::size_t c = 0; c < headings.size(); ++c) {
            // A no-break space after the heading: Wine's heading row measures a text short of its
            // last letter's right edge and cuts it there.
            std::wstring heading = Widen(headings[c]) + kHeadingEnd;
            LVCOLUMNW column{};
            column.mask = LVCF_TEXT | LVCF_FMT;
            column.fmt = std::cmp_less(c, kSheetTableHeadingColumns) ? LVCFMT_LEFT : LVCFMT_RIGHT;
            column.pszText = heading.data();
            SendMessageW(list, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
        }
        headers_ = headings;
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            std::wstring cell = Widen(table.rows[r][c]);
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(r);
            item.iSubItem = static_cast<int>(c);
            item.pszText = cell.data();
            // Column 0 inserts the row, and the other columns then set texts in it, so the cells
            // have to go in from left to right. LVM_SETITEMTEXTW takes the row as its first
            // argument, while LVM_INSERTITEMW wants 0 there and reads the row from the item.
            SendMessageW(list, c == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, c == 0 ? 0 : r,
                         reinterpret_cast<LPARAM>(&item));
        }
    }
    FitTableColumns();
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    updating_ = false;
    std::string notes;
    for (const std::string& note : table.notes) notes += (notes.empty() ? "" : "\n") + note;
    SetWindowTextW(ChildWindow(name::kNotes), Widen(notes).c_str());
    // The notes' row is as high as their lines want.
    for (auto& [control, window] : controls_) {
        // MeasureGrid measures the text held in controls_, so the new notes are stored there
        // before it runs. Equal notes are skipped, which spares a full layout and repaint on each
        // keystroke that leaves them alone.
        if (control.name != name::kNotes || control.text == notes) continue;
        control.text = notes;
        MeasureGrid();
        LayOut();
    }
}

// Computes a sheet from fixed sample inputs just to read its headings; its figures are thrown
// away. If that computation gives no sheet the result is empty, and SetTable then adds no columns.
std::vector<std::string> SheetForm::FullTableHeadings(bool piL) const {
    sheet::SheetInputs inputs;
    inputs.ua_v = 2000;
    inputs.ia_a = 0.5;
    inputs.network = piL ? sheet::Network::PiL : sheet::Network::Pi;
    const sheet::SheetResult result = sheet::ComputeSheet(inputs);
    if (const auto* full = std::get_if<sheet::Sheet>(&result)) return SheetTableOf(*full, style_).headers;
    return {};
}

void SheetForm::FitTableColumns() {
    // Each column as wide as its heading or its widest cell, whichever is wider. The heading is
    // measured in the heading row's font, with the room that row keeps either side of a text and
    // its item's edges.
    HWND list = ChildWindow(name::kTable);
    HWND headingRow = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    HDC context = GetDC(headingRow);
    HGDIOBJ oldFont = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(headingRow, WM_GETFONT, 0, 0)));
    // The margin and two edges for each side of the heading.
    const int headingRoom = 2 * static_cast<int>(SendMessageW(headingRow, HDM_GETBITMAPMARGIN, 0, 0))
                            + 4 * GetSystemMetrics(SM_CXEDGE);
    const auto headingWidth = [context](const std::wstring& text) {
        SIZE size{};
        GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
        return static_cast<int>(size.cx);
    };
    const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    const auto width = [list](const wchar_t* text) {
        return static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text)));
    };
    for (std::size_t c = 0; c < headers_.size(); ++c) {
        // The cell padding is taken off here because it is added to the widest value at the end.
        // At 96 dpi, a heading 80 wide with 20 of room counts as 84 and gives a column of 100; a
        // cell 90 wide beats it and gives 106.
        int widest = headingWidth(Widen(headers_[c]) + kHeadingEnd) + headingRoom - Scaled(kCellPadding, dpi_);
        for (int r = 0; r < rows; ++r) {
            // Holds 127 characters and the null; a longer cell is measured by its first 127.
            wchar_t cell[128] = {};
            LVITEMW item{};
            item.iSubItem = static_cast<int>(c);
            item.pszText = cell;
            item.cchTextMax = 128;
            SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(&item));
            widest = std::max(widest, width(cell));
        }
        SendMessageW(list, LVM_SETCOLUMNWIDTH, c, widest + Scaled(kCellPadding, dpi_));
    }
    SelectObject(context, oldFont);
    ReleaseDC(headingRow, context);
}

void SheetForm::SelectRow(std::size_t row) {
    HWND list = ChildWindow(name::kTable);
    updating_ = true;
    LVITEMW state{};
    // Only the bits in stateMask are changed. The change sends LVN_ITEMCHANGED, which the flag
    // keeps from coming back to the behaviour as a row the user picked.
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
    // FALSE asks for the whole row to be in view, scrolling even when part of it already is.
    SendMessageW(list, LVM_ENSUREVISIBLE, row, FALSE);
    updating_ = false;
}

void SheetForm::SetChart(const sheet::chart::Chart* chart) { chart_->Show(chart); }

void SheetForm::EnableSheetActions(bool enabled) {
    for (const auto& [control, window] : controls_) {
        if (control.needsSheet) EnableWindow(window, enabled ? TRUE : FALSE);
    }
}

void SheetForm::SetClipboardText(std::string_view text) {
    // Windows' text on the clipboard ends its lines with CR LF.
    std::wstring lines;
    for (const wchar_t c : Widen(text)) {
        // Expects lines that end in LF alone: a, LF, b becomes a, CR, LF, b.
        if (c == L'\n') lines += L'\r';
        lines += c;
    }
    // Opening fails while another program holds the clipboard; its contents then stay as they
    // were.
    if (!OpenClipboard(window_)) return;
    EmptyClipboard();
    // One more character for the ending null, which CF_UNICODETEXT needs to mark the text's end.
    const std::size_t bytes = (lines.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), lines.c_str(), bytes);
        GlobalUnlock(memory);
        // Once SetClipboardData succeeds the memory belongs to the system and must not be freed
        // here; after a failure it is still ours to free.
        if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
}

std::optional<std::string> SheetForm::AskSavePath(std::string_view proposedName, SaveKind kind) {
    return saveDialog_(window_, proposedName, kind);
}

void SheetForm::ShowError(std::string_view text) { ShowErrorBox(window_, text); }

void SheetForm::Print(const PrintPage& page) {
    // OnBrowserFailed names the page in printedPage_, so the watch on an earlier browser is let go
    // before that path can change.
    browser_.reset();
    const PrintHandOff handOff = OpenPageToPrint(window_, page, style_.language);
    // An empty file means there is no page to point to: the reason is shown and printedPage_ keeps
    // its value. A file with an error means the page exists but the hand-off failed, so the
    // message gives its path as well.
    if (handOff.file.empty()) {
        ShowError(i18n::Fill(i18n::Translate(i18n::Text::PrintUnavailable, style_.language),
                             {{"reason", ReasonOf(handOff.error)}}));
        return;
    }
    printedPage_ = handOff.file;
    if (handOff.error) {
        ShowWholeErrorBox(window_, i18n::Fill(i18n::Translate(i18n::Text::PrintPageLeft, style_.language),
                             {{"reason", ReasonOf(handOff.error)}, {"file", Narrow(printedPage_.wstring())}}));
        return;
    }
    // A browser that starts and then fails is told when it ends.
    if (handOff.browser != nullptr) browser_ = std::make_unique<BrowserWatch>(handOff.browser, window_, kBrowserFailed);
}

void SheetForm::OnBrowserFailed(DWORD exitCode) {
    const std::string reason =
        i18n::Fill(i18n::Translate(i18n::Text::BrowserExitCode, style_.language), {{"code", std::to_string(exitCode)}});
    ShowWholeErrorBox(window_, i18n::Fill(i18n::Translate(i18n::Text::PrintPageLeft, style_.language),
                                          {{"reason", reason}, {"file", Narrow(printedPage_.wstring())}}));
}

// The position is the outer frame's but the size is the client area's, so the borders are not
// stored and SetGeometry adds them for the dpi it runs at. In design units a client 1200 pixels
// wide at 144 dpi is kept as 800, and comes back as 800 pixels at 96 dpi.
WindowGeometry SheetForm::Geometry() const {
    RECT frame;
    RECT client;
    GetWindowRect(window_, &frame);
    GetClientRect(window_, &client);
    return {ToDesign(frame.left, dpi_), ToDesign(frame.top, dpi_), ToDesign(client.right, dpi_),
            ToDesign(client.bottom, dpi_)};
}

void SheetForm::SetGeometry(const WindowGeometry& geometry) {
    const SIZE frame = FrameSize(ClientSize(geometry.width, geometry.height, dpi_), window_, dpi_);
    // The full rectangle is needed for the monitor test, which accepts a place that overlaps a
    // monitor even in part.
    const RECT place{Scaled(geometry.left, dpi_), Scaled(geometry.top, dpi_), Scaled(geometry.left, dpi_) + frame.cx,
                     Scaled(geometry.top, dpi_) + frame.cy};
    // A place kept from a screen that is gone is no place: the window stays where it opened.
    if (MonitorFromRect(&place, MONITOR_DEFAULTTONULL) == nullptr) return;
    SetWindowPos(window_, nullptr, place.left, place.top, frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Sent, not posted: WM_CLOSE goes on to DefWindowProcW, which destroys the window, so the controls
// are gone when this returns.
void SheetForm::Close() { SendMessageW(window_, WM_CLOSE, 0, 0); }

// A case that returns has dealt with its message; one that breaks lets DefWindowProcW act on it
// too.
LRESULT SheetForm::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(wParam, lParam);
            return 0;
        case WM_NOTIFY: {
            const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
            if (header.hwndFrom == ChildWindow(name::kTable) && header.code == LVN_ITEMCHANGED && !updating_) {
                const auto& change = *reinterpret_cast<const NMLISTVIEW*>(lParam);
                // The list reports rows that lose the selection and changes of focus as well.
                // Moving from row 2 to row 5 brings a change for each, and only row 5, where the
                // selected bit goes from off to on, is passed on.
                if ((change.uNewState & LVIS_SELECTED) != 0 && (change.uOldState & LVIS_SELECTED) == 0) {
                    behaviour_.RowSelected(static_cast<std::size_t>(change.iItem));
                }
            }
            return 0;
        }
        case WM_CTLCOLORSTATIC:
            if (const SheetControl* control = ControlOf(reinterpret_cast<HWND>(lParam)); control && control->colour) {
                const auto context = reinterpret_cast<HDC>(wParam);
                SetTextColor(context, RGB(control->colour->red, control->colour->green, control->colour->blue));
                SetBkColor(context, GetSysColor(COLOR_BTNFACE));
                // Windows fills the control's background with the returned brush, which matches
                // the text background set above. It is a system brush, so nobody has to delete it.
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
            }
            break;
        // The dialog keyboard handling sends this to learn which button Enter presses.
        case DM_GETDEFID:
            return DefaultButton();
        case WM_GETMINMAXINFO: {
            auto& limits = *reinterpret_cast<MINMAXINFO*>(lParam);
            const SIZE least = LeastFrameSize();
            limits.ptMinTrackSize = {least.cx, least.cy};
            return 0;
        }
        case WM_WINDOWPOSCHANGING:
            OnPositionChanging(*reinterpret_cast<const WINDOWPOS*>(lParam));
            // DefWindowProcW must still see this message, since it is what holds the new size to
            // the limits given in WM_GETMINMAXINFO.
            break;
        case kPutSizeBack:
            PutLeastSizeBack();
            return 0;
        case kBrowserFailed:
            OnBrowserFailed(static_cast<DWORD>(wParam));
            return 0;
        case WM_SIZE:
            // A minimised window has an empty client area, and fitting the controls to it would be
            // wasted work.
            if (wParam != SIZE_MINIMIZED) LayOut();
            return 0;
        case WM_DPICHANGED: {
            // Comes before the move to the suggested rectangle, because SetWindowPos asks for the
            // least size and sends WM_SIZE, and both read dpi_.
            ApplyDpi(HIWORD(wParam));
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                         suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_DESTROY:
            // However the window goes, with its owner too, it keeps its settings; its
            // controls are still there to read.
            behaviour_.Closing();
            for (const auto& [control, child] : controls_) {
                // Matches the condition in Build: only controls with an accessible name were given
                // to the annotator.
                if (!control.accessibleName.empty()) annotator_.Forget(child);
            }
            return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void SheetForm::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // Enter and Escape arrive as these two ids from the dialog keyboard handling, so they are
    // taken before the sender is looked up.
    if (id == IDCANCEL || id == IDOK) {
        const SheetControl* focused = ControlOf(GetFocus());
        // The behaviour decides by the control that has the focus, and gets an empty name when
        // none of the sheet's controls has it.
        const KeyOutcome outcome = behaviour_.KeyPressed(id == IDOK ? SheetKey::Enter : SheetKey::Escape,
                                                         focused != nullptr ? focused->name : std::string());
        // FALSE means the next tab stop, not the previous one.
        if (outcome == KeyOutcome::MoveOn) SetFocus(GetNextDlgTabItem(window_, GetFocus(), FALSE));
        return;
    }
    const SheetControl* control = ControlOf(reinterpret_cast<HWND>(lParam));
    if (control == nullptr) return;
    const WORD code = HIWORD(wParam);
    // The kind is tested along with the code, because notification codes are defined separately
    // for each control class and a number means something only with its sender's class.
    if ((control->kind == SheetControlKind::NumberField && code == EN_CHANGE && !updating_)
        || (control->kind == SheetControlKind::Choice && code == CBN_SELCHANGE)) {
        behaviour_.InputChanged();
    } else if (control->kind == SheetControlKind::Button && code == BN_CLICKED) {
        behaviour_.Pressed(control->action);
    }
}

}  // namespace tubepi::win32
