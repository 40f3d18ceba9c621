// SPDX-License-Identifier: GPL-3.0-or-later
// The text and HTML sheets and the refusals, in each language and with its decimal separator.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "sheet/writers/refusal_text.h"
#include "sheet/writers/sheet_writers.h"
#include "sheet/writers/xml_text.h"
#include "tests/sheet_writers/sheet_fixtures.h"

namespace tubepi::sheet {
namespace {

using i18n::Language;

// Renders sheets built from the fixtures, and refusals filled in by hand, then checks the words,
// figures and separators a reader would see. Inputs pass through SheetOf to a Sheet, a writer
// turns that into one string, and the checks search the string for exact fragments. LineAfter
// narrows a search to one table row, so that a check can concern a single band. The two constant
// styles pair a language with its decimal mark, and the tests share nothing that changes.
const WriterStyle kRussian{Language::Russian, ','};
const WriterStyle kEnglish{Language::English, '.'};

// The line of the text sheet, in the table `title`, whose first cell is `first`, or "".
std::string LineAfter(const std::string& text, const std::string& title, const std::string& first) {
    // The newline makes the title match only where it ends a line. A title that is not found does
    // not fail here: the search then starts at the top of the text.
    std::size_t start = text.find(title + "\n");
    for (start = start == std::string::npos ? 0 : start; start < text.size();) {
        // The last line may have no newline; min turns npos into the text's length, so that line
        // is still examined.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        const std::size_t cell = line.find_first_not_of(' ');
        // Leading spaces are skipped because cells may be padded on the left. The two spaces after
        // the cell are compared too, so "50" finds the row of 50 and not one starting with "50.1".
        if (cell != std::string::npos && line.compare(cell, first.size() + 2, first + "  ") == 0) return line;
        // After a last line without a newline this is one past the size, which ends the loop. The
        // search does not stop at the end of the table, so a row missing from it can be found in a
        // later one.
        start = end + 1;
    }
    return "";
}

TEST(TextSheetTest, EnglishWithPeriods) {
    const std::string text = WriteText(SheetOf(EverythingInputs()), kEnglish);
    EXPECT_TRUE(text.starts_with("Output network builder's sheet\n")) << text;
    EXPECT_NE(text.find("Anode current Ia                      0.5 A\n"), std::string::npos) << text;
    // 2000 V and 0.5 A give Rl = 2000 / (1.46 · 0.5) = 2739.726 Ω, shown to four significant
    // figures as 2740. The run of spaces is part of the expected text, so this checks the column
    // alignment as well.
    EXPECT_NE(text.find("Tube load resistance Rl               2740 Ω\n"), std::string::npos) << text;
    EXPECT_NE(LineAfter(text, "Network", "f, MHz").find("Tap, turns  Tap, length, cm"), std::string::npos) << text;
    // With the fixture's 20 pF of Cout the 50 MHz band cannot be tuned while 28 MHz still can, so
    // the pair of checks shows that the mark goes to the right row only.
    EXPECT_NE(LineAfter(text, "Network", "50").find("won't tune"), std::string::npos) << text;
    EXPECT_EQ(LineAfter(text, "Network", "28").find("won't tune"), std::string::npos) << text;
    // LineAfter gives "" for no match, so this says only that a row starting with 24.7 exists.
    EXPECT_NE(LineAfter(text, "Network", "24.7"), "") << text;
    EXPECT_NE(text.find("Won't tune: the tube's output capacitance"), std::string::npos);
    EXPECT_NE(text.find("Wire diameter                         1.5 mm\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Turns from the solenoid model: Nagaoka's coefficient"), std::string::npos) << text;
}

TEST(TextSheetTest, RussianWithCommas) {
    const std::string text = WriteText(SheetOf(EverythingInputs()), kRussian);
    EXPECT_TRUE(text.starts_with("Лист расчёта выходного контура\n")) << text;
    EXPECT_NE(text.find("Анодный ток Ia                        0,5 А\n"), std::string::npos) << text;
    EXPECT_NE(LineAfter(text, "Контур", "50").find("не настроить"), std::string::npos) << text;
    // The key is written with a comma as well, so the row is found only if the frequency column
    // follows the style.
    const std::string band = LineAfter(text, "Контур", "24,7");
    ASSERT_NE(band, "") << text;
    // One row holds the figures of many columns; a single period left in it means some column
    // ignored the style's separator.
    EXPECT_EQ(band.find('.'), std::string::npos) << band;
    EXPECT_NE(band.find("28,22"), std::string::npos) << band;
}

// The worked example sets no coil former and no Cout, so the columns that depend on them must be
// gone from the header, not left empty.
TEST(TextSheetTest, TapColumnsOnlyWithAFormer) {
    const std::string text = WriteText(SheetOf(WorkedExampleInputs()), kEnglish);
    EXPECT_EQ(text.find("Tap"), std::string::npos);
    EXPECT_EQ(text.find("C1 − Cout"), std::string::npos) << "no net C1 column when Cout is 0";
    // The whole header is compared, so a column added, dropped or reordered fails here even if its
    // name is not searched for above.
    EXPECT_EQ(LineAfter(text, "Network", "f, MHz"), "f, MHz  C1, pF   L, µH  C2, pF  2nd harm., dB  3rd harm., dB");
}

TEST(HtmlSheetTest, OneSelfContainedPrintablePage) {
    // Index 3 picks the band whose chart is drawn. It is 14 MHz although the fixture adds 10.1
    // MHz, so the extra band does not shift the indices before it.
    const std::string html = WriteHtml(SheetOf(EverythingInputs()), kRussian, 3);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"ru\""));
    EXPECT_NE(html.find("@page { size: A4 portrait;"), std::string::npos);
    // Each of these would make the page fetch or run something from outside its own text; without
    // them one saved file is enough to print.
    for (const char* absent : {"<script", "src=", "href=", "@import", "url("}) {
        EXPECT_EQ(html.find(absent), std::string::npos) << absent;
    }
    EXPECT_NE(html.find("<td>не настроить</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>24,7</td>"), std::string::npos);
    EXPECT_NE(html.find("настроенного на 14 МГц"), std::string::npos) << "the chart of the band asked for";
    EXPECT_NE(html.find("<polyline"), std::string::npos);
    EXPECT_NE(html.find("Витки — по модели соленоида"), std::string::npos);
    EXPECT_NE(html.find("stroke-dasharray"), std::string::npos);
}

