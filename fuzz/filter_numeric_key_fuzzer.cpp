// SPDX-License-Identifier: GPL-3.0-or-later
// FilterNumericKey: digits and backspace pass, a period or comma types the regional separator
// unless the field already holds it, every other character is swallowed.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/numeric_fields.h"
#include "fuzz/properties.h"

// The bytes after the separator byte become a 32-bit key and then the field's text. The expected
// character is worked out here, apart from the filter, and the two must agree.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tubepi;
    using namespace tubepi::fuzz;
    char32_t key = 0;
    // Five bytes are enough: the field text is then empty.
    if (size < 1 + sizeof key) return 0;
    const char separator = SeparatorFrom(data[0]);
    std::memcpy(&key, data + 1, sizeof key);
    const std::size_t textStart = 1 + sizeof key;
    const std::string_view fieldText(reinterpret_cast<const char*>(data + textStart), size - textStart);

    // Set before the call, since the filter is passed only the key and the text.
    SetDecimalSeparator(separator);
    const char32_t inserted = FilterNumericKey(key, fieldText);

    // Zero means the key is swallowed.
    char32_t expected = U'\0';
    if (key == 8 || (key >= U'0' && key <= U'9')) {
        expected = key;
    } else if (key == U'.' || key == U',') {
        // With a comma as separator, a typed period gives a comma in "12" or "1.2", but nothing in
        // "1,2".
        expected = fieldText.find(separator) == std::string_view::npos
                       ? static_cast<char32_t>(static_cast<unsigned char>(separator))
                       : U'\0';
    }
    // Keys are reported as decimal numbers, as many have no printable form.
    const auto code = [](char32_t c) { return std::to_string(static_cast<std::uint32_t>(c)); };
    Require(inserted == expected, "the key filter",
            "key " + code(key) + " into '" + Printable(fieldText) + "' with separator '" + separator
                + "': expected " + code(expected) + ", got " + code(inserted));
    return 0;
}
