// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "i18n/compiled_catalogs.h"
#include "i18n/texts.h"

namespace tubepi::i18n {
namespace {

bool HasCyrillic(std::string_view text) {
    // Every Cyrillic letter is encoded in UTF-8 with a lead byte of 0xD0 to 0xD3.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0xD0 && byte <= 0xD3) return true;
    }
    return false;
}

// A catalog in the .mo layout: a 28-byte header, the source and translation tables of
// (length, offset) pairs, then the strings, each ended by a null.
std::vector<unsigned char> MoFile(const std::vector<std::pair<std::string, std::string>>& texts, bool bigEndian) {
    std::vector<unsigned char> bytes;
    const auto word = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            bytes.push_back(static_cast<unsigned char>(value >> shift));
        }
    };
    const auto count = static_cast<std::uint32_t>(texts.size());
    const std::uint32_t sources = 28;
    const std::uint32_t translations = sources + 8 * count;
    std::uint32_t next = translations + 8 * count;
    word(0x950412de);
    word(0);
    word(count);
    word(sources);
    word(translations);
    word(0);
    word(next);
    std::string strings;
    for (const bool translated : {false, true}) {
        for (const auto& [source, translation] : texts) {
            const std::string& text = translated ? translation : source;
            word(static_cast<std::uint32_t>(text.size()));
            word(next);
            next += static_cast<std::uint32_t>(text.size() + 1);
            strings += text;
            strings += '\0';
        }
    }
    bytes.insert(bytes.end(), strings.begin(), strings.end());
    return bytes;
}

TEST(MessageCatalogTest, ReadsEitherByteOrder) {
    for (const bool bigEndian : {false, true}) {
        const MessageCatalog catalog(MoFile({{"", "Content-Type: text/plain; charset=UTF-8\n"},
                                             {"ток Ia", "current Ia"},
                                             {"мкх.", "µH"}},
                                            bigEndian));
        EXPECT_EQ(catalog.Find("ток Ia"), "current Ia");
        EXPECT_EQ(catalog.Find("мкх."), "µH");
        EXPECT_EQ(catalog.Find(""), "");  // the header is no text
        EXPECT_EQ(catalog.Find("ток"), "");
    }
}

TEST(MessageCatalogTest, ACutOrDamagedCatalogFindsNothingItCannotRead) {
    const std::vector<unsigned char> whole = MoFile({{"Анодны", "Anode"}}, false);
    // Only the null after the last string may be missing.
    for (std::size_t size = 0; size + 1 < whole.size(); ++size) {
        const MessageCatalog cut({whole.data(), size});
        EXPECT_EQ(cut.Find("Анодны"), "") << size;
    }
    std::vector<unsigned char> farOffset = whole;
    farOffset[29] = 0x7f;  // the first source's length reaches past the end
    EXPECT_EQ(MessageCatalog(farOffset).Find("Анодны"), "");
}

// A text left out of a translation file would show in Russian in that language's window.
TEST(TranslationTest, EveryTextOfTheSheetAndTheCommandLineIsTranslated) {
    for (const CompiledCatalog& compiled : CompiledCatalogs()) {
        const Language language{compiled.code};
        for (int id = 0; id <= static_cast<int>(Text::PrintUnavailable); ++id) {
            const std::string_view russian = Translate(static_cast<Text>(id), Language::Russian);
            if (HasCyrillic(russian)) {
                EXPECT_NE(Translate(static_cast<Text>(id), language), russian) << russian;
            }
        }
    }
}

TEST(TranslationTest, TextsWithoutATranslationStayAsWritten) {
    EXPECT_EQ(Translated("73  FROM  KORVAL !", Language::English), "73  FROM  KORVAL !");
    EXPECT_EQ(Translated("ток Ia", Language::English), "current Ia");
    EXPECT_EQ(Translated("ток Ia", Language::Russian), "ток Ia");
}

}  // namespace
}  // namespace tubepi::i18n
