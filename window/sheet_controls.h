// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the sheet window is, with no toolkit: its controls with their names, kinds, texts in the
// sheet's language and names for screen readers, what each label names, each button does and
// which controls need a sheet, placed on one grid that a front end lays out and stretches as the
// window is resized, and the tab order. Each front end paints this as it is and decides nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language.h"
#include "window/control_table.h"

namespace tubepi {

enum class SheetControlKind {
    Label,        // names the field below it
    NumberField,  // filters typed keys as the main window's fields do
    Choice,       // a drop-down list of fixed items
    Button,
    Table,        // one row per band, headers with units
    Chart,        // the response chart of the selected band
    Notice,       // a line of text: the refusal, the tube's figures, or the table's notes
};

// Cells of a grid of kSheetGridColumns columns; rows and columns from 0.
struct GridPlace {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

// What a button does when pressed, by click, Enter or its access key.
enum class SheetAction { None, SaveCsv, SaveHtml, Copy, Print, Close };

struct SheetControl {
    std::string name;
    SheetControlKind kind = SheetControlKind::Label;
    std::string text;                // a label's or button's caption; empty for the others
    std::vector<std::string> items;  // a choice's items, in their order
    std::string accessibleName;      // what a screen reader announces; empty for labels
    GridPlace place;
    std::string labelFor;            // a label's field or choice, which its click focuses
    std::optional<Rgb> colour;       // a notice's text where not the window's own
    SheetAction action = SheetAction::None;  // a button's
    bool needsSheet = false;         // greyed while no sheet is shown
};

// The table's first columns are its rows' headings (the band), held at their left edge; the
// figures in the other cells at their right edge.
inline constexpr int kSheetTableHeadingColumns = 1;

// Columns of equal stretch: an input's label above its field takes five of them, four inputs a
// row; a button takes four, five buttons a row.
inline constexpr int kSheetGridColumns = 20;
// The rows that take the height the window gains as it grows: the table's and the chart's.
inline constexpr int kSheetTableRow = 10;
inline constexpr int kSheetChartRow = 12;
// Pixels at 96 dpi: the size the window first opens at, and the least it can be made.
inline constexpr int kSheetInitialWidth = 980;
inline constexpr int kSheetInitialHeight = 720;
inline constexpr int kSheetMinimumWidth = 640;
inline constexpr int kSheetMinimumHeight = 480;

// The names of the controls the behaviour reads and writes.
namespace sheet_control {
inline constexpr std::string_view kUa = "SheetUa";
inline constexpr std::string_view kIa = "SheetIa";
inline constexpr std::string_view kTubeClass = "SheetClass";  // items AB, B, C
inline constexpr std::string_view kQ = "SheetQ";
inline constexpr std::string_view kLoad = "SheetLoad";
inline constexpr std::string_view kCout = "SheetCout";
inline constexpr std::string_view kNetwork = "SheetNetwork";  // items Pi, Pi-L
inline constexpr std::string_view kRm = "SheetRm";
inline constexpr std::string_view kMargin = "SheetMargin";
inline constexpr std::string_view kCoilDiameter = "SheetCoilDiameter";
inline constexpr std::string_view kCoilPitch = "SheetCoilPitch";
inline constexpr std::string_view kWireDiameter = "SheetWireDiameter";
inline constexpr std::string_view kExtraMhz = "SheetExtraMhz";
inline constexpr std::string_view kRefusal = "SheetRefusal";
inline constexpr std::string_view kTubeFigures = "SheetTubeFigures";
inline constexpr std::string_view kTable = "SheetTable";
inline constexpr std::string_view kNotes = "SheetNotes";
inline constexpr std::string_view kChart = "SheetChart";
inline constexpr std::string_view kSaveCsv = "SheetSaveCsv";
inline constexpr std::string_view kSaveHtml = "SheetSaveHtml";
inline constexpr std::string_view kCopy = "SheetCopy";
inline constexpr std::string_view kPrint = "SheetPrint";
inline constexpr std::string_view kClose = "SheetClose";
}  // namespace sheet_control

// Every control of the sheet window, in creation order, its texts in the language given.
std::vector<SheetControl> SheetControls(i18n::Language language);

// The window's caption.
std::string SheetCaption(i18n::Language language);

// The focusable controls in tab order: the inputs row by row, the table, the buttons.
const std::vector<std::string_view>& SheetTabOrder();

// The number fields, in tab order.
const std::vector<std::string_view>& SheetNumberFields();

// Whether the control of that name is an input: a number field or a choice.
bool IsSheetInput(std::string_view name);

// The action of the button of that name; None for any other name.
SheetAction SheetActionOf(std::string_view button);

}  // namespace tubepi
