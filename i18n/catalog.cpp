// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/catalog.h"

#include <cstdint>
#include <optional>

namespace tubepi::i18n {

namespace {

// Finds the translation of a text in a compiled GNU .mo file. The catalog's constructor has a
// Reader detect the byte order, takes the count and the two table offsets from the header, then
// copies the pairs of strings into the map that Find searches. The byte order has to be settled
// first, since each later Word depends on it.
constexpr std::uint32_t kMagic = 0x950412de;

class Reader {
public:
    explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    std::optional<std::uint32_t> Word(std::size_t offset) const {
        // Comparing the offset with the size first keeps the unsigned subtraction from wrapping
        // round.
        if (offset > bytes_.size() || bytes_.size() - offset < 4) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::size_t at = bigEndian_ ? offset + i : offset + 3 - i;
            value = value << 8 | bytes_[at];
        }
        return value;
    }

    // The string that a table entry (its length, then its offset) at `entry` points to.
    std::optional<std::string_view> String(std::size_t entry) const {
        const auto length = Word(entry);
        const auto offset = Word(entry + 4);
        if (!length || !offset || *offset > bytes_.size() || bytes_.size() - *offset < *length) {
            return std::nullopt;
        }
        return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + *offset, *length);
    }

    bool FindByteOrder() {
        // Little-endian is tried first; a file that starts 95 04 12 de matches on the second try,
        // and the order stays set for later reads.
        if (Word(0) == kMagic) return true;
        bigEndian_ = true;
        return Word(0) == kMagic;
    }

private:
    std::span<const unsigned char> bytes_;
    bool bigEndian_ = false;
};

}  // namespace

MessageCatalog::MessageCatalog(std::span<const unsigned char> messages) {
    Reader reader(messages);
    if (!reader.FindByteOrder()) return;
    const auto count = reader.Word(8);
    const auto originals = reader.Word(12);
    const auto translations = reader.Word(16);
    if (!count || !originals || !translations) return;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto source = reader.String(*originals + 8ull * i);
        const auto translation = reader.String(*translations + 8ull * i);
        if (!source || !translation) return;
        // The empty source holds the file's header, not a text.
        if (source->empty() || translation->empty()) continue;
        translations_.emplace(*source, *translation);
    }
}

// An empty result means no translation, as the constructor stores no empty ones. The view points
// into the map, so it lasts only as long as the catalog.
std::string_view MessageCatalog::Find(std::string_view source) const {
    const auto found = translations_.find(source);
    return found == translations_.end() ? std::string_view() : std::string_view(found->second);
}

}  // namespace tubepi::i18n