// The page a window hands to a browser to print, from the parts it holds: every text escaped,
// the chart as SVG, and the print dialog opened with it only when asked for.
TEST(HtmlSheetTest, APageFromAWindowsPartsEscapesItsTextsAndPrintsWhenAsked) {
    // A chart with a title but no lines or ticks is enough here: the checks want only an svg
    // element and the title inside it. The page holds the chart's address, so the chart has to
    // outlive the page's use.
    chart::Chart chart;
    chart.title = "Chart at 1.8 MHz";
    const HtmlPage page{Language::English, "Sheet <1> & co", {{"Ua", "2000 V"}, {"Q", "\"12\""}},
                        {{"Network", {{"f", "MHz"}, {"C1", "pF"}}, {{"1.8", "387.3"}, {"3.5", "<won't tune>"}},
                          {"* a note & more"}}},
                        &chart};
    const std::string html = WriteHtml(page, {.printOnOpen = true});
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    // The awkward characters are spread over the title, a value, a table cell and the note, so
    // each place has to do its own escaping. In the headings the name and unit are joined by a
    // real br element, which must not be escaped.
    for (const char* text : {"<title>Sheet &lt;1&gt; &amp; co</title>", "<td class=\"label\">Ua</td><td>2000 V</td>",
                             "<td>&quot;12&quot;</td>", "<th>f<br/>MHz</th><th>C1<br/>pF</th>",
                             "<td>1.8</td><td>387.3</td>", "<td>&lt;won&#39;t tune&gt;</td>",
                             "* a note &amp; more</p>", "<svg", "Chart at 1.8 MHz", "<body onload=\"window.print()\">"}) {
        EXPECT_NE(html.find(text), std::string::npos) << text;
    }
    // The same page without options must not open the print dialog.
    EXPECT_EQ(WriteHtml(page).find("window.print"), std::string::npos);
}

// Class C: Rl = Ua / (2·Ia), exact in doubles. The main window designs for 500 Ω ≤ Rl < 7200 Ω.
TEST(SheetNotesTest, TheyNameTheHarmonicsModelAndAnRlOutsideTheMainWindowsRange) {
    // With Ia = 1 A, Rl is half of Ua: 999.5 V gives 499.75 Ω (outside), 1000 V gives 500 Ω
    // (inside), 14399 V gives 7199.5 Ω (inside) and 14400 V gives 7200 Ω (outside). The lower
    // bound belongs to the range and the upper one does not.
    const struct {
        double ua_v;
        bool outside;
    } cases[] = {{999.5, true}, {1000, false}, {14399, false}, {14400, true}};
    const struct {
        WriterStyle style;
        // The harmonics note is expected in every case, the range note only where the case is
        // outside.
        std::string harmonics;
        std::string range;
    } languages[] = {
        {kRussian,
         "Ослабление гармоник рассчитано для источника с сопротивлением, равным Rl; для лампы как источника тока оно "
         "на 6,0 дБ больше.",
         "Rl вне пределов 500–7200 Ом, в которых главное окно рассчитывает контур: проверьте режим лампы."},
        {kEnglish,
         "The harmonic attenuation is computed for a source resistance equal to Rl; for a tube taken as a current "
         "source it is 6.0 dB higher.",
         "Rl is outside 500–7200 Ω, the range in which the main window designs a network: check the tube's "
         "operating point."},
    };
    for (const auto& c : cases) {
        SheetInputs inputs;
        inputs.ua_v = c.ua_v;
        inputs.ia_a = 1;
        inputs.tube_class = TubeClass::C;
        const Sheet sheet = SheetOf(inputs);
        for (const auto& language : languages) {
            const std::string text = WriteText(sheet, language.style);
            const std::string html = WriteHtml(sheet, language.style, 0);
            // The newlines on both sides require the note to be a line of its own, with nothing
            // before or after it.
            EXPECT_NE(text.find("\n" + language.harmonics + "\n"), std::string::npos) << text;
            EXPECT_NE(html.find("<p class=\"note\">" + language.harmonics + "</p>"), std::string::npos);
            // Presence is compared with the flag, so a note shown for an Rl inside the range fails
            // just as a missing one does.
            EXPECT_EQ(text.find("\n" + language.range + "\n") != std::string::npos, c.outside) << c.ua_v;
            // The English range note has an apostrophe, which the page holds as an entity, so the
            // expected text has to be escaped before the search.
            EXPECT_EQ(html.find("<p class=\"note\">" + XmlEscaped(language.range) + "</p>") != std::string::npos,
                      c.outside)
                << c.ua_v;
        }
        // The JSON takes no style: it carries the same condition as a boolean, so one check per
        // case covers both languages.
        EXPECT_EQ(nlohmann::json::parse(WriteJson(sheet))["tube"]["rl_outside_window_range"], c.outside) << c.ua_v;
    }
}

