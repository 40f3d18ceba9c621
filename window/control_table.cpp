// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/control_table.h"

#include <algorithm>
#include <map>

#include "i18n/source_text.h"
#include "i18n/texts.h"

namespace tubepi {

namespace {

// Builds the main window's controls as plain data and answers lookups on them. Small builders turn
// a name, a place and a text into a Control, the section functions list these, and AllControls
// joins the sections in creation order. Controls translates that list when a language is first
// asked for and keeps the result, which FindControl then searches; AccessibleName finds a field's
// labels the same way. kBandRows feeds both the band table on screen and BandResults, so the two
// stay in step.
constexpr Rgb kMaroon{0x80, 0x00, 0x00};
constexpr Rgb kGreen{0x00, 0x80, 0x00};
constexpr Rgb kNavy{0x00, 0x00, 0x80};
constexpr Rgb kPurple{0x80, 0x00, 0x80};
constexpr Rgb kTeal{0x00, 0x80, 0x80};
constexpr Rgb kRed{0xFF, 0x00, 0x00};
constexpr Rgb kBlue{0x00, 0x00, 0xFF};
constexpr Rgb kFuchsia{0xFF, 0x00, 0xFF};

// FontStyle is bold at 11 pixels by default, so empty braces are enough here.
constexpr FontStyle kBold{};
constexpr FontStyle kRegular{.bold = false};

constexpr int kButtonHeight = 33;
constexpr int kResultFieldWidth = 65;
constexpr int kResultFieldHeight = 21;

struct Point {
    int left;
    int top;
};

// The braces fill Control's members in declaration order, here and in the builders below, so a
// member added or moved in Control shifts the values in all of them. A label left without a colour
// takes the system's.
Control Label(const char* name, Point at, const char* text, std::optional<Rgb> colour = {},
              FontStyle font = kBold) {
    return {name, ControlKind::Label, {at.left, at.top, 0, 0}, text, font, colour, {}, {}, {}};
}

// namedBy holds the names of labels, not their texts. NameFromLabels looks them up later in the
// language asked for, and a name that is not in the table adds nothing to the result.
Control Edit(const char* name, Rect box, Rgb colour, std::vector<std::string> namedBy,
             const char* hint = "", FontStyle font = kBold) {
    return {name, ControlKind::EditField, box, {}, font, colour, hint, {}, std::move(namedBy)};
}

Control Result(const char* name, Rect box, Rgb colour, std::vector<std::string> namedBy) {
    return {name, ControlKind::ReadOnlyField, box, {}, kBold, colour, {}, {}, std::move(namedBy)};
}

Control Button(const char* name, Rect box, const char* text, Rgb colour, const char* hint,
               Picture picture) {
    return {name, ControlKind::Button, box, text, kBold, colour, hint, picture, {}};
}

Control Radio(const char* name, Rect box, const char* text, const char* hint) {
    return {name, ControlKind::RadioButton, box, text, kBold, {}, hint, {}, {}};
}

Control Frame(const char* name, Rect box) {
    return {name, ControlKind::Frame, box, {}, kBold, {}, {}, {}, {}};
}

// The pointers lead to string literals, which last as long as the program, so the views that
// BandResults makes from them stay valid.
struct BandRow {
    int fieldsTop;
    const char* label;
    const char* labelText;
    const char* c1Field;
    const char* c2Field;
    const char* lField;
};

// The rows' order is the order on screen and in BandResults. Names cannot be worked out from a
// row's index: the first band has Edit30 to Edit32, the second Edit5 to Edit7. The label texts
// stay in their source language here until TranslatedControls replaces them.
constexpr BandRow kBandRows[] = {
    // TRANSLATORS: the bands' labels stand in a column 64 pixels wide, left of their fields.
    {136, "Label45", N_("1.8 Мгх."), "Edit30", "Edit31", "Edit32"},
    {160, "Label20", N_("3.5 Мгх."), "Edit5", "Edit6", "Edit7"},
    {184, "Label21", N_("7.00 Мгх."), "Edit8", "Edit9", "Edit10"},
    {208, "Label22", N_("14 Мгх."), "Edit11", "Edit12", "Edit13"},
    {232, "Label11", N_("18 Мгх."), "Edit14", "Edit15", "Edit16"},
    {256, "Label23", N_("21 Мгх."), "Edit17", "Edit18", "Edit19"},
    {280, "Label19", N_("24.7 Мгх."), "Edit20", "Edit21", "Edit22"},
    {304, "Label24", N_("28 Мгх."), "Edit23", "Edit24", "Edit25"},
    {328, "Label48", N_("50 Мгх."), "Edit33", "Edit34", "Edit35"},
};

// Some captions are split over two labels, one above the other, so their field lists both in
// reading order: Label1 and Label28 together give Edit1 the name "Анодное напрежение Ua".
std::vector<Control> InputSection() {
    return {
        // TRANSLATORS: the window's texts are written as the old program had them, misspellings
        // and "ЬI" (a soft sign and a Latin I, for Ы) included. Each label has only the room up to
        // the next control to its right, at the same place in every language; the tests measure it.
        Label("Label13", {8, 0}, N_("Ввести параметры разчета:"), kBlue),
        Label("Label1", {8, 16}, N_("Анодное")),
        Label("Label28", {8, 32}, N_("напрежение Ua")),
        Edit("Edit1", {104, 24, 49, 21}, kPurple, {"Label1", "Label28"}, N_("Анодное напрежение")),
        Label("Label3", {160, 32}, "V"),
        Label("Label4", {192, 16}, N_("Анодны")),
        Label("Label30", {192, 32}, N_("ток Ia")),
        Edit("Edit2", {256, 24, 49, 21}, kPurple, {"Label4", "Label30"}, N_("Анодны ток")),
        Label("Label6", {312, 32}, "A"),
    };
}

// Edit36 stands among the results but is an input: the Q that BitBnt1Click reads. That is why it
// is made by Edit and has a hint.
std::vector<Control> SingleResults() {
    return {
        Label("Label14", {8, 56}, N_("Результат  вычисления, кагда"), kBlue),
        Label("Label33", {8, 72}, N_("Товарное")),
        Label("Label34", {16, 88}, N_("сопр. Rl")),
        Result("Edit3", {72, 80, 65, 21}, kGreen, {"Label33", "Label34"}),
        Label("Label35", {144, 88}, N_("ом")),
        Label("Label31", {168, 72}, N_("Выходящая")),
        Label("Label32", {168, 88}, N_("мощность PA")),
        Result("Edit4", {256, 80, 49, 21}, kRed, {"Label31", "Label32"}),
        Label("Label12", {312, 88}, "W"),
        // Drawn over the right end of Label31.
        Label("Label49", {200, 56}, "Q  =  ", kNavy, {.pixelSize = 16}),
        Edit("Edit36", {256, 48, 49, 24}, kTeal, {"Label49"}, N_("Добротность L"), {.pixelSize = 13}),
        Label("Label50", {312, 48}, ":", kBlue, {.pixelSize = 19}),
    };
}

// Headings come first, then four controls for each band, then the units below the columns.
std::vector<Control> BandTable() {
    std::vector<Control> controls = {
        Label("Label16", {112, 112}, "C 1", kMaroon),
        Label("Label17", {184, 112}, "C 2", kMaroon),
        Label("Label18", {264, 112}, "L", kMaroon),
    };
    // The fields of a row differ only in their left edge: 104, 176 and 248 are 72 apart, which
    // leaves 7 pixels between fields 65 wide. Rows 24 apart leave 3 pixels between fields 21 high.
    const auto field = [](int left, int top) {
        return Rect{left, top, kResultFieldWidth, kResultFieldHeight};
    };
    for (const BandRow& row : kBandRows) {
        // The label starts 8 pixels below the top of its fields: at 1.8 MHz the fields are at 136
        // and the label at 144. From its left edge at 40 it has 64 pixels before the first field
        // at 104.
        controls.push_back(Label(row.label, {40, row.fieldsTop + 8}, row.labelText, kMaroon));
        // Each field is named by its band and its column heading.
        controls.push_back(
            Result(row.c1Field, field(104, row.fieldsTop), kFuchsia, {row.label, "Label16"}));
        controls.push_back(
            Result(row.c2Field, field(176, row.fieldsTop), kBlue, {row.label, "Label17"}));
        controls.push_back(
            Result(row.lField, field(248, row.fieldsTop), kMaroon, {row.label, "Label18"}));
    }
    controls.push_back(Label("Label25", {112, 352}, N_("рф."), kMaroon));
    controls.push_back(Label("Label26", {184, 352}, N_("рф."), kMaroon));
    controls.push_back(Label("Label27", {256, 352}, N_("мкх."), kMaroon));
    return controls;
}

// A title written downwards, one label every 24 pixels from 120 to 264. Label47 alone keeps the
// default 11 pixels; the others are 13 high.
std::vector<Control> SectionTitle() {
    constexpr FontStyle kLetter{.pixelSize = 13};
    return {
        Label("Label40", {8, 120}, "PA", kBlue, kLetter),
        Label("Label41", {8, 144}, "F", kBlue, kLetter),
        Label("Label42", {8, 168}, "I", kBlue, kLetter),
        Label("Label43", {8, 192}, "L", kBlue, kLetter),
        Label("Label47", {8, 216}, "T", kBlue),
        Label("Label44", {8, 240}, "E", kBlue, kLetter),
        Label("Label46", {8, 264}, "R", kBlue, kLetter),
    };
}

// Bevel3 reaches 368 + 50 = 418, the height in kClientSize, so moving or enlarging it means
// changing that constant too.
std::vector<Control> PiNetworkButtons() {
    return {
        Frame("Bevel3", {0, 368, 321, 50}),
        // TRANSLATORS: a caption shares its button with a 16-pixel picture: keep it short.
        Button("BitBtn1", {8, 376, 105, kButtonHeight}, N_("ВЬIЧИСЛИТЬ "), kTeal,
               N_("Вычислить П-контур"), Picture::Calculator),
        Button("BitBtn2", {120, 376, 97, kButtonHeight}, N_("СТЕРЕТЬ !"), kMaroon,
               N_("Стиреть для другово разчета"), Picture::Eraser),
        Button("BitBtn3", {224, 376, 89, kButtonHeight}, N_("ВЬIХОД"), kNavy, N_("Выход"), Picture::Door),
    };
}

// Bevel1 and Bevel2 both end at 328 + 257 = 585, the width in kClientSize. Image1 has no builder
// of its own, so its members are written out in Control's order; its hint also serves as its
// accessible name.
std::vector<Control> RightSide() {
    return {
        {"Image1", ControlKind::PictureBox, {328, 0, 249, 129}, {}, kBold, {},
         N_("Схема  П-фильтра с выходом 50 ом"), Picture::Schematic, {}},
        Frame("Bevel2", {328, 128, 257, 49}),
        Radio("RadioButton1", {328, 136, 73, 17}, N_("Клас АВ"), N_("Режим лампы - АВ")),
        Radio("RadioButton2", {416, 136, 65, 17}, N_("Клас В"), N_("Режим лампы - В")),
        Radio("RadioButton3", {496, 136, 66, 17}, N_("Клас С"), N_("Режим лампы - С")),
        Label("Label15", {336, 161}, N_("Выберите режим лампы усилителя :"), {}, kRegular),
        Frame("Bevel1", {328, 184, 257, 177}),
        Label("Label39", {384, 192}, N_("Ввести :"), kBlue),
        Label("Label2", {336, 208}, N_("Индуктивность L ")),
        Edit("Edit26", {488, 200, 41, 21}, kPurple, {"Label2"}),
        Label("Label8", {536, 208}, N_("мкн.")),
        Label("Label5", {336, 232}, N_("Длина намотки ")),
        Edit("Edit27", {488, 224, 41, 21}, kPurple, {"Label5"}),
        Label("Label9", {536, 232}, N_("см.")),
        Label("Label7", {336, 256}, N_("Диаметр  намотки")),
        Edit("Edit28", {488, 248, 41, 21}, kPurple, {"Label7"}),
        Label("Label10", {536, 256}, N_("см.")),
        Label("Label37", {336, 280}, N_("ВЬIЧИСЛЕНИЕ"), kBlue, kRegular),
        Label("Label38", {336, 296}, N_("КОЛИЧЕСТВО ВИТКОВ L"), kBlue, kRegular),
        Label("Label36", {336, 312}, N_("Количество витков L")),
        Result("Edit29", {368, 328, 73, 21}, kBlue, {"Label36"}),
        Button("BitBtn4", {472, 280, 105, kButtonHeight}, N_("ВЬIЧИСЛИТЬ "), kGreen, N_("Вычислить L"),
               Picture::Calculator),
        Button("BitBtn5", {472, 320, 105, kButtonHeight}, N_("СТЕРЕТЬ !"), kMaroon,
               N_("Стиреть для другово разчета L"), Picture::Eraser),
        Label("Label29", {352, 384}, "73  FROM  KORVAL !", kNavy,
              {.pixelSize = 19, .italic = true}),
    };
}

std::vector<Control> AllControls() {
    std::vector<Control> controls;
    // The order of the sections here is the creation order that Controls promises. The braces
    // build all the sections before the loop starts and hold them as constants, so the insert
    // copies the controls.
    for (auto&& section : {InputSection(), SingleResults(), BandTable(), SectionTitle(),
                           PiNetworkButtons(), RightSide()}) {
        controls.insert(controls.end(), section.begin(), section.end());
    }
    return controls;
}

// Both ends are included: 1 and 25 give Edit1 to Edit25. Nothing is added when first is above
// last.
void AppendNumberedEdits(std::vector<std::string>& names, int first, int last) {
    for (int number = first; number <= last; ++number) {
        names.push_back("Edit" + std::to_string(number));
    }
}

// The tab order is not the creation order: the fields follow their numbers, so Edit36, near the
// top of the window, comes last. The list is written by hand and not drawn from the table, so a
// new focusable control has to be added here as well.
std::vector<std::string> AllTabStops() {
    std::vector<std::string> order{"BitBtn1",      "BitBtn2",      "BitBtn3",
                                   "RadioButton1", "RadioButton2", "RadioButton3"};
    AppendNumberedEdits(order, 1, 25);
    order.insert(order.end(), {"BitBtn4", "BitBtn5"});
    AppendNumberedEdits(order, 26, 36);
    return order;
}

// All four values are ASCII, and no byte of a longer UTF-8 character is, so a text can be scanned
// byte by byte without splitting a character.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Leading and trailing blanks dropped, every inner run of them made one blank.
std::string Simplified(std::string_view text) {
    std::string simple;
    bool pendingBlank = false;
    for (const char c : text) {
        if (IsBlank(c)) {
            // A blank is only remembered here and is written once another character follows.
            // Blanks before the first character are forgotten and those at the end are never
            // written, so "Q  =  " becomes "Q =".
            pendingBlank = !simple.empty();
            continue;
        }
        if (pendingBlank) simple += ' ';
        pendingBlank = false;
        simple += c;
    }
    return simple;
}

// Only texts and hints change. Names, places and namedBy are the same in each language, so a
// control can be looked up by name whatever the language.
std::vector<Control> TranslatedControls(i18n::Language language) {
    std::vector<Control> controls = AllControls();
    for (Control& control : controls) {
        control.text = i18n::Translated(control.text, language);
        control.hint = i18n::Translated(control.hint, language);
    }
    return controls;
}

std::string NameFromLabels(const std::vector<std::string>& labels, i18n::Language language) {
    std::string joined;
    for (const std::string& label : labels) {
        const Control* found = FindControl(label, language);
        if (found != nullptr) joined += found->text;
        // The blank keeps two labels' texts apart. The surplus one at the end, or one left by a
        // label not found, goes in Simplified.
        joined += ' ';
    }
    std::string name = Simplified(joined);
    // "Q  =  " points at its field; the sign is no part of the name.
    if (name.ends_with('=')) {
        name.pop_back();
        // Dropping the sign leaves the blank before it, so a second pass is needed: "Q =" becomes
        // "Q " and then "Q".
        name = Simplified(name);
    }
    return name;
}

}  // namespace

// The caption keeps its leading and double blanks; it does not go through Simplified as the
// accessible names do.
std::string_view WindowCaption(i18n::Language language) {
    return i18n::Translated(N_(" БЬIСТРЬIЙ РАЗЧЕТ  П-ФИЛЬТРА ЛАМПОВОГО УСИЛИТЕЛЯ С  ВЬIХОДОМ 50 ОМ"), language);
}

// The list is built on the first call for a language and kept. A map's entries do not move when
// others are added, so references returned earlier stay valid. The key is a view, so the
// characters of a language's code must last as long as the map.
const std::vector<Control>& Controls(i18n::Language language) {
    static std::map<std::string_view, std::vector<Control>> byLanguage;
    auto found = byLanguage.find(language.code);
    if (found == byLanguage.end()) found = byLanguage.emplace(language.code, TranslatedControls(language)).first;
    return found->second;
}

// The pointer leads into the kept list, which does not change once built, so callers may hold on
// to it. The search compares names one by one and takes the first match.
const Control* FindControl(std::string_view name, i18n::Language language) {
    const std::vector<Control>& controls = Controls(language);
    const auto found = std::ranges::find(controls, name, &Control::name);
    return found == controls.end() ? nullptr : &*found;
}

// Made once from kBandRows, so a band added there appears here too, in the same place.
const std::vector<BandResultFields>& BandResults() {
    static const std::vector<BandResultFields> fields = [] {
        std::vector<BandResultFields> bands;
        for (const BandRow& row : kBandRows) bands.push_back({row.c1Field, row.c2Field, row.lField});
        return bands;
    }();
    return fields;
}

const std::vector<std::string>& TabOrder() {
    static const std::vector<std::string> order = AllTabStops();
    return order;
}

bool IsDrawnBeneath(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::PictureBox || kind == ControlKind::Frame;
}

std::string AccessibleName(const Control& control, i18n::Language language) {
    switch (control.kind) {
        case ControlKind::EditField:
        case ControlKind::ReadOnlyField:
            return NameFromLabels(control.namedBy, language);
        case ControlKind::Button:
        case ControlKind::RadioButton:
            return Simplified(control.text);
        case ControlKind::PictureBox:
            return Simplified(control.hint);
        case ControlKind::Label:
        case ControlKind::Frame:
            return {};
    }
    // The switch has no default, so a compiler can warn when a new ControlKind is not handled.
    // This return is reached only by a value outside the enumeration.
    return {};
}

}  // namespace tubepi
