// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tubepi::utf8 {

// The byte offset at which each character of a UTF-8 text begins. A stray continuation byte
// stays with the character before it, so malformed text is never split inside a sequence.
std::vector<std::size_t> CharacterStarts(std::string_view text);

// The number of characters, counted as CharacterStarts counts them.
std::size_t CharacterCount(std::string_view text);

// The text with capital letters of the Latin and Cyrillic alphabets made small; every other
// byte is kept as it is.
std::string ToLower(std::string_view text);

}  // namespace tubepi::utf8