TEST(RefusalTextTest, EachLanguageWordsTheFigures) {
    struct Case {
        Refusal refusal;
        const char* russian;
        const char* english;
    };
    // Up to the last case the figures are given by position, so the order of Refusal's members
    // matters here. Ordinary figures get four significant digits, as 2739.726 becomes 2740, but a
    // bound is moved to the workable side: 18.8947 goes up to 18.9, and the same 2739.726 as an
    // upper limit goes down to 2739.
    const Case cases[] = {
        {{RefusalKind::QTooLow, 6, 2739.7260273972603, 50, 50, 7.3348484522915876},
         "Добротность Q должна быть больше 7,335 при Rl = 2740 Ом и нагрузке 50 Ом",
         "Q must be above 7.335 for Rl = 2740 Ω into 50 Ω"},
        // Each bound rounded towards the figures that work. Figures from Python fractions:
        // Rl = Ua/(1.46·Ia) for 2000 V 0.5 A, 100000 V 1 mA and 50 V 1 A; Rl/145 and Rl/901.
        {{RefusalKind::RmOutsideRange, 3000, 2739.7260273972603, 0, 50, 0, 18.894662257912138},
         "Rm должно быть больше 18,9 Ом и меньше 2739 Ом (задано 3000 Ом)",
         "Rm must be above 18.9 Ω and below 2739 Ω (given 3000 Ω)"},
        {{RefusalKind::NoQForLoads, 0, 6.8493150684931503e7, 50, 50, 0, 76019.03516640567, 45050},
         "Добротности до 30 не хватит при Rl = 6,849e7 Ом и нагрузке 50 Ом: нужна нагрузка больше 76020 Ом "
         "или Rl меньше 45050 Ом",
         "No Q up to 30 will do for Rl = 6.849e7 Ω into 50 Ω: the load must be above 76020 Ω, or Rl below 45050 Ω"},
        {{RefusalKind::PiLNeedsRlAboveLoad, 0, 34.246575342465754, 0, 50, 0},
         "П-L-контур невозможен при Rl = 34,25 Ом и нагрузке 50 Ом: Rl должно быть больше нагрузки; подойдёт "
         "П-контур",
         "No Pi-L network for Rl = 34.25 Ω into 50 Ω: Rl must be above the load; a Pi network will do"},
        {{RefusalKind::VoltageNotPositive, -0.5, 0, 0, 0, 0},
         "Анодное напряжение Ua должно быть больше 0 В (задано -0,5 В)", "Ua must be above 0 V (given -0.5 V)"},
        {{RefusalKind::MarginBelowOne, 0.8, 0, 0, 0, 0},
         "Запас по напряжению должен быть не меньше 1 (задано 0,8)",
         "The voltage margin must be at least 1 (given 0.8)"},
        {{.kind = RefusalKind::WireThickerThanPitch, .value = 2.5, .pitch_mm = 1.8},
         "Провод диаметром 2,5 мм толще шага намотки 1,8 мм", "A 2.5 mm wire is thicker than the 1.8 mm winding pitch"},
    };
    for (const Case& c : cases) {
        // The whole sentence is compared, so the wording, units, separator and rounding are all
        // fixed for both languages.
        EXPECT_EQ(RefusalText(c.refusal, kRussian), c.russian);
        EXPECT_EQ(RefusalText(c.refusal, kEnglish), c.english);
    }
}

}  // namespace
}  // namespace tubepi::sheet
