// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet window's behaviour over a fake window: it opens with the main window's texts, is
// live, says in one line why no sheet can be made, charts the selected band, copies and saves
// what the command line writes for the same inputs, and ignores settings it cannot use.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/sheet_command.h"
#include "core/numeric_fields.h"
#include "fake_form.h"
#include "fake_sheet_view.h"
#include "text_sheet_table.h"
#include "window/sheet_behaviour.h"
#include "window/sheet_controls.h"

namespace tubepi {
namespace {

namespace name = sheet_control;
using i18n::Language;

// What the command line prints for these arguments, in this language and with this separator.
std::string CommandOutput(std::vector<std::string> arguments, Language language, char separator) {
    // The language goes last, after whatever arguments the caller built up.
    arguments.insert(arguments.end(), {"--lang", language == Language::Russian ? "ru" : "en"});
    std::ostringstream out;
    std::ostringstream err;
    // On failure the command's own error text is added to the message, and whatever it printed is
    // still returned.
    EXPECT_EQ(cli::RunSheetCommand(arguments, {{}, separator}, out, err), cli::kDone) << err.str();
    return out.str();
}

// One design written twice, as window texts and as command arguments. The two must describe the
// same inputs, because tests compare the window's table with the command's output; bands is the
// number of rows both should have.
struct Design {
    Language language;
    char separator;
    std::map<std::string_view, std::string> texts;  // beyond the main window's
    int network;
    std::vector<std::string> arguments;
    std::size_t bands;
};

// No Q or class is given to the command, while Open passes 12 and AB; the tables match only if
// those are the command's defaults.
const Design kWorkedExample{Language::Russian, ',', {}, 0, {"--ua", "2000", "--ia", "0,5"}, 9};
const Design kEverything{Language::English,
                         '.',
                         {{name::kCout, "20"},
                          {name::kCoilDiameter, "5"},
                          {name::kCoilPitch, "2"},
                          {name::kWireDiameter, "1.5"},
                          {name::kExtraMhz, "10.1"}},
                         1,
                         {"--ua", "2000", "--ia", "0.5", "--cout", "20", "--network", "pi-l", "--coil-diameter", "5",
                          "--coil-pitch", "2", "--wire-diameter", "1.5", "--mhz", "10.1"},
                         10};

class SheetBehaviourTest : public ::testing::Test {
protected:
    void TearDown() override { SetDecimalSeparator('.'); }

    // The window opened from a main window holding 2000 V and 0.5 A at Q = 12, then given the
    // design's other inputs.
    void Open(const Design& design) {
        // Set before the window is made, because texts such as "0,5" are read under it.
        SetDecimalSeparator(design.separator);
        // emplace destroys any earlier window, so a test can call Open repeatedly in a loop.
        window_.emplace(view_, settings_, design.language);
        window_->Open({"2000", design.separator == ',' ? "0,5" : "0.5", "12", sheet::TubeClass::AB});
        for (const auto& [field, text] : design.texts) view_.SetText(field, text);
        view_.SetChoice(name::kNetwork, design.network);
        // The fake reports nothing when its texts change, so the window has to be told. One call
        // after the last input means it never judges a half-entered design, such as a coil pitch
        // without its diameter.
        window_->InputChanged();
    }

    // Stands for one edit by the user: the text changes, then the window recomputes.
    void Type(std::string_view field, const std::string& text) {
        view_.SetText(field, text);
        window_->InputChanged();
    }

