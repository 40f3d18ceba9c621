// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The translation files, compiled at build time: one message catalog (the GNU .mo format) for
// each language that po/LINGUAS names, in its order.

#include <span>
#include <string_view>

namespace tubepi::i18n {

struct CompiledCatalog {
    std::string_view code;  // "en": the translation file's name
    std::span<const unsigned char> messages;
};

std::span<const CompiledCatalog> CompiledCatalogs();

}  // namespace tubepi::i18n
