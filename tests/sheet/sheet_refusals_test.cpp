// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <variant>

#include "sheet/sheet_model.h"

namespace tubepi::sheet {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// 2000 V and 1 A in class C: Rl = 1000 Ω exactly, so the limits of Rm and Q can be met exactly.
SheetInputs Valid() {
    SheetInputs in;
    in.ua_v = 2000;
    in.ia_a = 1;
    in.tube_class = TubeClass::C;
    return in;
}

SheetInputs With(const std::function<void(SheetInputs&)>& change) {
    SheetInputs in = Valid();
    change(in);
    return in;
}

bool SameFigure(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void ExpectRefusal(const SheetResult& result, const Refusal& expected) {
    ASSERT_TRUE(std::holds_alternative<Refusal>(result));
    const Refusal& r = std::get<Refusal>(result);
    EXPECT_EQ(r.kind, expected.kind);
    EXPECT_PRED2(SameFigure, r.value, expected.value);
    EXPECT_PRED2(SameFigure, r.rl_ohms, expected.rl_ohms);
    EXPECT_PRED2(SameFigure, r.ro_ohms, expected.ro_ohms);
    EXPECT_PRED2(SameFigure, r.load_ohms, expected.load_ohms);
    EXPECT_NEAR(r.q_min, expected.q_min, 1e-12 * expected.q_min);
    EXPECT_NEAR(r.ro_min, expected.ro_min, 1e-12 * expected.ro_min);
    EXPECT_NEAR(r.rl_max, expected.rl_max, 1e-12 * expected.rl_max);
    EXPECT_EQ(r.pitch_mm, expected.pitch_mm);
}

struct RefusalCase {
    const char* what;
    SheetInputs inputs;
    Refusal expected;
};

TEST(SheetRefusalsTest, EachKindWithItsFigures) {
    using K = RefusalKind;
    const RefusalCase cases[] = {
        {"no voltage", With([](auto& in) { in.ua_v = 0; }), {K::VoltageNotPositive, 0}},
        {"negative current", With([](auto& in) { in.ia_a = -0.5; }), {K::CurrentNotPositive, -0.5}},
        {"Q below 5", With([](auto& in) { in.q = 4.99; }), {K::QOutOfRange, 4.99}},
        {"Q above 30", With([](auto& in) { in.q = 30.01; }), {K::QOutOfRange, 30.01}},
        {"no load", With([](auto& in) { in.load_ohms = 0; }), {K::LoadNotPositive, 0}},
        {"negative Cout", With([](auto& in) { in.cout_pf = -1; }), {K::CoutNegative, -1}},
        {"margin below one", With([](auto& in) { in.margin = 0.99; }), {K::MarginBelowOne, 0.99}},
        {"second extra frequency zero", With([](auto& in) { in.extra_mhz = {10.1, 0}; }),
         {K::FrequencyNotPositive, 0}},
        {"coil diameter zero", With([](auto& in) { in.coil = CoilFormer{0, 2}; }), {K::CoilDiameterNotPositive, 0}},
        {"coil pitch negative", With([](auto& in) { in.coil = CoilFormer{5, -2}; }), {K::CoilPitchNotPositive, -2}},
        {"wire zero", With([](auto& in) { in.coil = CoilFormer{5, 2, 0}; }), {K::WireNotPositive, 0}},
        {"wire thicker than the pitch", With([](auto& in) { in.coil = CoilFormer{5, 2, 2.01}; }),
         {.kind = K::WireThickerThanPitch, .value = 2.01, .pitch_mm = 2}},
        {"Pi-L, Rm at the load",
         With([](auto& in) { in.network = Network::PiL; in.rm_ohms = 50; }),
         {.kind = K::RmOutsideRange, .value = 50, .rl_ohms = 1000, .load_ohms = 50, .ro_min = 50}},
        {"Pi-L, Rm at Rl",
         With([](auto& in) { in.network = Network::PiL; in.rm_ohms = 1000; }),
         {.kind = K::RmOutsideRange, .value = 1000, .rl_ohms = 1000, .load_ohms = 50, .ro_min = 50}},
        // Above the load, Rm must still leave Rl/Rm below Q² + 1 = 145.
        {"Pi-L, Rm below the load, which is below Rl/(Q² + 1)",
         With([](auto& in) { in.network = Network::PiL; in.rm_ohms = 0.5; in.load_ohms = 1; }),
         {.kind = K::RmOutsideRange, .value = 0.5, .rl_ohms = 1000, .load_ohms = 1, .ro_min = 1000.0 / 145}},
        // Rl/Rm = 1000 needs a Q above √999 > 30: a higher Rm is the remedy, not Q.
        {"Pi-L, no Q up to 30 for Rl/Rm",
         With([](auto& in) { in.network = Network::PiL; in.rm_ohms = 1; in.load_ohms = 0.5; }),
         {.kind = K::RmOutsideRange, .value = 1, .rl_ohms = 1000, .load_ohms = 0.5, .ro_min = 1000.0 / 145}},
        {"Pi-L, Rl not above the load",
         With([](auto& in) { in.network = Network::PiL; in.load_ohms = 1000; }),
         {.kind = K::PiLNeedsRlAboveLoad, .rl_ohms = 1000, .load_ohms = 1000}},
        // Rl/R2 = 1000 needs a Q above √999 > 30: a load above 1000/901 Ω, or Rl below 901 Ω.
        {"Pi, no Q up to 30 for Rl/R2",
         With([](auto& in) { in.load_ohms = 1; }),
         {.kind = K::NoQForLoads, .rl_ohms = 1000, .ro_ohms = 1, .load_ohms = 1, .ro_min = 1000.0 / 901,
          .rl_max = 901}},
        // A 20 Ω load makes Rl/R2 = 50, which Q² + 1 must exceed; Q = 7 only meets it.
        {"Pi, Q² + 1 equal to Rl/R2",
         With([](auto& in) { in.load_ohms = 20; in.q = 7; }),
         {.kind = K::QTooLow, .rl_ohms = 1000, .ro_ohms = 20, .load_ohms = 20, .q_min = 7}},
        {"Pi-L, Q² + 1 below Rl/Rm",
         With([](auto& in) { in.network = Network::PiL; in.rm_ohms = 30; in.load_ohms = 1; in.q = 5; }),
         {.kind = K::QTooLow, .rl_ohms = 1000, .ro_ohms = 30, .load_ohms = 1, .q_min = std::sqrt(1000.0 / 30 - 1)}},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRefusal(ComputeSheet(c.inputs), c.expected);
    }
}

TEST(SheetRefusalsTest, LimitsThemselvesAreAccepted) {
    const SheetInputs cases[] = {
        With([](auto& in) { in.q = 5; }),
        With([](auto& in) { in.q = 30; }),
        With([](auto& in) { in.margin = 1; }),
        With([](auto& in) { in.cout_pf = 0; }),
        With([](auto& in) { in.coil = CoilFormer{5, 2, 2}; }),  // touching turns
        With([](auto& in) { in.load_ohms = 20; in.q = 7.000001; }),
        With([](auto& in) { in.network = Network::PiL; in.rm_ohms = 999.999; }),
    };
    for (const SheetInputs& in : cases) {
        EXPECT_TRUE(std::holds_alternative<Sheet>(ComputeSheet(in))) << "Q " << in.q << " Rm " << in.rm_ohms;
    }
}

TEST(SheetRefusalsTest, ChecksGoInOrderSoTheFirstFaultIsTheOneReported) {
    SheetInputs in = Valid();
    in.network = Network::PiL;
    in.rm_ohms = 5000;
    in.q = 5;
    in.load_ohms = 900;  // Q would be too low too, but Rm is checked first
    ExpectRefusal(ComputeSheet(in), {.kind = RefusalKind::RmOutsideRange, .value = 5000, .rl_ohms = 1000,
                                     .load_ohms = 900, .ro_min = 900});
    in.coil = CoilFormer{5, 1, 3};
    ExpectRefusal(ComputeSheet(in), {.kind = RefusalKind::WireThickerThanPitch, .value = 3, .pitch_mm = 1});
    in.coil = CoilFormer{5, 1, -3};
    ExpectRefusal(ComputeSheet(in), {RefusalKind::WireNotPositive, -3});
    in.coil = CoilFormer{5, 0, -3};
    ExpectRefusal(ComputeSheet(in), {RefusalKind::CoilPitchNotPositive, 0});
    in.coil = CoilFormer{-1, 0};
    ExpectRefusal(ComputeSheet(in), {RefusalKind::CoilDiameterNotPositive, -1});
    in.extra_mhz = {-7};
    ExpectRefusal(ComputeSheet(in), {RefusalKind::FrequencyNotPositive, -7});
    in.margin = 0;
    ExpectRefusal(ComputeSheet(in), {RefusalKind::MarginBelowOne, 0});
    in.cout_pf = -3;
    ExpectRefusal(ComputeSheet(in), {RefusalKind::CoutNegative, -3});
    in.load_ohms = -50;
    ExpectRefusal(ComputeSheet(in), {RefusalKind::LoadNotPositive, -50});
    in.q = 31;
    ExpectRefusal(ComputeSheet(in), {RefusalKind::QOutOfRange, 31});
    in.ia_a = 0;
    ExpectRefusal(ComputeSheet(in), {RefusalKind::CurrentNotPositive, 0});
    in.ua_v = -1;
    ExpectRefusal(ComputeSheet(in), {RefusalKind::VoltageNotPositive, -1});
}

TEST(SheetRefusalsTest, NonFiniteInputIsRefusedAsItsOwnField) {
    using K = RefusalKind;
    const RefusalCase cases[] = {
        {"voltage NaN", With([](auto& in) { in.ua_v = kNan; }), {K::VoltageNotPositive, kNan}},
        {"current infinite", With([](auto& in) { in.ia_a = kInf; }), {K::CurrentNotPositive, kInf}},
        {"Q NaN", With([](auto& in) { in.q = kNan; }), {K::QOutOfRange, kNan}},
        {"load infinite", With([](auto& in) { in.load_ohms = kInf; }), {K::LoadNotPositive, kInf}},
        {"Cout infinite", With([](auto& in) { in.cout_pf = kInf; }), {K::CoutNegative, kInf}},
        {"margin infinite", With([](auto& in) { in.margin = kInf; }), {K::MarginBelowOne, kInf}},
        {"extra frequency NaN", With([](auto& in) { in.extra_mhz = {kNan}; }), {K::FrequencyNotPositive, kNan}},
        {"coil diameter infinite", With([](auto& in) { in.coil = CoilFormer{kInf, 2}; }),
         {K::CoilDiameterNotPositive, kInf}},
        {"coil pitch NaN", With([](auto& in) { in.coil = CoilFormer{5, kNan}; }), {K::CoilPitchNotPositive, kNan}},
        {"wire NaN", With([](auto& in) { in.coil = CoilFormer{5, 2, kNan}; }), {K::WireNotPositive, kNan}},
        {"wire infinite", With([](auto& in) { in.coil = CoilFormer{5, 2, kInf}; }), {K::WireNotPositive, kInf}},
        // Even for a Pi, which does not use it: it would stand in the sheet's inputs.
        {"Rm NaN", With([](auto& in) { in.rm_ohms = kNan; }),
         {.kind = K::RmOutsideRange, .value = kNan, .rl_ohms = 1000, .load_ohms = 50, .ro_min = 50}},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRefusal(ComputeSheet(c.inputs), c.expected);
    }
}

TEST(SheetRefusalsTest, FiguresThatOverflowAreRefusedNotShown) {
    const SheetInputs cases[] = {
        With([](auto& in) { in.ua_v = 1e300; in.ia_a = 1e-300; }),  // Rl
        With([](auto& in) { in.ua_v = 1e200; in.ia_a = 1e200; }),   // power
        With([](auto& in) { in.extra_mhz = {1e-320}; }),             // C1 of a subnormal frequency
        With([](auto& in) { in.extra_mhz = {1e303}; }),              // ω
        With([](auto& in) { in.coil = CoilFormer{1e-200, 2}; }),     // turns
    };
    for (const SheetInputs& in : cases) {
        ExpectRefusal(ComputeSheet(in), {.kind = RefusalKind::ResultNotFinite});
    }
}

}  // namespace
}  // namespace tubepi::sheet
