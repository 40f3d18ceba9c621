// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tubepi {

// The tube's class of operation, which sets the anode's peak factors.
enum class TubeClass { AB, B, C };

// Every class, in the order the windows and the command line offer them.
inline constexpr TubeClass kTubeClasses[] = {TubeClass::AB, TubeClass::B, TubeClass::C};

// The class's name, as the windows, the sheets and their files write it.
constexpr std::string_view TubeClassName(TubeClass tubeClass) {
    switch (tubeClass) {
        case TubeClass::AB: return "AB";
        case TubeClass::B: return "B";
        case TubeClass::C: return "C";
    }
    return "";
}

}  // namespace tubepi
