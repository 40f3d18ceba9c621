// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/texts.h"

#include <cstddef>
#include <iterator>
#include <vector>

#include "i18n/catalog.h"
#include "i18n/compiled_catalogs.h"
#include "i18n/source_text.h"

namespace tubepi::i18n {

namespace {

// Holds texts shown to the user, in Russian, and gives them in the language asked for. Translate
// uses a Text's number as an index into the table and hands the Russian wording to Translated,
// which looks it up in the catalog with the language's code and falls back to the Russian itself.
// Fill puts figures and words in place of the {name} marks; it comes after translation, since the
// catalogs are keyed by the wording with its marks still in. The table's order is checked at
// compile time, and the catalogs are parsed once and shared by later calls.
struct Entry {
    Text id;
    // Both the text shown in Russian and the key into the catalogs, so a changed wording finds no
    // translation until the catalogs have it too.
    std::string_view russian;
};

// A new text goes in at the same place here as in the Text enum. Lookup goes by wording, so
// entries with the same wording share one translation: C1 and C1Power, both "C1", can't be
// translated differently. The names in braces have to match the keys that callers give to Fill, in
// the translations as well.
constexpr Entry kTexts[] = {
    {Text::SheetTitle, N_("Лист расчёта выходного контура")},
    {Text::AnodeVoltage, N_("Анодное напряжение Ua")},
    {Text::AnodeCurrent, N_("Анодный ток Ia")},
    {Text::TubeClass, N_("Класс")},
    {Text::LoadedQ, N_("Нагруженная добротность Q")},
    {Text::Load, N_("Нагрузка")},
    {Text::OutputCapacitance, N_("Выходная ёмкость лампы Cout")},
    {Text::NetworkKind, N_("Схема")},
    {Text::PiNetwork, N_("П-контур")},
    {Text::PiLNetwork, N_("П-L-контур")},
    {Text::IntermediateResistance, N_("Промежуточное сопротивление Rm")},
    {Text::Margin, N_("Запас по напряжению конденсаторов")},
    {Text::CoilFormer, N_("Каркас катушки: диаметр, шаг намотки")},
    {Text::LoadResistance, N_("Сопротивление нагрузки лампы Rl")},
    {Text::OutputPower, N_("Выходная мощность")},
    {Text::Volt, N_("В")},
    {Text::Ampere, N_("А")},
    {Text::Ohm, N_("Ом")},
    {Text::Watt, N_("Вт")},
    {Text::Picofarad, N_("пФ")},
    {Text::Microhenry, N_("мкГн")},
    {Text::Megahertz, N_("МГц")},
    {Text::Centimetre, N_("см")},
    {Text::Millimetre, N_("мм")},
    {Text::Decibel, N_("дБ")},
    {Text::Var, N_("вар")},
    {Text::NetworkTable, N_("Контур")},
    {Text::StressTable, N_("Амплитуды напряжений и действующие токи")},
    {Text::ReactivePowerTable, N_("Реактивные мощности")},
    {Text::Frequency, N_("f")},
    {Text::C1, N_("C1")},
    {Text::C1Net, N_("C1 − Cout")},
    {Text::L, N_("L")},
    {Text::C2, N_("C2")},
    {Text::L2, N_("L2")},
    {Text::Harmonic2, N_("2-я гарм.")},
    {Text::Harmonic3, N_("3-я гарм.")},
    {Text::C1Peak, N_("C1 ампл.")},
    {Text::C1Rating, N_("C1 номин.")},
    {Text::C2Peak, N_("C2 ампл.")},
    {Text::C2Rating, N_("C2 номин.")},
    {Text::C1Current, N_("I C1")},
    {Text::LCurrent, N_("I L")},
    {Text::C2Current, N_("I C2")},
    {Text::L2Current, N_("I L2")},
    {Text::C1Power, N_("C1")},
    {Text::LPower, N_("L")},
    {Text::C2Power, N_("C2")},
    {Text::L2Power, N_("L2")},
    {Text::TapTurns, N_("Отвод, витков")},
    {Text::TapLength, N_("Отвод, длина")},
    {Text::L2Turns, N_("L2, витков")},
    {Text::L2Length, N_("L2, длина")},
    {Text::WontTune, N_("не настроить")},
    {Text::WontTuneNote, N_("Не настроить: выходная ёмкость лампы больше, чем нужная на этом диапазоне C1.")},
    {Text::TapsNote, N_("Витки и длина намотки отводов считаются от конца C1 (от лампы).")},
    {Text::CoilModelNote,
     N_("Витки — по модели соленоида: коэффициент Нагаоки, с диаметром провода — поправки Розы на круглый провод.")},
    {Text::RlOutsideWindowNote,
     N_("Rl вне пределов 500–7200 Ом, в которых главное окно рассчитывает контур: проверьте режим лампы.")},
    {Text::HarmonicSourceNote,
     N_("Ослабление гармоник рассчитано для источника с сопротивлением, равным Rl; для лампы как источника "
        "тока оно на 6,0 дБ больше.")},
    {Text::ChartTitle, N_("Ослабление контура, настроенного на {mhz} МГц")},
    {Text::FrequencyAxis, N_("Частота, МГц")},
    {Text::AttenuationAxis, N_("Ослабление, дБ")},
    {Text::SecondHarmonicMark, N_("2f: {db} дБ")},
    {Text::ThirdHarmonicMark, N_("3f: {db} дБ")},
    // TRANSLATORS: keep each {name} as it is: the program writes a figure or a word there.
    {Text::VoltageNotPositive, N_("Анодное напряжение Ua должно быть больше 0 В (задано {value} В)")},
    {Text::CurrentNotPositive, N_("Анодный ток Ia должен быть больше 0 А (задано {value} А)")},
    {Text::QOutOfRange, N_("Добротность Q должна быть от 5 до 30 (задано {value})")},
    {Text::LoadNotPositive, N_("Сопротивление нагрузки должно быть больше 0 Ом (задано {value} Ом)")},
    {Text::CoutNegative, N_("Выходная ёмкость лампы Cout не может быть отрицательной (задано {value} пФ)")},
    {Text::MarginBelowOne, N_("Запас по напряжению должен быть не меньше 1 (задано {value})")},
    {Text::FrequencyNotPositive, N_("Частота должна быть больше 0 МГц (задано {value} МГц)")},
    {Text::CoilDiameterNotPositive, N_("Диаметр каркаса катушки должен быть больше 0 см (задано {value} см)")},
    {Text::CoilPitchNotPositive, N_("Шаг намотки должен быть больше 0 мм (задано {value} мм)")},
    {Text::PiLNeedsRlAboveLoad,
     N_("П-L-контур невозможен при Rl = {rl} Ом и нагрузке {load} Ом: "
        "Rl должно быть больше нагрузки; подойдёт П-контур")},
    {Text::WireNotPositive, N_("Диаметр провода должен быть больше 0 мм (задано {value} мм)")},
    {Text::WireThickerThanPitch, N_("Провод диаметром {value} мм толще шага намотки {pitch} мм")},
    {Text::RmOutsideRange, N_("Rm должно быть больше {ro_min} Ом и меньше {rl_below} Ом (задано {value} Ом)")},
    {Text::QTooLow, N_("Добротность Q должна быть больше {q} при Rl = {rl} Ом и нагрузке {ro} Ом")},
    {Text::NoQForLoads,
     N_("Добротности до 30 не хватит при Rl = {rl} Ом и нагрузке {ro} Ом: "
        "нужна нагрузка больше {ro_min} Ом или Rl меньше {rl_max} Ом")},
    {Text::ResultNotFinite, N_("При таких исходных данных расчёт невозможен: результат выходит за пределы чисел")},
    {Text::Help, N_(R"(Использование: tubepi-sheet --ua ВОЛЬТ --ia АМПЕР [параметры]
Лист расчёта выходного П- или П-L-контура лампового усилителя для девяти
диапазонов от 1,8 до 50 МГц и любых добавленных частот.

  --ua В              анодное напряжение, В (обязательно)
  --ia А              анодный ток, А (обязательно)
  --class AB|B|C      класс работы лампы (AB)
  --q Q               нагруженная добротность, от 5 до 30 (12)
  --load ОМ           сопротивление антенны, Ом (50)
  --cout ПФ           выходная ёмкость лампы, входит в C1, пФ (0)
  --network pi|pi-l   П- или П-L-контур (pi)
  --rm ОМ             П-L: промежуточное сопротивление, Ом (300)
  --margin X          номинальное напряжение конденсатора = X × амплитуда (2)
  --coil-diameter СМ  вместе с --coil-pitch: каркас катушки с отводами
  --coil-pitch ММ     шаг намотки, мм на виток
  --wire-diameter ММ  с каркасом: диаметр провода или трубки, мм
  --mhz F             ещё одна частота, МГц; можно повторять
  --chart F           для html: диапазон, чья кривая рисуется (первый)
  --format ФОРМАТ     text, csv, json или html (text)
  --output ФАЙЛ       записать в файл вместо стандартного вывода
  --lang ru|en        язык (по настройкам пользователя)
  --help, --version
Числа — с точкой или запятой. Код выхода: 0 готово, 1 расчёт невозможен,
2 ошибка в параметрах, 74 не удалось записать.
)")},
    {Text::UsageHint, N_("Справка: tubepi-sheet --help")},
    {Text::NotANumber, N_("{option}: «{text}» — не число")},
    {Text::NotAChoice, N_("{option}: «{text}» — нужно одно из: {choices}")},
    {Text::OptionMissing, N_("не задан {option}")},
    {Text::ValueMissing, N_("{option}: не задано значение")},
    {Text::UnknownOption, N_("неизвестный параметр {option}")},
    {Text::UnexpectedValue, N_("лишнее значение «{text}»")},
    {Text::CoilNeedsBoth, N_("--coil-diameter и --coil-pitch задаются только вместе")},
    {Text::WireNeedsFormer, N_("--wire-diameter задаётся только с --coil-diameter и --coil-pitch")},
    {Text::ChartBandUnknown, N_("--chart: {mhz} МГц нет среди частот листа")},
    {Text::CannotWrite, N_("не удалось записать {file}: {reason}")},
    {Text::StandardOutput, N_("стандартный вывод")},
    {Text::ProgramUsage, N_("Использование: tubepi [--lang {choices}]")},

    {Text::OpenSheet, N_("Лист расчёта…")},
    {Text::LIntoCoil, N_("L в расчёт катушки")},
    {Text::ExtraFrequency, N_("Ещё частота")},
    {Text::CoilDiameter, N_("Диаметр каркаса")},
    {Text::CoilPitch, N_("Шаг намотки")},
    {Text::WireDiameter, N_("Диаметр провода")},
    {Text::BandsTable, N_("Таблица диапазонов")},
    {Text::ResponseChartName, N_("График ослабления")},
    {Text::SaveCsv, N_("Сохранить CSV…")},
    {Text::SaveHtml, N_("Сохранить HTML…")},
    {Text::Copy, N_("Копировать")},
    {Text::Print, N_("Печать…")},
    {Text::Close, N_("Закрыть")},
    {Text::FieldEmpty, N_("Поле «{field}» не заполнено")},
    {Text::FieldNotANumber, N_("{field}: «{text}» — не число")},
    {Text::CoilFieldsTogether, N_("Диаметр каркаса и шаг намотки задаются только вместе")},
    {Text::WireFieldNeedsFormer, N_("Диаметр провода задаётся только с диаметром каркаса и шагом намотки")},
    {Text::CannotSave, N_("Не удалось записать {file}: {reason}")},
    {Text::PrintPageLeft, N_("Браузер не открыл страницу для печати ({reason}). Откройте и напечатайте файл {file}")},
    {Text::BrowserExitCode, N_("браузер завершился с кодом {code}")},
    {Text::PrintUnavailable, N_("Печать недоступна: {reason}")},
};

// Runs in the compiler, for the static_assert below. The loop proves that entry i has the number
// i, which rules out swapped, repeated and skipped texts: with the first two entries exchanged,
// kTexts[0].id would be 1 and the result false.
constexpr bool EveryTextInItsPlace() {
    for (std::size_t i = 0; i < std::size(kTexts); ++i) {
        if (static_cast<std::size_t>(kTexts[i].id) != i) return false;
    }
    // The loop can't see texts missing from the end, so the last one's number plus one must equal
    // the table's size. PrintUnavailable stands here as the enum's last member; a text added after
    // it has to take its place in this line.
    return static_cast<std::size_t>(Text::PrintUnavailable) + 1 == std::size(kTexts);
}
// Translate indexes the table with no bounds check and relies on this.
static_assert(EveryTextInItsPlace(), "kTexts lists every Text once, in the enum's order");

// The catalogs in CompiledCatalogs' order, read on first use.
const std::vector<MessageCatalog>& Catalogs() {
    // The lambda runs once and the vector doesn't change afterwards, so the views that Find
    // returns into its maps stay valid while the program runs. A malformed file still gets its
    // element, which keeps index i the same here and in CompiledCatalogs, as Translated needs.
    static const std::vector<MessageCatalog> catalogs = [] {
        std::vector<MessageCatalog> read;
        for (const CompiledCatalog& compiled : CompiledCatalogs()) read.emplace_back(compiled.messages);
        return read;
    }();
    return catalogs;
}

}  // namespace

// The result views either a catalog's text or the argument itself, so the caller's string must
// outlive it. A language that no catalog has runs through the loop and gets the text back
// unchanged.
std::string_view Translated(std::string_view russian, Language language) {
    const std::span<const CompiledCatalog> compiled = CompiledCatalogs();
    for (std::size_t i = 0; i < compiled.size(); ++i) {
        if (compiled[i].code != language.code) continue;
        // Catalogs() is called only after a code has matched, so a run that asks for no catalog's
        // language parses none of them.
        const std::string_view translation = Catalogs()[i].Find(russian);
        return translation.empty() ? russian : translation;
    }
    return russian;
}

// The wording is a literal and the catalogs are static, so this result may be kept while the
// program runs.
std::string_view Translate(Text text, Language language) {
    return Translated(kTexts[static_cast<std::size_t>(text)].russian, language);
}

// Works from left to right in one pass. For "2f: {db} дБ" with db = "40", open is 4 and close is
// 7, the name is "db", "2f: 40" goes into the result, and the rest, " дБ", is searched next.
// Inserted values are not searched again, so a typed argument such as "{choices}" appears as
// typed.
std::string Fill(std::string_view text,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string filled;
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        // The search starts at open, so a '}' before the first '{' is plain text. With open at
        // npos it finds nothing either.
        const std::size_t close = text.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) break;
        filled += text.substr(0, open);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        bool known = false;
        for (const auto& [key, value] : values) {
            if (key == name) {
                filled += value;
                known = true;
                break;
            }
        }
        // An unknown name stays with its braces, so a misspelt mark in a translation shows up in
        // the text instead of vanishing.
        if (!known) filled += text.substr(open, close - open + 1);
        text.remove_prefix(close + 1);
    }
    // Adds what follows the last mark: the whole text if it has no marks, or the rest of it when a
    // '{' is never closed.
    filled += text;
    return filled;
}

}  // namespace tubepi::i18n
