// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/people_layout.h"

#include <algorithm>
#include <functional>

#include "i18n/texts.h"
#include "sheet/number_text.h"

namespace tubepi::sheet {

namespace {

using i18n::Text;

// Binds the reader's language and decimal separator once, so that the functions below can write
// t(Text::...) for a translated text and t.Shown or t.Given for a figure.
class Layout {
public:
    explicit Layout(const WriterStyle& style) : style_(style) {}

    std::string operator()(Text text) const { return std::string(i18n::Translate(text, style_.language)); }
    // For calculated figures, rounded to kShownDigits; Given is for what the user entered, which
    // must come back without rounding.
    std::string Shown(double value) const { return ShownText(value, style_.separator); }
    std::string Given(double value) const { return RoundTripText(value, style_.separator); }
    std::string Given(double value, Text unit) const { return Given(value) + " " + (*this)(unit); }

private:
    // A copy, so the object does not depend on the caller's style staying alive.
    WriterStyle style_;
};

// A table whose every row is one band, built column by column.
class TableBuilder {
public:
    TableBuilder(const Sheet& sheet, std::string title) : sheet_(sheet) {
        table_.title = std::move(title);
        // One empty row for each band, made before any column: Add indexes the rows by band and
        // only appends cells to them.
        table_.rows.resize(sheet.bands.size());
    }

    // Adds the heading and one cell to every row together, so a row has as many cells as the table
    // has columns, in the same order. The cell function is called at once and not kept, so it may
    // capture locals by reference.
    void Add(Column column, const std::function<std::string(const BandSheet&)>& cell) {
        table_.columns.push_back(std::move(column));
        for (std::size_t i = 0; i < sheet_.bands.size(); ++i) table_.rows[i].push_back(cell(sheet_.bands[i]));
    }

    void Note(std::string note) { table_.notes.push_back(std::move(note)); }

