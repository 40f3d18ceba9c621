// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/writers/band_fields.h"

#include <algorithm>

namespace tubepi::sheet {

namespace {

using enum FieldPresence;

// Builds one table of a band's named figures and picks from it the rows a given sheet needs. Each
// row joins a name to a presence rule and a getter; most getters are templates instantiated with a
// pointer to member, and all return an optional, so plain and missing figures are read the same
// way. BandFieldsOf runs the getters over the sheet's bands to decide which rows stay, keeping the
// table's order.
template <double BandSheet::*figure>
std::optional<double> Figure(const BandSheet& band) {
    return band.*figure;
}

template <double PiLSection::*figure>
std::optional<double> PiLFigure(const BandSheet& band) {
    if (!band.pi_l) return std::nullopt;
    // Unary * binds tighter than .*, so this reads the member of the section held by pi_l. The
    // check above must come first, as dereferencing an empty optional is undefined.
    return *band.pi_l.*figure;
}

template <std::optional<CoilWinding> BandSheet::*coil, double CoilWinding::*figure>
std::optional<double> WindingFigure(const BandSheet& band) {
    // The parentheses are needed because ! would otherwise apply to band before .* does.
    if (!(band.*coil)) return std::nullopt;
    return *(band.*coil).*figure;
}

// Figure takes only plain double members; this one is already optional and is passed on as it is.
std::optional<double> C1Net(const BandSheet& band) { return band.c1_net_pf; }

}  // namespace

const std::vector<BandField>& BandFields() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<BandField> fields = {
        {"mhz", "", "", Always, Figure<&BandSheet::mhz>},
        {"c1_pf", "", "", Always, Figure<&BandSheet::c1_pf>},
        {"c1_net_pf", "", "", NullWhereMissing, C1Net},
        {"l_uh", "", "", Always, Figure<&BandSheet::l_uh>},
        {"c2_pf", "", "", Always, Figure<&BandSheet::c2_pf>},
        {"c1_peak_v", "", "", Always, Figure<&BandSheet::c1_peak_v>},
        {"c2_peak_v", "", "", Always, Figure<&BandSheet::c2_peak_v>},
        {"c1_rating_v", "", "", Always, Figure<&BandSheet::c1_rating_v>},
        {"c2_rating_v", "", "", Always, Figure<&BandSheet::c2_rating_v>},
        {"c1_rms_a", "", "", Always, Figure<&BandSheet::c1_rms_a>},
        {"c2_rms_a", "", "", Always, Figure<&BandSheet::c2_rms_a>},
        {"l_rms_a", "", "", Always, Figure<&BandSheet::l_rms_a>},
        {"c1_var", "", "", Always, Figure<&BandSheet::c1_var>},
        {"c2_var", "", "", Always, Figure<&BandSheet::c2_var>},
        {"l_var", "", "", Always, Figure<&BandSheet::l_var>},
        {"harmonic_2_db", "harmonic_db", "2", Always, Figure<&BandSheet::harmonic2_db>},
        {"harmonic_3_db", "harmonic_db", "3", Always, Figure<&BandSheet::harmonic3_db>},
        {"l2_uh", "", "", AbsentWhereMissing, PiLFigure<&PiLSection::l2_uh>},
        {"l2_rms_a", "", "", AbsentWhereMissing, PiLFigure<&PiLSection::l2_rms_a>},
        {"l2_var", "", "", AbsentWhereMissing, PiLFigure<&PiLSection::l2_var>},
        {"coil_turns", "", "", AbsentWhereMissing, WindingFigure<&BandSheet::coil, &CoilWinding::turns>},
        {"coil_length_cm", "", "", AbsentWhereMissing, WindingFigure<&BandSheet::coil, &CoilWinding::length_cm>},
        {"l2_turns", "", "", AbsentWhereMissing, WindingFigure<&BandSheet::l2_coil, &CoilWinding::turns>},
        {"l2_length_cm", "", "", AbsentWhereMissing, WindingFigure<&BandSheet::l2_coil, &CoilWinding::length_cm>},
    };
    return fields;
}

std::vector<BandField> BandFieldsOf(const Sheet& sheet) {
    std::vector<BandField> held;
    for (const BandField& field : BandFields()) {
        // One band with a value is enough to keep a row. NullWhereMissing rows stay even if every
        // band lacks the figure. A Pi without a former drops the three L2 and four winding rows,
        // leaving 17 of 24.
        if (field.presence != AbsentWhereMissing
            || std::any_of(sheet.bands.begin(), sheet.bands.end(),
                           [&](const BandSheet& band) { return field.value(band).has_value(); })) {
            held.push_back(field);
        }
    }
    return held;
}

}  // namespace tubepi::sheet
