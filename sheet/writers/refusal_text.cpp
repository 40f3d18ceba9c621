// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/writers/refusal_text.h"

#include "i18n/texts.h"
#include "sheet/number_text.h"

namespace tubepi::sheet {

namespace {

// Pairs each kind of refusal with its message. The switch has no default, so a compiler can warn
// when a new kind is not listed.
i18n::Text TextOf(RefusalKind kind) {
    using enum RefusalKind;
    switch (kind) {
        case VoltageNotPositive: return i18n::Text::VoltageNotPositive;
        case CurrentNotPositive: return i18n::Text::CurrentNotPositive;
        case QOutOfRange: return i18n::Text::QOutOfRange;
        case LoadNotPositive: return i18n::Text::LoadNotPositive;
        case CoutNegative: return i18n::Text::CoutNegative;
        case MarginBelowOne: return i18n::Text::MarginBelowOne;
        case FrequencyNotPositive: return i18n::Text::FrequencyNotPositive;
        case CoilDiameterNotPositive: return i18n::Text::CoilDiameterNotPositive;
        case CoilPitchNotPositive: return i18n::Text::CoilPitchNotPositive;
        case PiLNeedsRlAboveLoad: return i18n::Text::PiLNeedsRlAboveLoad;
        case WireNotPositive: return i18n::Text::WireNotPositive;
        case WireThickerThanPitch: return i18n::Text::WireThickerThanPitch;
        case RmOutsideRange: return i18n::Text::RmOutsideRange;
        case QTooLow: return i18n::Text::QTooLow;
        case NoQForLoads: return i18n::Text::NoQForLoads;
        case ResultNotFinite: return i18n::Text::ResultNotFinite;
    }
    // Reached only by a value that is none of the listed kinds; it still yields a message.
    return i18n::Text::ResultNotFinite;
}

}  // namespace

// The kind chooses the message, and the figures are handed over by name, the same set for each
// kind. A name here must match the one used in the messages of every language. The load resistance
// goes in twice, rounded to nearest as a result and rounded down as a limit. For a lower bound
// such as 12.341, plain rounding would show 12.34, which still fails, so 12.35 is shown. The value
// and the pitch keep all their digits, so that users recognise what they typed.
std::string RefusalText(const Refusal& refusal, const WriterStyle& style) {
    const char separator = style.separator;
    // The value as the user gave it; the others as results, and each bound rounded away from
    // the figures that fail, so that any figure beyond the one shown works.
    return i18n::Fill(i18n::Translate(TextOf(refusal.kind), style.language),
                      {{"value", RoundTripText(refusal.value, separator)},
                       {"rl", ShownText(refusal.rl_ohms, separator)},
                       {"ro", ShownText(refusal.ro_ohms, separator)},
                       {"load", ShownText(refusal.load_ohms, separator)},
                       {"q", ShownTextRoundedUp(refusal.q_min, separator)},
                       {"ro_min", ShownTextRoundedUp(refusal.ro_min, separator)},
                       {"rl_below", ShownTextRoundedDown(refusal.rl_ohms, separator)},
                       {"rl_max", ShownTextRoundedDown(refusal.rl_max, separator)},
                       {"pitch", RoundTripText(refusal.pitch_mm, separator)}});
}

}  // namespace tubepi::sheet
