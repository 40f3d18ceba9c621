#include "i18n/texts.h"

#include <cstddef>
#include <iterator>

namespace tubepi::i18n {

namespace {

struct Entry {
    Text id;
    std::string_view russian;
    std::string_view english;
};

constexpr Entry kTexts[] = {
    {Text::SheetTitle, "Лист расчёта выходного контура", "Output network builder's sheet"},
    {Text::AnodeVoltage, "Анодное напряжение Ua", "Anode voltage Ua"},
    {Text::AnodeCurrent, "Анодный ток Ia", "Anode current Ia"},
    {Text::TubeClass, "Класс", "Class"},
    {Text::LoadedQ, "Нагруженная добротность Q", "Loaded Q"},
    {Text::Load, "Нагрузка", "Load"},
    {Text::OutputCapacitance, "Выходная ёмкость лампы Cout", "Tube output capacitance Cout"},
    {Text::NetworkKind, "Схема", "Network"},
    {Text::PiNetwork, "П-контур", "Pi"},
    {Text::PiLNetwork, "П-L-контур", "Pi-L"},
    {Text::IntermediateResistance, "Промежуточное сопротивление Rm", "Intermediate resistance Rm"},
    {Text::Margin, "Запас по напряжению конденсаторов", "Capacitor voltage margin"},
    {Text::CoilFormer, "Каркас катушки: диаметр, шаг намотки", "Coil former: diameter, winding pitch"},
    {Text::LoadResistance, "Сопротивление нагрузки лампы Rl", "Tube load resistance Rl"},
    {Text::OutputPower, "Выходная мощность", "Output power"},

    {Text::Volt, "В", "V"},
    {Text::Ampere, "А", "A"},
    {Text::Ohm, "Ом", "Ω"},
    {Text::Watt, "Вт", "W"},
    {Text::Picofarad, "пФ", "pF"},
    {Text::Microhenry, "мкГн", "µH"},
    {Text::Megahertz, "МГц", "MHz"},
    {Text::Centimetre, "см", "cm"},
    {Text::Millimetre, "мм", "mm"},
    {Text::Decibel, "дБ", "dB"},
    {Text::Var, "вар", "var"},

    {Text::NetworkTable, "Контур", "Network"},
    {Text::StressTable, "Амплитуды напряжений и действующие токи", "Peak voltages and RMS currents"},
    {Text::ReactivePowerTable, "Реактивные мощности", "Reactive powers"},
    {Text::TappedCoilTable, "Катушка с отводами", "Tapped coil"},
    {Text::Frequency, "f", "f"},
    {Text::C1, "C1", "C1"},
    {Text::C1Net, "C1 − Cout", "C1 − Cout"},
    {Text::L, "L", "L"},
    {Text::C2, "C2", "C2"},
    {Text::L2, "L2", "L2"},
    {Text::Harmonic2, "2-я гарм.", "2nd harm."},
    {Text::Harmonic3, "3-я гарм.", "3rd harm."},
    {Text::C1Peak, "C1 ампл.", "C1 peak"},
    {Text::C1Rating, "C1 номин.", "C1 rating"},
    {Text::C2Peak, "C2 ампл.", "C2 peak"},
    {Text::C2Rating, "C2 номин.", "C2 rating"},
    {Text::C1Current, "I C1", "I C1"},
    {Text::LCurrent, "I L", "I L"},
    {Text::C2Current, "I C2", "I C2"},
    {Text::L2Current, "I L2", "I L2"},
    {Text::C1Power, "C1", "C1"},
    {Text::LPower, "L", "L"},
    {Text::C2Power, "C2", "C2"},
    {Text::L2Power, "L2", "L2"},
    {Text::TapTurns, "Отвод, витков", "Tap, turns"},
    {Text::TapLength, "Отвод, длина", "Tap, length"},
    {Text::L2Turns, "L2, витков", "L2, turns"},
    {Text::L2Length, "L2, длина", "L2, length"},
    {Text::WontTune, "не настроить", "won't tune"},
    {Text::WontTuneNote, "Не настроить: выходная ёмкость лампы больше, чем нужная на этом диапазоне C1.",
     "Won't tune: the tube's output capacitance is more than the C1 this band needs."},
    {Text::TapsNote, "Витки и длина намотки отводов считаются от конца C1 (от лампы).",
     "Tap turns and winding lengths are counted from the C1 (tube) end."},

    {Text::ChartTitle, "Ослабление контура, настроенного на {mhz} МГц", "Attenuation of the network tuned to {mhz} MHz"},
    {Text::FrequencyAxis, "Частота, МГц", "Frequency, MHz"},
    {Text::AttenuationAxis, "Ослабление, дБ", "Attenuation, dB"},
    {Text::SecondHarmonicMark, "2f: {db} дБ", "2f: {db} dB"},
    {Text::ThirdHarmonicMark, "3f: {db} дБ", "3f: {db} dB"},

    {Text::VoltageNotPositive, "Анодное напряжение Ua должно быть больше 0 В (задано {value} В)",
     "Ua must be above 0 V (given {value} V)"},
    {Text::CurrentNotPositive, "Анодный ток Ia должен быть больше 0 А (задано {value} А)",
     "Ia must be above 0 A (given {value} A)"},
    {Text::QOutOfRange, "Добротность Q должна быть от 5 до 30 (задано {value})",
     "Q must be from 5 to 30 (given {value})"},
    {Text::LoadNotPositive, "Сопротивление нагрузки должно быть больше 0 Ом (задано {value} Ом)",
     "The load must be above 0 Ω (given {value} Ω)"},
    {Text::CoutNegative, "Выходная ёмкость лампы Cout не может быть отрицательной (задано {value} пФ)",
     "Cout cannot be negative (given {value} pF)"},
    {Text::MarginBelowOne, "Запас по напряжению должен быть не меньше 1 (задано {value})",
     "The voltage margin must be at least 1 (given {value})"},
    {Text::FrequencyNotPositive, "Частота должна быть больше 0 МГц (задано {value} МГц)",
     "A frequency must be above 0 MHz (given {value} MHz)"},
    {Text::CoilDiameterNotPositive, "Диаметр каркаса катушки должен быть больше 0 см (задано {value} см)",
     "The coil diameter must be above 0 cm (given {value} cm)"},
    {Text::CoilPitchNotPositive, "Шаг намотки должен быть больше 0 мм (задано {value} мм)",
     "The winding pitch must be above 0 mm (given {value} mm)"},
    {Text::RmOutsideRange, "Rm должно быть больше {load} Ом и меньше {rl} Ом (задано {value} Ом)",
     "Rm must be above {load} Ω and below {rl} Ω (given {value} Ω)"},
    {Text::QTooLow, "Добротность Q должна быть больше {q} при Rl = {rl} Ом и нагрузке {ro} Ом",
     "Q must be above {q} for Rl = {rl} Ω into {ro} Ω"},
    {Text::ResultNotFinite, "При таких исходных данных расчёт невозможен: результат выходит за пределы чисел",
     "These inputs are beyond any workable design: a result overflowed"},

    {Text::Help,
     R"(Использование: tubepi-sheet --ua ВОЛЬТ --ia АМПЕР [параметры]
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
  --mhz F             ещё одна частота, МГц; можно повторять
  --chart F           для html: диапазон, чья кривая рисуется (первый)
  --format ФОРМАТ     text, csv, json или html (text)
  --output ФАЙЛ       записать в файл вместо стандартного вывода
  --lang ru|en        язык (по настройкам пользователя)
  --help, --version
Числа — с точкой или запятой. Код выхода: 0 готово, 1 расчёт невозможен,
2 ошибка в параметрах.
)",
     R"(Usage: tubepi-sheet --ua VOLTS --ia AMPERES [options]
The builder's sheet of a tube amplifier's output Pi or Pi-L network, for the
nine bands from 1.8 to 50 MHz and any frequencies added.

  --ua V              anode voltage, V (required)
  --ia A              anode current, A (required)
  --class AB|B|C      the tube's class (AB)
  --q Q               loaded Q, 5 to 30 (12)
  --load OHMS         the antenna's resistance, ohms (50)
  --cout PF           the tube's output capacitance, part of C1, pF (0)
  --network pi|pi-l   Pi or Pi-L network (pi)
  --rm OHMS           Pi-L: the intermediate resistance, ohms (300)
  --margin X          capacitor voltage rating = X × peak voltage (2)
  --coil-diameter CM  with --coil-pitch: the former of a tapped coil
  --coil-pitch MM     winding pitch, mm per turn
  --mhz F             one more frequency, MHz; may be repeated
  --chart F           html: the band whose response is drawn (the first)
  --format FORMAT     text, csv, json or html (text)
  --output FILE       write to the file instead of standard output
  --lang ru|en        language (from the user's settings)
  --help, --version
Numbers take a period or a comma. Exit status: 0 done, 1 design refused,
2 usage error.
)"},
    {Text::UsageHint, "Справка: tubepi-sheet --help", "Run with --help for usage."},
    {Text::NotANumber, "{option}: «{text}» — не число", "{option}: '{text}' is not a number"},
    {Text::NotAChoice, "{option}: «{text}» — нужно одно из: {choices}", "{option}: '{text}' is not one of {choices}"},
    {Text::OptionMissing, "не задан {option}", "{option} is missing"},
    {Text::ValueMissing, "{option}: не задано значение", "{option} needs a value"},
    {Text::UnknownOption, "неизвестный параметр {option}", "unknown option {option}"},
    {Text::UnexpectedValue, "лишнее значение «{text}»", "unexpected value '{text}'"},
    {Text::CoilNeedsBoth, "--coil-diameter и --coil-pitch задаются только вместе",
     "--coil-diameter and --coil-pitch go together"},
    {Text::ChartBandUnknown, "--chart: {mhz} МГц нет среди частот листа", "--chart: {mhz} MHz is not one of the sheet's frequencies"},
    {Text::CannotWrite, "не удалось записать {file}: {reason}", "cannot write {file}: {reason}"},

    {Text::OpenSheet, "Лист расчёта…", "Builder's sheet…"},
    {Text::LIntoCoil, "L в расчёт катушки", "L into the coil calculation"},
    {Text::ExtraFrequency, "Ещё частота", "Extra frequency"},
    {Text::CoilDiameter, "Диаметр каркаса", "Coil former diameter"},
    {Text::CoilPitch, "Шаг намотки", "Winding pitch"},
    {Text::BandsTable, "Таблица диапазонов", "Bands table"},
    {Text::ResponseChartName, "График ослабления", "Attenuation chart"},
    {Text::SaveCsv, "Сохранить CSV…", "Save CSV…"},
    {Text::SaveHtml, "Сохранить HTML…", "Save HTML…"},
    {Text::Copy, "Копировать", "Copy"},
    {Text::Print, "Печать…", "Print…"},
    {Text::Close, "Закрыть", "Close"},
    {Text::FieldEmpty, "Поле «{field}» не заполнено", "'{field}' is empty"},
    {Text::FieldNotANumber, "{field}: «{text}» — не число", "{field}: '{text}' is not a number"},
    {Text::CoilFieldsTogether, "Диаметр каркаса и шаг намотки задаются только вместе",
     "The coil former diameter and the winding pitch go together"},
    {Text::CannotSave, "Не удалось записать {file}: {reason}", "Cannot write {file}: {reason}"},
    {Text::PrintUnavailable, "Печать недоступна: {reason}", "Printing is not available: {reason}"},
};

constexpr bool EveryTextInItsPlace() {
    for (std::size_t i = 0; i < std::size(kTexts); ++i) {
        if (static_cast<std::size_t>(kTexts[i].id) != i) return false;
    }
    return static_cast<std::size_t>(Text::PrintUnavailable) + 1 == std::size(kTexts);
}
static_assert(EveryTextInItsPlace(), "kTexts lists every Text once, in the enum's order");

}  // namespace

std::string_view Translate(Text text, Language language) {
    const Entry& entry = kTexts[static_cast<std::size_t>(text)];
    return language == Language::Russian ? entry.russian : entry.english;
}

std::string Fill(std::string_view text,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string filled;
    while (!text.empty()) {
        const std::size_t open = text.find('{');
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
        if (!known) filled += text.substr(open, close - open + 1);
        text.remove_prefix(close + 1);
    }
    filled += text;
    return filled;
}

}  // namespace tubepi::i18n