    // Moves the table out, so it is the last call on a builder.
    BandTable Take() { return std::move(table_); }

private:
    // Held by reference: the sheet must outlive the builder.
    const Sheet& sheet_;
    BandTable table_;
};

}  // namespace

// The lines come in a fixed order, with those that apply only to some designs put in where they
// belong: Rm for a Pi-L, the former when a coil is given, the wire when its diameter is known too.
// The inputs keep the digits the user gave, while the tube's figures at the end are rounded.
std::vector<LabelledValue> InputLines(const Sheet& sheet, const WriterStyle& style) {
    const Layout t(style);
    const SheetInputs& in = sheet.inputs;
    std::vector<LabelledValue> lines = {
        {t(Text::AnodeVoltage), t.Given(in.ua_v, Text::Volt)},
        {t(Text::AnodeCurrent), t.Given(in.ia_a, Text::Ampere)},
        {t(Text::TubeClass), std::string(TubeClassName(in.tube_class))},
        {t(Text::LoadedQ), t.Given(in.q)},
        {t(Text::Load), t.Given(in.load_ohms, Text::Ohm)},
        {t(Text::OutputCapacitance), t.Given(in.cout_pf, Text::Picofarad)},
        {t(Text::NetworkKind), t(in.network == Network::Pi ? Text::PiNetwork : Text::PiLNetwork)},
    };
    // A Pi has no intermediate resistance, so the line would show a figure that plays no part in
    // the design.
    if (in.network == Network::PiL) {
        lines.push_back({t(Text::IntermediateResistance), t.Given(in.rm_ohms, Text::Ohm)});
    }
    lines.push_back({t(Text::Margin), t.Given(in.margin)});
    if (in.coil) {
        // Diameter and pitch share one line, each with its own unit, as the two are in different
        // units.
        lines.push_back({t(Text::CoilFormer), t.Given(in.coil->diameter_cm, Text::Centimetre) + ", "
                                                  + t.Given(in.coil->pitch_mm, Text::Millimetre)});
        // Nested because the wire belongs to the former and is itself optional.
        if (in.coil->wire_mm) lines.push_back({t(Text::WireDiameter), t.Given(*in.coil->wire_mm, Text::Millimetre)});
    }
    const std::vector<LabelledValue> tube = TubeLines(sheet, style);
    lines.insert(lines.end(), tube.begin(), tube.end());
    return lines;
}

// Both are calculated, so they go through Shown, to four significant digits. InputLines appends
// these same lines, so a change here shows there too.
std::vector<LabelledValue> TubeLines(const Sheet& sheet, const WriterStyle& style) {
    const Layout t(style);
    return {
        {t(Text::LoadResistance), t.Shown(sheet.load_resistance_ohms) + " " + t(Text::Ohm)},
        {t(Text::OutputPower), t.Shown(sheet.output_power_w) + " " + t(Text::Watt)},
    };
}

// A column without a unit, such as a count of turns, gets its bare name with no trailing comma.
std::string HeaderOf(const Column& column) { return column.unit.empty() ? column.name : column.name + ", " + column.unit; }

// Builds three tables with the same bands in the same rows, each opening with the frequency. A
// column that depends on an optional part is there for the whole table as soon as one band has
// that part, and a band without it shows a dash. The order of the Add calls is the order of the
// columns, and that of the Note calls the order of the notes.
std::vector<BandTable> BandTables(const Sheet& sheet, const WriterStyle& style) {
    const Layout t(style);
    const auto anyBand = [&](auto holds) { return std::any_of(sheet.bands.begin(), sheet.bands.end(), holds); };
    const bool piL = anyBand([](const BandSheet& b) { return b.pi_l.has_value(); });
    const bool coil = anyBand([](const BandSheet& b) { return b.coil.has_value(); });
    const bool l2Coil = anyBand([](const BandSheet& b) { return b.l2_coil.has_value(); });
    const auto shown = [&](double value) { return t.Shown(value); };
    // Takes the optional part and a pointer to the member to show, so one helper serves both the
    // Pi-L section and the windings. The optional is tested before it is read.
    const auto orDash = [&](const auto& optional, auto figure) {
        return optional ? t.Shown((*optional).*figure) : std::string("—");
    };
    const Column frequency{t(Text::Frequency), t(Text::Megahertz)};
    // The band's frequency is written unrounded: 14.1755 would lose its last digits at four
    // significant ones.
    const auto mhz = [&](const BandSheet& b) { return t.Given(b.mhz); };

    TableBuilder network(sheet, t(Text::NetworkTable));
    network.Add(frequency, mhz);
    network.Add({t(Text::C1), t(Text::Picofarad)}, [&](const BandSheet& b) { return shown(b.c1_pf); });
    // With no output capacitance to subtract, the net value would only repeat C1.
    if (sheet.inputs.cout_pf > 0) {
        // An empty net value means the band cannot be tuned, so the cell carries words in place of
        // a figure.
        network.Add({t(Text::C1Net), t(Text::Picofarad)},
                    [&](const BandSheet& b) { return b.c1_net_pf ? shown(*b.c1_net_pf) : t(Text::WontTune); });
        // The note explains those words, so it appears only when at least one cell has them.
        if (anyBand([](const BandSheet& b) { return !b.c1_net_pf; })) {
            network.Note(t(Text::WontTuneNote));
        }
    }
    network.Add({t(Text::L), t(Text::Microhenry)}, [&](const BandSheet& b) { return shown(b.l_uh); });
    network.Add({t(Text::C2), t(Text::Picofarad)}, [&](const BandSheet& b) { return shown(b.c2_pf); });
    if (piL) {
        network.Add({t(Text::L2), t(Text::Microhenry)},
                    [&](const BandSheet& b) { return orDash(b.pi_l, &PiLSection::l2_uh); });
    }
    // Tested apart from the L2 columns below, since a sheet may have windings for one coil and not
    // for the other.
    if (coil) {
        network.Add({t(Text::TapTurns), ""}, [&](const BandSheet& b) { return orDash(b.coil, &CoilWinding::turns); });
        network.Add({t(Text::TapLength), t(Text::Centimetre)},
                    [&](const BandSheet& b) { return orDash(b.coil, &CoilWinding::length_cm); });
        network.Note(t(Text::TapsNote));
        network.Note(t(Text::CoilModelNote));
    }
    if (l2Coil) {
        network.Add({t(Text::L2Turns), ""}, [&](const BandSheet& b) { return orDash(b.l2_coil, &CoilWinding::turns); });
        network.Add({t(Text::L2Length), t(Text::Centimetre)},
                    [&](const BandSheet& b) { return orDash(b.l2_coil, &CoilWinding::length_cm); });
    }
    network.Add({t(Text::Harmonic2), t(Text::Decibel)}, [&](const BandSheet& b) { return shown(b.harmonic2_db); });
    network.Add({t(Text::Harmonic3), t(Text::Decibel)}, [&](const BandSheet& b) { return shown(b.harmonic3_db); });
    // Added without a condition, as the two harmonic columns are in every network table.
    network.Note(t(Text::HarmonicSourceNote));
    if (sheet.rl_outside_window_range) network.Note(t(Text::RlOutsideWindowNote));

    TableBuilder stress(sheet, t(Text::StressTable));
    stress.Add(frequency, mhz);
    stress.Add({t(Text::C1Peak), t(Text::Volt)}, [&](const BandSheet& b) { return shown(b.c1_peak_v); });
    stress.Add({t(Text::C1Rating), t(Text::Volt)}, [&](const BandSheet& b) { return shown(b.c1_rating_v); });
    stress.Add({t(Text::C2Peak), t(Text::Volt)}, [&](const BandSheet& b) { return shown(b.c2_peak_v); });
    stress.Add({t(Text::C2Rating), t(Text::Volt)}, [&](const BandSheet& b) { return shown(b.c2_rating_v); });
    stress.Add({t(Text::C1Current), t(Text::Ampere)}, [&](const BandSheet& b) { return shown(b.c1_rms_a); });
    stress.Add({t(Text::LCurrent), t(Text::Ampere)}, [&](const BandSheet& b) { return shown(b.l_rms_a); });
    stress.Add({t(Text::C2Current), t(Text::Ampere)}, [&](const BandSheet& b) { return shown(b.c2_rms_a); });
    // The same flag as in the network table, so L2 has its columns in all three tables or in none.
    if (piL) {
        stress.Add({t(Text::L2Current), t(Text::Ampere)},
                   [&](const BandSheet& b) { return orDash(b.pi_l, &PiLSection::l2_rms_a); });
    }

    TableBuilder power(sheet, t(Text::ReactivePowerTable));
    power.Add(frequency, mhz);
    power.Add({t(Text::C1Power), t(Text::Var)}, [&](const BandSheet& b) { return shown(b.c1_var); });
    power.Add({t(Text::LPower), t(Text::Var)}, [&](const BandSheet& b) { return shown(b.l_var); });
    power.Add({t(Text::C2Power), t(Text::Var)}, [&](const BandSheet& b) { return shown(b.c2_var); });
    if (piL) {
        power.Add({t(Text::L2Power), t(Text::Var)},
                  [&](const BandSheet& b) { return orDash(b.pi_l, &PiLSection::l2_var); });
    }
    // The readers get the tables in this order: network, stresses, reactive powers.
    return {network.Take(), stress.Take(), power.Take()};
}

}  // namespace tubepi::sheet
