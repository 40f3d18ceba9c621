/*
 * Holds the main window's layout as plain data: its controls with their boxes, texts, fonts,
 * colours, hints and pictures, plus the tab order and the caption. Small builders fill in what a
 * kind of control needs, section functions list the controls, and AllControls joins the sections
 * into the vector that WindowLayout builds once and keeps. Order inside and between sections
 * matters, because it is the creation order. Controls refer to one another only by name, in
 * namedBy and TabOrder, so renaming one means changing those strings too.
 */
#include "ui/window_layout.h"

namespace tubepi {

namespace {

const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kFuchsia(0xFF, 0x00, 0xFF);

// FontStyle's own defaults are bold, upright and 11 px, so empty braces give the window's usual
// font.
constexpr FontStyle kBold{};
constexpr FontStyle kRegular{.bold = false};

const QString kCalculator = QStringLiteral(":/calculator.xpm");
const QString kEraser = QStringLiteral(":/eraser.xpm");
const QString kDoor = QStringLiteral(":/door.xpm");
const QString kSchematic = QStringLiteral(":/schematic.xpm");

constexpr int kButtonHeight = 33;
constexpr QSize kResultFieldSize(65, 21);

// Only the top left corner is given: the size stays an invalid QSize because a label's extent
// follows from its text. The default colour is an invalid QColor, which stands for the system
// colour.
ControlLayout Label(const char* name, QPoint at, const char* text, QColor colour = {},
                    FontStyle font = kBold) {
    return {name, ControlKind::Label, QRect(at, QSize()), QString::fromUtf8(text), font, colour,
            {}, {}, {}};
}

// The box carries no text of its own, so namedBy has to list the labels that describe it, in
// reading order.
ControlLayout Edit(const char* name, QRect box, QColor colour, const QStringList& namedBy,
                   const char* hint = "", FontStyle font = kBold) {
    return {name, ControlKind::EditField, box, {}, font, colour, QString::fromUtf8(hint), {},
            namedBy};
}

ControlLayout Result(const char* name, QRect box, QColor colour, const QStringList& namedBy) {
    return {name, ControlKind::ReadOnlyField, box, {}, kBold, colour, {}, {}, namedBy};
}

ControlLayout Button(const char* name, QRect box, const char* text, QColor colour,
                     const char* hint, const QString& picture) {
    return {name,   ControlKind::Button,     box, QString::fromUtf8(text), kBold,
            colour, QString::fromUtf8(hint), picture, {}};
}

ControlLayout Radio(const char* name, QRect box, const char* text, const char* hint) {
    return {name, ControlKind::RadioButton, box, QString::fromUtf8(text), kBold, {},
            QString::fromUtf8(hint), {}, {}};
}

ControlLayout Frame(const char* name, QRect box) {
    return {name, ControlKind::Frame, box, {}, kBold, {}, {}, {}, {}};
}

// One row of the band table: the names of its label and its three result fields, with the y
// position they share.
struct BandRow {
    int fieldsTop;
    const char* label;
    const char* labelText;
    const char* c1Field;
    const char* c2Field;
    const char* lField;
};

// Rows are 24 px apart and fields 21 px high, which leaves 3 px between them: the first row ends
// at 157 and the second starts at 160.
constexpr BandRow kBandRows[] = {
    {136, "Label45", "1.8 Мгх.", "Edit30", "Edit31", "Edit32"},
    {160, "Label20", "3.5 Мгх.", "Edit5", "Edit6", "Edit7"},
    {184, "Label21", "7.00 Мгх.", "Edit8", "Edit9", "Edit10"},
    {208, "Label22", "14 Мгх.", "Edit11", "Edit12", "Edit13"},
    {232, "Label11", "18 Мгх.", "Edit14", "Edit15", "Edit16"},
    {256, "Label23", "21 Мгх.", "Edit17", "Edit18", "Edit19"},
    {280, "Label19", "24.7 Мгх.", "Edit20", "Edit21", "Edit22"},
    {304, "Label24", "28 Мгх.", "Edit23", "Edit24", "Edit25"},
    {328, "Label48", "50 Мгх.", "Edit33", "Edit34", "Edit35"},
};

// A caption that runs over two lines is made of two labels, and its field lists both, upper line
// first.
std::vector<ControlLayout> InputSection() {
    return {
        Label("Label13", {8, 0}, "Ввести параметры разчета:", kBlue),
        Label("Label1", {8, 16}, "Анодное"),
        Label("Label28", {8, 32}, "напрежение Ua"),
        Edit("Edit1", {104, 24, 49, 21}, kPurple, {"Label1", "Label28"}, "Анодное напрежение"),
        Label("Label3", {160, 32}, "V"),
        Label("Label4", {192, 16}, "Анодны"),
        Label("Label30", {192, 32}, "ток Ia"),
        Edit("Edit2", {256, 24, 49, 21}, kPurple, {"Label4", "Label30"}, "Анодны ток"),
        Label("Label6", {312, 32}, "A"),
    };
}

// Label49 has to stay after Label31 in this list: Qt stacks later siblings on top, and the two
// overlap.
std::vector<ControlLayout> SingleResults() {
    return {
        Label("Label14", {8, 56}, "Результат  вычисления, кагда", kBlue),
        Label("Label33", {8, 72}, "Товарное"),
        Label("Label34", {16, 88}, "сопр. Rl"),
        Result("Edit3", {72, 80, 65, 21}, kGreen, {"Label33", "Label34"}),
        Label("Label35", {144, 88}, "ом"),
        Label("Label31", {168, 72}, "Выходящая"),
        Label("Label32", {168, 88}, "мощность PA"),
        Result("Edit4", {256, 80, 49, 21}, kRed, {"Label31", "Label32"}),
        Label("Label12", {312, 88}, "W"),
        // Drawn over the right end of Label31.
        Label("Label49", {200, 56}, "Q  =  ", kNavy, {.pixelSize = 16}),
        Edit("Edit36", {256, 48, 49, 24}, kTeal, {"Label49"}, "Добротность L", {.pixelSize = 13}),
        Label("Label50", {312, 48}, ":", kBlue, {.pixelSize = 19}),
    };
}

std::vector<ControlLayout> BandTable() {
    std::vector<ControlLayout> controls = {
        Label("Label16", {112, 112}, "C 1", kMaroon),
        Label("Label17", {184, 112}, "C 2", kMaroon),
        Label("Label18", {264, 112}, "L", kMaroon),
    };
    // For the first row, fieldsTop 136 puts the label at y 144 and the fields at x 104, 176 and
    // 248. With a width of 65 the columns are 7 px apart.
    for (const BandRow& row : kBandRows) {
        controls.push_back(Label(row.label, {40, row.fieldsTop + 8}, row.labelText, kMaroon));
        // Each field is named by its band and its column heading.
        controls.push_back(Result(row.c1Field, {{104, row.fieldsTop}, kResultFieldSize}, kFuchsia,
                                  {row.label, "Label16"}));
        controls.push_back(Result(row.c2Field, {{176, row.fieldsTop}, kResultFieldSize}, kBlue,
                                  {row.label, "Label17"}));
        controls.push_back(Result(row.lField, {{248, row.fieldsTop}, kResultFieldSize}, kMaroon,
                                  {row.label, "Label18"}));
    }
    // The units stand under the columns. The last row starts at 328 and ends at 349, so 352 just
    // clears it; another band would need these moved down.
    controls.push_back(Label("Label25", {112, 352}, "рф.", kMaroon));
    controls.push_back(Label("Label26", {184, 352}, "рф.", kMaroon));
    controls.push_back(Label("Label27", {256, 352}, "мкх.", kMaroon));
    return controls;
}

// The letters read downwards beside the band table, one label every 24 px, the same step as the
// rows. Label47 keeps the default 11 px while the others are 13 px.
std::vector<ControlLayout> SectionTitle() {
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

// The frame comes before the buttons it surrounds, so they are created later and lie above it.
std::vector<ControlLayout> PiNetworkButtons() {
    return {
        Frame("Bevel3", {0, 368, 321, 50}),
        Button("BitBtn1", {8, 376, 105, kButtonHeight}, "ВЬIЧИСЛИТЬ ", kTeal,
               "Вычислить П-контур", kCalculator),
        Button("BitBtn2", {120, 376, 97, kButtonHeight}, "СТЕРЕТЬ !", kMaroon,
               "Стиреть для другово разчета", kEraser),
        Button("BitBtn3", {224, 376, 89, kButtonHeight}, "ВЬIХОД", kNavy, "Выход", kDoor),
    };
}

// The picture box is written out in full, member by member in the order of ControlLayout, because
// no builder covers its kind. Frames again come before the controls inside them.
std::vector<ControlLayout> RightSide() {
    return {
        {"Image1", ControlKind::PictureBox, {328, 0, 249, 129}, {}, kBold, {},
         QString::fromUtf8("Схема  П-фильтра с выходом 50 ом"), kSchematic, {}},
        Frame("Bevel2", {328, 128, 257, 49}),
        Radio("RadioButton1", {328, 136, 73, 17}, "Клас АВ", "Режим лампы - АВ"),
        Radio("RadioButton2", {416, 136, 65, 17}, "Клас В", "Режим лампы - В"),
        Radio("RadioButton3", {496, 136, 66, 17}, "Клас С", "Режим лампы - С"),
        Label("Label15", {336, 161}, "Выберите режим лампы усилителя :", {}, kRegular),
        Frame("Bevel1", {328, 184, 257, 177}),
        Label("Label39", {384, 192}, "Ввести :", kBlue),
        Label("Label2", {336, 208}, "Индуктивность L "),
        Edit("Edit26", {488, 200, 41, 21}, kPurple, {"Label2"}),
        Label("Label8", {536, 208}, "мкн."),
        Label("Label5", {336, 232}, "Длина намотки "),
        Edit("Edit27", {488, 224, 41, 21}, kPurple, {"Label5"}),
        Label("Label9", {536, 232}, "см."),
        Label("Label7", {336, 256}, "Диаметр  намотки"),
        Edit("Edit28", {488, 248, 41, 21}, kPurple, {"Label7"}),
        Label("Label10", {536, 256}, "см."),
        Label("Label37", {336, 280}, "ВЬIЧИСЛЕНИЕ", kBlue, kRegular),
        Label("Label38", {336, 296}, "КОЛИЧЕСТВО ВИТКОВ L", kBlue, kRegular),
        Label("Label36", {336, 312}, "Количество витков L"),
        Result("Edit29", {368, 328, 73, 21}, kBlue, {"Label36"}),
        Button("BitBtn4", {472, 280, 105, kButtonHeight}, "ВЬIЧИСЛИТЬ ", kGreen, "Вычислить L",
               kCalculator),
        Button("BitBtn5", {472, 320, 105, kButtonHeight}, "СТЕРЕТЬ !", kMaroon,
               "Стиреть для другово разчета L", kEraser),
        Label("Label29", {352, 384}, "73  FROM  KORVAL !", kNavy,
              {.pixelSize = 19, .italic = true}),
    };
}

// The order of this list is the creation order of the whole window, so moving a section also
// changes what is stacked over what.
std::vector<ControlLayout> AllControls() {
    std::vector<ControlLayout> controls;
    for (auto&& section : {InputSection(), SingleResults(), BandTable(), SectionTitle(),
                           PiNetworkButtons(), RightSide()}) {
        controls.insert(controls.end(), section.begin(), section.end());
    }
    return controls;
}

// Both ends are included: 1 and 25 give Edit1 to Edit25. A first number above the last gives an
// empty list.
QStringList NumberedEdits(int first, int last) {
    QStringList names;
    for (int number = first; number <= last; ++number) names << QStringLiteral("Edit%1").arg(number);
    return names;
}

}  // namespace

QString WindowCaption() {
    return QString::fromUtf8(" БЬIСТРЬIЙ РАЗЧЕТ  П-ФИЛЬТРА ЛАМПОВОГО УСИЛИТЕЛЯ С  ВЬIХОДОМ 50 ОМ");
}

// Built on the first call and then shared, so the reference stays good for the rest of the run.
// Call it only once main has begun: the colours and picture paths above are namespace-scope
// objects, which another file's static initialiser could find not yet constructed.
const std::vector<ControlLayout>& WindowLayout() {
    static const std::vector<ControlLayout> layout = AllControls();
    return layout;
}

// 44 names: six buttons and radio buttons, 25 fields, two buttons, 11 fields. Read-only fields are
// included. The order is not the creation order: Edit36, made near the top of the window, is
// visited last. A new focusable control has to be added here by hand.
const QStringList& TabOrder() {
    static const QStringList order =
        QStringList{"BitBtn1", "BitBtn2", "BitBtn3", "RadioButton1", "RadioButton2", "RadioButton3"} +
        NumberedEdits(1, 25) + QStringList{"BitBtn4", "BitBtn5"} + NumberedEdits(26, 36);
    return order;
}

}  // namespace tubepi
