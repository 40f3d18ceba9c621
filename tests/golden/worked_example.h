// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the calculator shows for 2000 V, 0,5 A, Q = 12 and class AB, with the comma as the decimal
// separator: the power, the load resistance and the band table, in the order they are written.
// The 27 band values were recomputed independently in exact rational arithmetic, rounding to
// 64-bit and 24-bit mantissas at the same points. The core, the window's handlers and each front
// end check against this one table, so every platform shows the same texts.

#include <array>
#include <string_view>

namespace tubepi::golden {

struct FieldText {
    std::string_view field;
    std::string_view text;
};

inline constexpr std::array<FieldText, 29> kWorkedExample{{
    {"Edit4", "500"},     {"Edit3", "2739,726"},
    // C1 (pF), 1.8 to 50 MHz
    {"Edit30", "387,47"}, {"Edit5", "199,27"},  {"Edit8", "99,636"},  {"Edit11", "49,818"},
    {"Edit14", "38,747"}, {"Edit17", "33,212"}, {"Edit20", "28,237"}, {"Edit23", "24,909"},
    {"Edit33", "13,949"},
    // C2 (pF)
    {"Edit31", "2270,1"}, {"Edit6", "1167,5"},  {"Edit9", "583,74"},  {"Edit12", "291,87"},
    {"Edit15", "227,01"}, {"Edit18", "194,58"}, {"Edit21", "165,43"}, {"Edit24", "145,94"},
    {"Edit34", "81,724"},
    // L (uH)
    {"Edit32", "22,203"}, {"Edit7", "11,419"},  {"Edit10", "5,7093"}, {"Edit13", "2,8546"},
    {"Edit16", "2,2203"}, {"Edit19", "1,9031"}, {"Edit22", "1,618"},  {"Edit25", "1,4273"},
    {"Edit35", "0,7993"},
}};

}  // namespace tubepi::golden
