// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/box_texts.h"

#include <vector>

#include "i18n/utf8.h"

namespace tubepi {

namespace {

constexpr std::string_view kEllipsis = "…";

// The first `head` and the last `tail` characters of a text, joined by an ellipsis.
std::string CutMiddle(std::string_view text, std::size_t head, std::size_t tail) {
    const std::vector<std::size_t> starts = utf8::CharacterStarts(text);
    const std::size_t headEnd = head < starts.size() ? starts[head] : text.size();
    const std::size_t tailBegin = tail == 0 ? text.size() : starts[starts.size() - tail];
    std::string cut(text.substr(0, headEnd));
    cut += kEllipsis;
    cut += text.substr(tailBegin);
    return cut;
}

// `text` cut in its middle to `keep` characters, an ellipsis included.
std::string ShortenedTo(std::string_view text, std::size_t keep) {
    if (keep == 0) return {};
    const std::size_t kept = keep - 1;
    return CutMiddle(text, (kept + 1) / 2, kept / 2);
}

}  // namespace

std::string WithFinalPeriod(std::string_view text) {
    std::string shown(text);
    // The last byte of a multi-byte character is above the period, as the character is.
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += '.';
    return shown;
}

std::string ApplicationTitle(std::string_view executablePath) {
    const std::size_t folderEnd = executablePath.find_last_of("/\\");
    std::string_view name =
        folderEnd == std::string_view::npos ? executablePath : executablePath.substr(folderEnd + 1);
    name = name.substr(0, name.find('.'));
    const std::vector<std::size_t> starts = utf8::CharacterStarts(name);
    if (starts.size() < 2) return std::string(name);
    return std::string(name.substr(0, starts[1])) + utf8::ToLower(name.substr(starts[1]));
}

std::string ShortenedText(std::string_view text, std::size_t maxCharacters) {
    if (utf8::CharacterCount(text) <= maxCharacters) return std::string(text);
    return ShortenedTo(text, maxCharacters);
}

std::string FitToBox(std::string_view text, std::size_t maxCharacters) {
    const std::size_t length = utf8::CharacterCount(text);
    if (length <= maxCharacters) return std::string(text);

    const std::size_t open = text.find('\'');
    const std::size_t close = text.rfind('\'');
    if (open != std::string_view::npos && close > open) {
        const std::string_view before = text.substr(0, open + 1);
        const std::string_view quoted = text.substr(open + 1, close - open - 1);
        const std::string_view after = text.substr(close);
        const std::size_t frame = utf8::CharacterCount(before) + utf8::CharacterCount(after);
        // The quote keeps at least a character at each end beside the ellipsis.
        if (frame + 3 <= maxCharacters) {
            std::string fitted(before);
            fitted += ShortenedTo(quoted, maxCharacters - frame);
            fitted += after;
            return fitted;
        }
    }
    return ShortenedTo(text, maxCharacters);
}

}  // namespace tubepi
