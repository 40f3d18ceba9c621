// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numeric_fields.h"

#include <atomic>

namespace tubepi {

namespace {

std::atomic<char> decimalSeparator{'.'};

}  // namespace

char DecimalSeparator() { return decimalSeparator.load(std::memory_order_relaxed); }

void SetDecimalSeparator(char separator) {
    decimalSeparator.store(separator, std::memory_order_relaxed);
}

char32_t FilterNumericKey(char32_t key, std::string_view fieldText) {
    constexpr char32_t kBackspace = 8;
    if (key == kBackspace || (key >= U'0' && key <= U'9')) return key;
    if (key != U'.' && key != U',') return U'\0';
    // Either key types the regional separator, so a fraction can be typed on any keyboard
    // layout and the parser accepts it; a second separator is refused.
    const char separator = DecimalSeparator();
    if (fieldText.find(separator) != std::string_view::npos) return U'\0';
    return static_cast<char32_t>(static_cast<unsigned char>(separator));
}

}  // namespace tubepi
