// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/utf8.h"

namespace tubepi::utf8 {

namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Holds only for codes below 0x800, whose upper bits fit the lead byte: U+0430 becomes 0xD0 0xB0.
void AppendCodePoint(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else {
        // Only two-byte letters are ever rewritten.
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The small letter of a capital in Basic Latin, Latin-1 or basic Cyrillic; 0 for anything else.
char32_t SmallLetterOf(char32_t code) {
    if (code >= U'A' && code <= U'Z') return code + 0x20;
    // 0xD7 is the multiplication sign, which sits among the Latin-1 capitals and has no small
    // form.
    if (code >= 0xC0 && code <= 0xDE && code != 0xD7) return code + 0x20;
    // This row lies 0x50 below its small letters, not 0x20: U+0401 gives U+0451.
    if (code >= 0x400 && code <= 0x40F) return code + 0x50;
    if (code >= 0x410 && code <= 0x42F) return code + 0x20;
    return 0;
}

}  // namespace

std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The first byte starts a character even if it is a stray continuation, so ToLower, which
        // copies from start to start, loses no bytes.
        if (i == 0 || !IsContinuation(text[i])) starts.push_back(i);
    }
    return starts;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || !IsContinuation(text[i])) ++count;
    }
    return count;
}

std::string ToLower(std::string_view text) {
    std::string lower;
    lower.reserve(text.size());
    const std::vector<std::size_t> starts = CharacterStarts(text);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        const std::string_view character = text.substr(starts[i], end - starts[i]);
        const auto lead = static_cast<unsigned char>(character[0]);
        char32_t code = 0;
        // Anything but a plain ASCII byte or a two-byte sequence leaves code at 0, which has no
        // small letter, so its bytes are copied unchanged below.
        if (character.size() == 1 && lead < 0x80) {
            code = lead;
        } else if (character.size() == 2 && (lead & 0xE0) == 0xC0) {
            code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(character[1]) & 0x3Fu);
        }
        const char32_t small = SmallLetterOf(code);
        if (small != 0) {
            // The letter is encoded anew because its lead byte may change too: U+0420 is 0xD0
            // 0xA0, but its small letter U+0440 is 0xD1 0x80.
            AppendCodePoint(lower, small);
        } else {
            lower += character;
        }
    }
    return lower;
}

}  // namespace tubepi::utf8
