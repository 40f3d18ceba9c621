// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The builder's sheet: what a builder needs beyond C1, L and C2 (ratings, Pi-L, harmonic
// attenuation, a tapped coil), in double precision and SI-like units, for the nine bands and
// any extra frequencies. Unlike the window's calculation it uses the true 2π.

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "core/tube_class.h"

namespace tubepi::sheet {

using tubepi::TubeClass;

enum class Network { Pi, PiL };

// Every network, in the order the sheet window and the command line offer them.
inline constexpr Network kNetworks[] = {Network::Pi, Network::PiL};

// The network's name in the sheet's files, the sheet window's settings and the command line.
constexpr std::string_view NetworkCode(Network network) { return network == Network::PiL ? "pi-l" : "pi"; }

struct CoilFormer {
    double diameter_cm = 0;
    double pitch_mm = 0;  // winding pitch, mm per turn
    std::optional<double> wire_mm = std::nullopt;  // bare wire's or tube's outer diameter
};

struct SheetInputs {
    double ua_v = 0;
    double ia_a = 0;
    TubeClass tube_class = TubeClass::AB;
    double q = 12;
    double load_ohms = 50;
    double cout_pf = 0;
    Network network = Network::Pi;
    double rm_ohms = 300;  // the Pi-L's intermediate resistance
    double margin = 2;     // voltage rating = margin × peak
    std::optional<CoilFormer> coil;
    std::vector<double> extra_mhz;  // as given; the sheet lists each once, see Sheet::bands
};

// The nine bands, in MHz, in the order the sheet lists them.
inline constexpr double kBandsMhz[] = {1.8, 3.5, 7, 14, 18, 21, 24.7, 28, 50};

// Why a design is refused; the figures let each language word it (e.g. "Q must be above
// 7.3 for Rl = 2740 Ω into 50 Ω": kind QTooLow, q_min, rl_ohms, ro_ohms). A figure that would
// work lies within the accepted ranges, Q from 5 to 30.
enum class RefusalKind {
    VoltageNotPositive,      // value
    CurrentNotPositive,      // value
    QOutOfRange,             // value; accepted 5 to 30
    LoadNotPositive,         // value
    CoutNegative,            // value
    MarginBelowOne,          // value
    FrequencyNotPositive,    // value
    CoilDiameterNotPositive, // value
    CoilPitchNotPositive,    // value
    PiLNeedsRlAboveLoad,     // rl_ohms, load_ohms: no Rm lies between them; a Pi would do
    WireNotPositive,         // value
    WireThickerThanPitch,    // value = the wire, pitch_mm
    RmOutsideRange,          // value = Rm, ro_min, rl_ohms = Rl: needs ro_min < Rm < Rl, where ro_min
                             // is R2, or more where the Q given needs it
    QTooLow,                 // q_min, rl_ohms, ro_ohms: needs Q² + 1 > Rl/Ro, with q_min below 30
    NoQForLoads,             // Pi: rl_ohms, ro_ohms = R2; no Q up to 30 will do, but a load above
                             // ro_min would, or an Rl below rl_max
    ResultNotFinite,         // a figure overflowed (absurd inputs): never shown as inf or nan
};

struct Refusal {
    RefusalKind kind;
    double value = 0;
    double rl_ohms = 0;
    double ro_ohms = 0;
    double load_ohms = 0;
    double q_min = 0;  // the smallest Q that works is just above this: √(Rl/Ro − 1)
    double ro_min = 0;
    double rl_max = 0;
    double pitch_mm = 0;
};

// A point of a response curve: attenuation in dB relative to the band's own frequency
// (20·log10(|H(f0)|/|H(f)|), positive where the network attenuates).
struct ResponsePoint {
    double mhz;
    double attenuation_db;
};

struct PiLSection {
    double l2_uh;
    double l2_rms_a;
    double l2_var;
};

struct CoilWinding {
    double turns;      // from the tube (C1) end: the band's tap
    double length_cm;  // turns × pitch
};

struct BandSheet {
    double mhz;
    double c1_pf;                     // the band's full C1, Cout included
    std::optional<double> c1_net_pf;  // C1 − Cout; empty where it is not positive
    double l_uh;
    double c2_pf;  // for Pi-L the merged C2 + CL
    double c1_peak_v, c2_peak_v;
    double c1_rating_v, c2_rating_v;
    double c1_rms_a, c2_rms_a, l_rms_a;
    double c1_var, c2_var, l_var;
    double harmonic2_db, harmonic3_db;
    std::optional<PiLSection> pi_l;           // Pi-L only
    std::optional<CoilWinding> coil;          // with a former
    std::optional<CoilWinding> l2_coil;       // Pi-L with a former: L2 as a second coil
    std::vector<ResponsePoint> curve;         // chosen network, 0.5·f to 5·f, log-spaced
    std::vector<ResponsePoint> other_curve;   // the other network, empty where it cannot be built
};

struct Sheet {
    SheetInputs inputs;  // as given, defaults filled
    double load_resistance_ohms;
    double output_power_w;
    // Rl where the main window designs no network; the sheet designs one all the same.
    bool rl_outside_window_range;
    std::vector<BandSheet> bands;  // the nine, then the extra frequencies not among them, each once, rising
};

using SheetResult = std::variant<Sheet, Refusal>;

SheetResult ComputeSheet(const SheetInputs& inputs);

}  // namespace tubepi::sheet