    FakeSheetView view_;
    FakeSettings settings_;
    // Declared last so that it is destroyed first, while the view and settings it was given still
    // exist.
    std::optional<SheetWindow> window_;
};

TEST_F(SheetBehaviourTest, OpensWithTheMainWindowsTextsAndTheCommandLinesDefaults) {
    FakeForm main;
    main.Type("Edit1", "1500");
    main.Type("Edit2", "0,4");
    main.Type("Edit36", "14");
    main.Check("RadioButton2");
    SetDecimalSeparator(',');
    SheetWindow window(view_, settings_, Language::Russian);
    window.Open(MainInputsOf(main));

    const std::map<std::string, std::string, std::less<>> expected = {
        {"SheetUa", "1500"},  {"SheetIa", "0,4"}, {"SheetQ", "14"},     {"SheetLoad", "50"},
        {"SheetCout", "0"},   {"SheetRm", "300"}, {"SheetMargin", "2"},
    };
    // Comparing the whole map also shows that opening writes nothing into the coil and
    // extra-frequency fields.
    EXPECT_EQ(view_.texts, expected);
    // RadioButton2 becomes item 1, counted from 0.
    EXPECT_EQ(view_.Choice(name::kTubeClass), 1);
    EXPECT_EQ(view_.Choice(name::kNetwork), 0);
    EXPECT_EQ(view_.refusal, "");
    EXPECT_EQ(view_.table.rows.size(), 9u);
    EXPECT_EQ(view_.selectedRow, 0u);
    ASSERT_TRUE(view_.chart.has_value());
    EXPECT_NE(view_.chart->title.find("1,8"), std::string::npos) << view_.chart->title;
    EXPECT_TRUE(view_.actionsEnabled);
}

TEST_F(SheetBehaviourTest, TheTableHoldsTheTextSheetsHeadingsAndCells) {
    // kEverything must stay last: the checks after the loop read its table, where Cout of 20 is
    // too large for one band.
    for (const Design* design : {&kWorkedExample, &kEverything}) {
        Open(*design);
        const SheetTable expected =
            TextSheetTable(CommandOutput(design->arguments, design->language, design->separator), design->bands);
        // Two empty tables would match, so the parsed one has to hold something first.
        ASSERT_FALSE(expected.headers.empty());
        EXPECT_EQ(view_.table.headers, expected.headers);
        EXPECT_EQ(view_.table.rows, expected.rows);
    }
    // A band whose C1 is smaller than Cout says so in its row, and the note says why.
    EXPECT_EQ(view_.table.rows[8][2], "won't tune");
    // ASSERT, because the first note is read next.
    ASSERT_FALSE(view_.table.notes.empty());
    EXPECT_NE(view_.table.notes[0].find("Won't tune"), std::string::npos);
}

TEST_F(SheetBehaviourTest, EveryChangeRecomputesTheTableAndTheChart) {
    Open(kWorkedExample);
    // Copies are needed here, since the next edit overwrites the view's table and chart.
    const SheetTable atQ12 = view_.table;
    const sheet::chart::Chart chartAtQ12 = *view_.chart;
    Type(name::kQ, "15");
    EXPECT_NE(view_.table.rows, atQ12.rows);
    EXPECT_NE(view_.chart->lines[0].points[0].y, chartAtQ12.lines[0].points[0].y);
    view_.SetChoice(name::kNetwork, 1);
    window_->InputChanged();
    // Searches for the heading rather than fixing its column, so only the presence of L2 with the
    // second network is checked.
    EXPECT_NE(std::find(view_.table.headers.begin(), view_.table.headers.end(), "L2, мкГн"), view_.table.headers.end());
}

struct RefusalCase {
    std::string_view field;
    std::string text;
    std::string line;
};

TEST_F(SheetBehaviourTest, ARefusalIsOneLineAboveAnEmptyTable) {
    // A lone "," reads as 0 and is refused for its range, not as a non-number; "1e9999" is too
    // large to hold and is refused as no number. The pitch and wire diameter cases fail because
    // the fields they depend on are blank.
    const RefusalCase cases[] = {
        {name::kUa, "", "Поле «Анодное напряжение Ua, В» не заполнено"},
        {name::kIa, ",", "Анодный ток Ia должен быть больше 0 А (задано 0 А)"},
        {name::kIa, "0,5,1", "Анодный ток Ia, А: «0,5,1» — не число"},
        {name::kQ, "3", "Добротность Q должна быть от 5 до 30 (задано 3)"},
        {name::kQ, "1e9999", "Нагруженная добротность Q: «1e9999» — не число"},
        {name::kCoilPitch, "2", "Диаметр каркаса и шаг намотки задаются только вместе"},
        {name::kWireDiameter, "1", "Диаметр провода задаётся только с диаметром каркаса и шагом намотки"},
        {name::kExtraMhz, "0", "Частота должна быть больше 0 МГц (задано 0 МГц)"},
    };
    for (const RefusalCase& refusal : cases) {
        // A fresh fake for each case, so names, errors or pages left by one can't affect the next.
        view_ = {};
        Open(kWorkedExample);
        Type(refusal.field, refusal.text);
        EXPECT_EQ(view_.refusal, refusal.line);
        EXPECT_TRUE(view_.table.rows.empty());
        EXPECT_FALSE(view_.chart.has_value());
        EXPECT_FALSE(view_.actionsEnabled);
        // A refusal belongs in the line above the table; no error box may appear while the user
        // types.
        EXPECT_TRUE(view_.errors.empty());
        // Nothing to copy, save or print.
        view_.clipboard.clear();
        // Called directly although the actions are disabled, so the handlers themselves must check
        // that there is a sheet.
        window_->CopyClicked();
        window_->SaveClicked(SaveKind::Csv);
        window_->PrintClicked();
        EXPECT_EQ(view_.clipboard, "");
        EXPECT_TRUE(view_.proposedNames.empty());
        EXPECT_TRUE(view_.printed.empty());
    }
    // Put right, the sheet is back.
    Type(name::kExtraMhz, "");
    // The last case changed only the extra frequency, so emptying it makes the design valid again.
    EXPECT_EQ(view_.refusal, "");
    EXPECT_EQ(view_.table.rows.size(), 9u);
    EXPECT_TRUE(view_.actionsEnabled);
}

TEST_F(SheetBehaviourTest, RmIsReadForPiLOnly) {
    Open(kWorkedExample);
    Type(name::kRm, "");
    // An empty Rm is no error for item 0, which doesn't use it; switching to item 1 below makes
    // the same blank a refusal.
    EXPECT_EQ(view_.refusal, "");
    view_.SetChoice(name::kNetwork, 1);
    window_->InputChanged();
    EXPECT_EQ(view_.refusal, "Поле «Промежуточное сопротивление Rm, Ом» не заполнено");
}

TEST_F(SheetBehaviourTest, TheSelectedRowsBandIsChartedAndStaysSelected) {
    Open(kWorkedExample);
    // Rows count from 0, so 3 is the fourth band, 14 MHz.
    window_->RowSelected(3);
    EXPECT_NE(view_.chart->title.find("14 МГц"), std::string::npos) << view_.chart->title;
    Type(name::kQ, "14");
    // The fake forgets its selection with each new table, so a value here shows that the window
    // selected the row again after recomputing.
    EXPECT_EQ(view_.selectedRow, 3u);
    EXPECT_NE(view_.chart->title.find("14 МГц"), std::string::npos);
    // With the extra band gone, its selection falls back to the last band left.
    Type(name::kExtraMhz, "10,1");
    // The extra band is row 9, after the nine standard ones, even though 10,1 MHz lies between
    // them in frequency.
    window_->RowSelected(9);
    Type(name::kExtraMhz, "");
    // Row 9 no longer exists, so the selection moves to row 8, the 50 MHz band, and the chart
    // follows it.
    EXPECT_EQ(view_.selectedRow, 8u);
    EXPECT_NE(view_.chart->title.find("50 МГц"), std::string::npos);
}

TEST_F(SheetBehaviourTest, CopyGivesTheTableBetweenTabs) {
    Open(kWorkedExample);
    window_->CopyClicked();
    std::istringstream lines(view_.clipboard);
    std::vector<std::string> read;
    // getline adds no empty last line for a closing newline, so 10 lines are the headings and nine
    // bands.
    for (std::string line; std::getline(lines, line);) read.push_back(line);
    ASSERT_EQ(read.size(), 10u);
    EXPECT_TRUE(read[0].starts_with("f, МГц\tC1, пФ\tL, мкГн\tC2, пФ\t2-я гарм., дБ\t")) << read[0];
    EXPECT_TRUE(read[1].starts_with("1,8\t387,3\t22,19\t2269\t30,42\t42,19\t")) << read[1];
    EXPECT_TRUE(read[9].starts_with("50\t")) << read[9];
    for (std::size_t r = 0; r < read.size(); ++r) {
        // One tab fewer than there are columns, in the headings and in each band's line; a missing
        // or stray tab would shift cells when pasted.
        EXPECT_EQ(std::count(read[r].begin(), read[r].end(), '\t') + 1, std::ssize(view_.table.headers)) << r;
    }
}

class SheetSaveTest : public SheetBehaviourTest {
protected:
    void SetUp() override {
        // The test's name is part of the path, so two tests of this fixture don't share a
        // directory.
        directory_ = std::filesystem::temp_directory_path()
                     / ("tubepi-sheet-save-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left behind, which would upset the check
        // for an empty directory.
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override {
        std::filesystem::remove_all(directory_);
        // This override replaces the base's TearDown, so it has to call it for the separator to be
        // restored.
        SheetBehaviourTest::TearDown();
    }

    static std::string Contents(const std::filesystem::path& path) {
        // Binary mode keeps line endings as written, so the comparison is byte for byte. A file
        // that can't be opened reads as empty.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path directory_;
};

TEST_F(SheetSaveTest, SavesTheCommandLinesFileForTheSameInputs) {
    Open(kEverything);
    // Row 2 is the 7 MHz band, the one the HTML case asks of the command with "--chart 7".
    window_->RowSelected(2);
    const struct {
        SaveKind kind;
        const char* proposed;
        std::vector<std::string> format;
    } saves[] = {
        {SaveKind::Csv, "tubepi-2000V-0.5A-AB.csv", {"--format", "csv"}},
        {SaveKind::Html, "tubepi-2000V-0.5A-AB.html", {"--format", "html", "--chart", "7"}},
    };
    for (const auto& save : saves) {
        const std::filesystem::path path = directory_ / save.proposed;
        // The fake dialog answers with this path, so it must be set before the click.
        view_.savePath = path.string();
        window_->SaveClicked(save.kind);
        // The proposed name is built from the voltage, current and class, with the ending chosen
        // by the kind of file.
        EXPECT_EQ(view_.proposedNames.back(), save.proposed);
        std::vector<std::string> arguments = kEverything.arguments;
        arguments.insert(arguments.end(), save.format.begin(), save.format.end());
        EXPECT_EQ(Contents(path), CommandOutput(arguments, Language::English, '.')) << save.proposed;
    }
    EXPECT_TRUE(view_.errors.empty());
}

TEST_F(SheetSaveTest, ACancelledDialogWritesNothingAndAFailedWriteSaysSo) {
    Open(kWorkedExample);
    view_.savePath.reset();
    // With no path the dialog counts as cancelled, which is neither a write nor an error.
    window_->SaveClicked(SaveKind::Html);
    EXPECT_TRUE(std::filesystem::is_empty(directory_));
    EXPECT_TRUE(view_.errors.empty());

    // The directory "missing" was never created, so opening the file fails on any system.
    view_.savePath = (directory_ / "missing" / "sheet.csv").string();
    window_->SaveClicked(SaveKind::Csv);
    ASSERT_EQ(view_.errors.size(), 1u);
    // Only the start is compared, because the reason after the colon comes from the system.
    EXPECT_TRUE(view_.errors[0].starts_with("Не удалось записать " + *view_.savePath + ": ")) << view_.errors[0];
}

TEST_F(SheetBehaviourTest, PrintsTheInputsTheTableAndTheChartShown) {
    Open(kWorkedExample);
    window_->RowSelected(4);
    window_->PrintClicked();
    ASSERT_EQ(view_.printed.size(), 1u);
    const PrintPage& page = view_.printed[0];
    EXPECT_EQ(page.title, "Лист расчёта выходного контура");
    ASSERT_FALSE(page.inputs.empty());
    EXPECT_EQ(page.inputs[0].value, "2000 В");
    // The page carries the very table on screen, and further down the chart of the selected row,
    // not that of the first band.
    EXPECT_EQ(page.table, view_.table);
    ASSERT_EQ(page.tables.size(), 3u);
    EXPECT_EQ(page.tables[2].rows.size(), 9u);
    EXPECT_EQ(page.chart.title, view_.chart->title);
}

TEST_F(SheetBehaviourTest, CloseAndEscCloseAndTheWindowsOwnInputsAreKept) {
    Open(kEverything);
    Type(name::kMargin, "3");
    // Set directly, as if the user had moved and resized the window.
    view_.geometry = {40, 50, 1000, 700};
    window_->CloseClicked();
    EXPECT_TRUE(view_.closed);
    // Closing is what stores the inputs and geometry. The fake's Close only sets a flag, so the
    // test makes this call itself.
    window_->Closing();
    // Ua belongs to the main window; a stored copy could compete with the value passed in at the
    // next opening.
    EXPECT_EQ(settings_.values.count("inputs/ua"), 0u);

    // The next run: Ua, Ia, class and Q come from the main window, the rest as left.
    FakeSheetView next;
    // A second window on a new view but the same settings object, so whatever it shows beyond the
    // four main inputs came from the store.
    SheetWindow window(next, settings_, Language::English);
    window.Open({"1000", "0.3", "13", sheet::TubeClass::C});
    const std::map<std::string, std::string, std::less<>> expected = {
        {"SheetUa", "1000"},         {"SheetIa", "0.3"},        {"SheetQ", "13"},           {"SheetLoad", "50"},
        {"SheetCout", "20"},         {"SheetRm", "300"},        {"SheetMargin", "3"},       {"SheetCoilDiameter", "5"},
        {"SheetCoilPitch", "2"},     {"SheetWireDiameter", "1.5"}, {"SheetExtraMhz", "10.1"},
    };
    EXPECT_EQ(next.texts, expected);
    EXPECT_EQ(next.Choice(name::kNetwork), 1);
    EXPECT_EQ(next.Choice(name::kTubeClass), 2);
    EXPECT_EQ(next.geometry, (WindowGeometry{40, 50, 1000, 700}));
    // The kept 10.1 MHz brings back the tenth row.
    EXPECT_EQ(next.table.rows.size(), 10u);
}

TEST_F(SheetBehaviourTest, SettingsItCannotUseAreIgnored) {
    // Each a store of another program, another version, or a damaged file.
    const std::map<std::string, std::string, std::less<>> stores[] = {
        {{"inputs/load", "abc"}, {"inputs/network", "pi-x"}, {"window/geometry", "1,2,3"}},
        {{"inputs/load", "-5"}, {"inputs/margin", "2,5,5"}, {"window/geometry", "0,0,10,10"}},
        {{"inputs/cout", std::string(1000, '7')}, {"inputs/rm", "3\b00"}, {"window/geometry", "0,0,99999999999,800"}},
        {{"inputs/load", std::string("5\0" "0", 3)}, {"inputs/network", ""}, {"window/geometry", "a,b,c,d"}},
        {{"inputs/ua", "9999"}, {"inputs/margin", "1e3x"}, {"window/geometry", "0,0,800,600,"}},
    };
    // The stores hold non-numbers, a negative load, a second separator, an overlong figure,
    // control characters, and geometries with too few parts, too many, a tiny size or a width
    // beyond int. "5\0" "0" is split because "\00" would be read as one octal escape. The stored
    // Ua of 9999 must lose to the main window's 2000.
    for (const auto& store : stores) {
        // Put in place before Open, since the window reads its settings while opening.
        settings_.values = store;
        view_ = {};
        Open(kWorkedExample);
        EXPECT_EQ(view_.Text(name::kUa), "2000");
        EXPECT_EQ(view_.Text(name::kLoad), "50");
        EXPECT_EQ(view_.Text(name::kCout), "0");
        EXPECT_EQ(view_.Text(name::kRm), "300");
        EXPECT_EQ(view_.Text(name::kMargin), "2");
        EXPECT_EQ(view_.Choice(name::kNetwork), 0);
        // Still the fake's start value, so no part of an unusable geometry was applied.
        EXPECT_EQ(view_.geometry, FakeSheetView().geometry);
        EXPECT_EQ(view_.table.rows.size(), 9u);
    }
    // A figure kept under the other decimal separator takes the one in force.
    settings_.values = {{"inputs/margin", "2.5"}};
    Open(kWorkedExample);
    // "2.5" is rewritten as "2,5"; left as it was, it would not suit the comma now in force.
    EXPECT_EQ(view_.Text(name::kMargin), "2,5");
}

TEST_F(SheetBehaviourTest, WhatItComputedWithIsWhatItOpensWith) {
    // Pasted texts that no typing makes, each a number the sheet designs with.
    const std::pair<std::string_view, std::string> pasted[] = {
        {name::kLoad, "7,5e1"}, {name::kCout, "1,5E1"}, {name::kMargin, " 2,5"}, {name::kExtraMhz, "+10,1"},
    };
    Open(kWorkedExample);
    // These read as 75, 15, 2,5 and 10,1. The exponent, leading space and plus sign are accepted,
    // so they have to survive storing too.
    for (const auto& [field, text] : pasted) Type(field, text);
    ASSERT_EQ(view_.refusal, "");
    const SheetTable computed = view_.table;
    window_->Closing();

    FakeSheetView next;
    SheetWindow window(next, settings_, Language::Russian);
    window.Open({"2000", "0,5", "12", sheet::TubeClass::AB});
    // The exact texts return, not tidied numbers such as "75" for "7,5e1".
    for (const auto& [field, text] : pasted) EXPECT_EQ(next.Text(field), text) << field;
    // Equal tables show that the stored texts are also read back to the same values.
    EXPECT_EQ(next.table, computed);
}

TEST_F(SheetBehaviourTest, OpeningAgainBringsInTheMainWindowsInputsAndKeepsItsOwn) {
    Open(kEverything);
    Type(name::kLoad, "75");
    Type(name::kMargin, "3");
    window_->RowSelected(4);

    // Reopen on a window already in use replaces the four main inputs and recomputes; the settings
    // store isn't needed for the rest.
    window_->Reopen({"2500", "0.4", "14", sheet::TubeClass::B});
    EXPECT_EQ(view_.Text(name::kUa), "2500");
    EXPECT_EQ(view_.Text(name::kIa), "0.4");
    EXPECT_EQ(view_.Text(name::kQ), "14");
    EXPECT_EQ(view_.Choice(name::kTubeClass), 1);
    for (const auto& [field, text] : kEverything.texts) EXPECT_EQ(view_.Text(field), text) << field;
    EXPECT_EQ(view_.Text(name::kLoad), "75");
    EXPECT_EQ(view_.Text(name::kMargin), "3");
    EXPECT_EQ(view_.Choice(name::kNetwork), 1);
    // Unlike a first opening, which selects row 0, the user's row stays.
    EXPECT_EQ(view_.selectedRow, 4u);
    // The command gets the new main inputs together with the kept ones, so a stale value on either
    // side would change some cell.
    const SheetTable expected = TextSheetTable(
        CommandOutput({"--ua", "2500", "--ia", "0.4", "--class", "B", "--q", "14", "--load", "75", "--margin", "3",
                       "--cout", "20", "--network", "pi-l", "--coil-diameter", "5", "--coil-pitch", "2", "--wire-diameter",
                       "1.5", "--mhz", "10.1"},
                      Language::English, '.'),
        10);
    EXPECT_EQ(view_.table.rows, expected.rows);
    // The window itself was not opened again: its size and place stay.
    EXPECT_EQ(view_.geometry, FakeSheetView().geometry);
}

// Rl = Ua / (K·Ia) and P = η·Ua·Ia, with K = 1.46 and η = 0.5 for class AB: 2000 / 0.73 =
// 2739.7 Ω and 500 W; 500 / 1.46 = 342.47 Ω and 250 W; 5000 / (1.46·0.4) = 8561.6 Ω and 1000 W
// (with a Q that matches it to 50 Ω).
TEST_F(SheetBehaviourTest, TheTubesFiguresStandAboveTheTableAndAnRlOutsideTheMainWindowsRangeIsNoted) {
    const struct {
        std::string ua, ia, q;
        Language language;
        std::string figures;
        bool outside;
    } cases[] = {
        {"2000", "0,5", "12", Language::Russian, "Сопротивление нагрузки лампы Rl: 2740 Ом; Выходная мощность: 500 Вт", false},
        {"500", "1", "12", Language::English, "Tube load resistance Rl: 342.5 Ω; Output power: 250 W", true},
        {"5000", "0,4", "14", Language::Russian, "Сопротивление нагрузки лампы Rl: 8562 Ом; Выходная мощность: 1000 Вт", true},
    };
    for (const auto& c : cases) {
        // Closing is never called in this test, so nothing is stored and each case starts from the
        // default inputs.
        view_ = {};
        const char separator = c.language == Language::Russian ? ',' : '.';
        SetDecimalSeparator(separator);
        SheetWindow window(view_, settings_, c.language);
        window.Open({c.ua, c.ia, c.q, sheet::TubeClass::AB});
        EXPECT_EQ(view_.refusal, "");
        // The figures show four significant digits: 2739.7 becomes 2740, 342.47 becomes 342.5 and
        // 8561.6 becomes 8562.
        EXPECT_EQ(view_.tubeFigures, c.figures);
        const std::string rangeNote = c.language == Language::Russian ? "Rl вне пределов 500–7200 Ом" : "Rl is outside";
        const std::string harmonicNote = c.language == Language::Russian ? "источника тока оно на 6,0 дБ больше"
                                                                         : "current source it is 6.0 dB higher";
        // Captures by reference, so it searches the notes of the table shown at the time of the
        // call.
        const auto noted = [&](const std::string& part) {
            return std::ranges::any_of(view_.table.notes, [&](const std::string& note) { return note.find(part) != std::string::npos; });
        };
        // 2740 Ω lies within 500 to 7200; 342.5 and 8562 lie below and above it. The sheet is
        // still made, with a note instead of a refusal.
        EXPECT_EQ(noted(rangeNote), c.outside) << c.ua;
        EXPECT_TRUE(noted(harmonicNote)) << c.ua;
        // Without a sheet there are no figures to show.
        view_.SetText(name::kIa, "");
        window.InputChanged();
        EXPECT_EQ(view_.tubeFigures, "");
    }
}

TEST_F(SheetBehaviourTest, ALongTextIsQuotedShortSoThatTheReasonShows) {
    Open(kWorkedExample);
    // 5000 characters, quoted as the first 12, an ellipsis and the last 11, which makes 24.
    Type(name::kUa, "9" + std::string(4998, '0') + "1");
    EXPECT_EQ(view_.refusal, "Анодное напряжение Ua, В: «900000000000…00000000001» — не число");
    // A text that fits is quoted whole.
    Type(name::kUa, "9" + std::string(22, '0') + "x");
    // 1 + 22 + 1 = 24 characters, just within that limit, so nothing is cut.
    EXPECT_EQ(view_.refusal, "Анодное напряжение Ua, В: «9" + std::string(22, '0') + "x» — не число");
}

// Enter and Esc as every front end routes them: by the focused control's name.
TEST_F(SheetBehaviourTest, EnterMovesOnFromAnInputAndPressesAButtonEscCloses) {
    Open(kWorkedExample);
    const struct {
        std::string_view focused;
        KeyOutcome outcome;
    } cases[] = {
        {name::kUa, KeyOutcome::MoveOn},       {name::kTubeClass, KeyOutcome::MoveOn},
        {name::kExtraMhz, KeyOutcome::MoveOn}, {name::kTable, KeyOutcome::Ignored},
        {name::kRefusal, KeyOutcome::Ignored}, {"", KeyOutcome::Ignored},
    };
    // Enter moves on from a field or a choice. On the table, the refusal line or with nothing
    // focused it is ignored, so a front end can handle the key its own way.
    for (const auto& [focused, outcome] : cases) EXPECT_EQ(window_->KeyPressed(SheetKey::Enter, focused), outcome) << focused;
    // Checked before the Copy button's turn, so the text found afterwards can only come from
    // pressing it.
    EXPECT_TRUE(view_.clipboard.empty());
    EXPECT_EQ(window_->KeyPressed(SheetKey::Enter, name::kCopy), KeyOutcome::Handled);
    EXPECT_FALSE(view_.clipboard.empty());
    EXPECT_FALSE(view_.closed);
    // Esc closes from inside an input field as well; it isn't bound to the Close button having the
    // focus.
    EXPECT_EQ(window_->KeyPressed(SheetKey::Escape, name::kUa), KeyOutcome::Handled);
    EXPECT_TRUE(view_.closed);
}

// A button's press goes to its described action, and the ones that need a sheet do nothing
// while there is none, whichever front end let them through.
TEST_F(SheetBehaviourTest, ButtonsDoTheirDescribedActionAndNeedASheetWhereDescribed) {
    Open(kWorkedExample);
    window_->Pressed(SheetActionOf(name::kPrint));
    // One page is printed while there is a sheet; the count must still be 1 after the refused
    // presses.
    ASSERT_EQ(view_.printed.size(), 1u);
    Type(name::kQ, "");
    ASSERT_FALSE(view_.actionsEnabled);
    // Takes the buttons from the control table, so a new one marked as needing a sheet is pressed
    // here too.
    for (const SheetControl& control : SheetControls(Language::Russian)) {
        if (control.needsSheet) window_->Pressed(control.action);
    }
    EXPECT_EQ(view_.printed.size(), 1u);
    EXPECT_TRUE(view_.clipboard.empty());
    EXPECT_FALSE(view_.closed);
    // Closing needs no sheet, so it works while the inputs are refused.
    window_->Pressed(SheetActionOf(name::kClose));
    EXPECT_TRUE(view_.closed);
}

TEST(SheetControlsTest, EveryControlIsNamedPlacedAndReachable) {
    for (const Language language : {Language::Russian, Language::English}) {
        const std::vector<SheetControl> controls = SheetControls(language);
        // Holds the grid cells already used, started afresh for each language.
        std::set<std::pair<int, int>> taken;
        for (const SheetControl& control : controls) {
            const bool named = control.kind == SheetControlKind::Label || control.kind == SheetControlKind::Notice;
            // Labels and notices must have no accessible name, and the other controls must have
            // one.
            EXPECT_NE(control.accessibleName.empty(), !named) << control.name;
            for (int r = 0; r < control.place.rowSpan; ++r) {
                for (int c = 0; c < control.place.columnSpan; ++c) {
                    // insert reports false for a cell already present, so two overlapping controls
                    // fail here, wider spans included.
                    EXPECT_TRUE(taken.insert({control.place.row + r, control.place.column + c}).second) << control.name;
                }
            }
            EXPECT_LE(control.place.column + control.place.columnSpan, kSheetGridColumns) << control.name;
        }
        for (const SheetControl& control : controls) {
            // A label names the input below it; a button has an action; only the refusal is coloured.
            if (control.kind == SheetControlKind::Label) {
                EXPECT_TRUE(IsSheetInput(control.labelFor)) << control.name;
                // The labelled input must start in the same column, exactly one row below its
                // label.
                EXPECT_TRUE(std::ranges::any_of(controls, [&](const SheetControl& field) {
                    return field.name == control.labelFor && field.place.row == control.place.row + 1
                           && field.place.column == control.place.column;
                })) << control.name;
            }
            // Holds both ways: a button without an action fails, and so does another control with
            // one.
            EXPECT_EQ(control.action != SheetAction::None, control.kind == SheetControlKind::Button) << control.name;
            EXPECT_EQ(control.colour.has_value(), control.name == name::kRefusal) << control.name;
        }
        for (const std::string_view focusable : SheetTabOrder()) {
            // Exactly one match: none would be a misspelt name in the tab order, two a duplicated
            // control.
            EXPECT_EQ(std::count_if(controls.begin(), controls.end(),
                                    [&](const SheetControl& control) { return control.name == focusable; }),
                      1)
                << focusable;
        }
    }
    const auto captions = [](Language language) {
        std::vector<std::string> texts;
        for (const SheetControl& control : SheetControls(language)) {
            if (control.kind == SheetControlKind::Button) texts.push_back(control.text);
        }
        return texts;
    };
    // The captions are compared in table order, so moving a button fails this as much as renaming
    // it.
    EXPECT_EQ(captions(Language::Russian),
              (std::vector<std::string>{"Сохранить CSV…", "Сохранить HTML…", "Копировать", "Печать…", "Закрыть"}));
    EXPECT_EQ(captions(Language::English),
              (std::vector<std::string>{"Save CSV…", "Save HTML…", "Copy", "Print…", "Close"}));
}

}  // namespace
}  // namespace tubepi
