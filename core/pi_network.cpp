// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pi_network.h"

#include <array>

#include "core/calculation_steps.h"
#include "i18n/source_text.h"

namespace tubepi {

namespace {

// Sizes two capacitors and an inductor for nine bands from voltage, current and Q texts plus a
// tube class. The inputs are read and checked in turn, then load resistance, reactances and band
// values are derived, with Store rounding to float between the steps. Results are queued as field
// writes in the outcome, and a refusal or a thrown error ends the run early.
constexpr const char* kZeroNotice = N_("Стоимость должна отличаться от нуля !");
constexpr const char* kQMissingNotice = N_("Введите стоимость Q  не ниже 12 и не больше 16 !");
constexpr const char* kQRangeNotice = N_("Стоимость Q должна быть не ниже 12 и не больше 16 !");
constexpr const char* kLowLoadNotice =
    N_("Критично ниское товарное сопротивление! Вычисление будет неточное!");
constexpr const char* kHighLoadNotice =
    N_("Очень высокое товарное сопротивление! Вычисление будет неточное!");

constexpr int kPowerPrecision = 15;
constexpr int kLoadPrecision = 7;
constexpr int kComponentPrecision = 5;

constexpr float kMinimumQ = 12.0f;
constexpr float kMaximumQ = 16.0f;

constexpr float kAntennaResistance = 50.0f;
constexpr float kPicofaradsPerFarad = 1000000.0f;  // with f in MHz
constexpr float kOne = 1.0f;
// 6.28 rather than 2 pi: every band value of the table is made with it. Written as 6.28
// rounded to a 64-bit mantissa, so that a wider long double cannot round it another way.
const Extended kAngularFactor{0xc8f5c28f5c28f5c3p-61L};

struct ClassConstants {
    float loadFactor;  // K
    float efficiency;  // eta
};

// AB leaves the switch and shares the final return, so a value outside the enum would also get the
// AB constants.
ClassConstants ConstantsOf(TubeClass tubeClass) {
    switch (tubeClass) {
        case TubeClass::B: return {1.57f, 0.6f};
        case TubeClass::C: return {2.0f, 0.65f};
        case TubeClass::AB: break;
    }
    return {1.46f, 0.5f};
}

struct Band {
    float frequency;  // MHz
    const char* c1Field;
    const char* c2Field;
    const char* inductanceField;
};

constexpr std::array<Band, 9> kBandTable{{
    {1.8f, "Edit30", "Edit31", "Edit32"},
    {3.5f, "Edit5", "Edit6", "Edit7"},
    {7.0f, "Edit8", "Edit9", "Edit10"},
    {14.0f, "Edit11", "Edit12", "Edit13"},
    {18.0f, "Edit14", "Edit15", "Edit16"},
    {21.0f, "Edit17", "Edit18", "Edit19"},
    {24.7f, "Edit20", "Edit21", "Edit22"},
    {28.0f, "Edit23", "Edit24", "Edit25"},
    {50.0f, "Edit33", "Edit34", "Edit35"},
}};

struct BandValues {
    float c1;          // pF
    float c2;          // pF
    float inductance;  // uH
};

Extended AngularFrequency(float frequency) { return kAngularFactor * frequency; }

// With f in MHz, 1 / (6.28 * f * X) is in microfarads, hence the factor to picofarads, while X /
// (6.28 * f) is already in microhenries. At 7 MHz a reactance of 100 ohms gives about 227.5 pF or
// 2.275 uH.
BandValues DesignBand(float frequency, float xc1, float xc2, float xl) {
    BandValues values{};
    values.c1 = Store(Divide(kOne, AngularFrequency(frequency) * xc1) * kPicofaradsPerFarad);
    values.c2 = Store(Divide(kOne, AngularFrequency(frequency) * xc2) * kPicofaradsPerFarad);
    values.inductance = Store(Divide(xl, AngularFrequency(frequency)));
    return values;
}

void DesignNetwork(CalculationOutcome& outcome, std::string_view voltageText,
                   std::string_view currentText, std::string_view qText, TubeClass tubeClass) {
    const float ua = ReadInputField(voltageText, "Edit1", outcome);
    if (ua == 0) return Refuse(outcome, kZeroNotice);
    const float ia = ReadInputField(currentText, "Edit2", outcome);
    if (ia == 0) return Refuse(outcome, kZeroNotice);

    // Tested before parsing, because ParseNumber throws ConversionError on empty text and this
    // notice would never appear.
    if (qText.empty()) return Refuse(outcome, kQMissingNotice);
    const float q = Store(Extended(ParseNumber(qText)));
    if (q < kMinimumQ || q > kMaximumQ) return Refuse(outcome, kQRangeNotice);

    const ClassConstants constants = ConstantsOf(tubeClass);
    const float pa = Store(static_cast<Extended>(ua) * ia * constants.efficiency);
    // Queued ahead of the load limits, so the power still reaches its field when the load is
    // refused.
    outcome.writes.push_back({"Edit4", FormatGeneral(pa, kPowerPrecision)});
    // For class B with 2000 V and 0.5 A this is 2000 / (1.57 * 0.5), about 2547.8 ohms.
    const float rl = Store(Divide(ua, static_cast<Extended>(constants.loadFactor) * ia));

    if (rl < kLeastLoadOhms) return Refuse(outcome, kLowLoadNotice);
    if (rl >= kMostLoadOhms) return Refuse(outcome, kHighLoadNotice);

    const float xc1 = Store(Divide(rl, q));

    const Extended qSquaredPlusOne = static_cast<Extended>(q) * q + kOne;
    const Extended loadRatio = Divide(rl, kAntennaResistance);
    // The divisor must stay positive, so rl must be below 50 * (q * q + 1), which is 7250 ohms at
    // Q 12. At that load Divide throws, and above it the negative quotient makes SquareRoot throw.
    const Extended rootArgument = Divide(Divide(rl, kAntennaResistance), qSquaredPlusOne - loadRatio);
    const float xc2 = Store(SquareRoot(rootArgument) * kAntennaResistance);

    // Uses xc2 as already rounded to float. With rl 2547.8 and Q 12, xc2 is about 36.8 and xl
    // about 234.7 ohms.
    const Extended xlNumerator =
        static_cast<Extended>(q) * rl + Divide(static_cast<Extended>(rl) * kAntennaResistance, xc2);
    const float xl = Store(Divide(xlNumerator, static_cast<Extended>(q) * q + kOne));

    // Every band is computed before the load or any band value is queued, so an error in one row
    // leaves no partly filled table.
    std::array<BandValues, kBandTable.size()> bands{};
    for (std::size_t row = 0; row < kBandTable.size(); ++row) {
        bands[row] = DesignBand(kBandTable[row].frequency, xc1, xc2, xl);
    }

    outcome.writes.reserve(outcome.writes.size() + 1 + 3 * kBandTable.size());
    outcome.writes.push_back({"Edit3", FormatGeneral(rl, kLoadPrecision)});
    // Writes go column by column, and since they are applied in order, merging these loops would
    // change the order in which fields are filled.
    for (std::size_t row = 0; row < kBandTable.size(); ++row) {
        outcome.writes.push_back({kBandTable[row].c1Field, FormatGeneral(bands[row].c1, kComponentPrecision)});
    }
    for (std::size_t row = 0; row < kBandTable.size(); ++row) {
        outcome.writes.push_back({kBandTable[row].c2Field, FormatGeneral(bands[row].c2, kComponentPrecision)});
    }
    for (std::size_t row = 0; row < kBandTable.size(); ++row) {
        outcome.writes.push_back(
            {kBandTable[row].inductanceField, FormatGeneral(bands[row].inductance, kComponentPrecision)});
    }
}

}  // namespace

CalculationOutcome CalculatePiNetwork(std::string_view voltageText, std::string_view currentText,
                                      std::string_view qText, TubeClass tubeClass) {
    return RunCalculation([&](CalculationOutcome& outcome) {
        DesignNetwork(outcome, voltageText, currentText, qText, tubeClass);
    });
}

}  // namespace tubepi
