// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts of a translation file, looked up by the Russian text they translate.

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace tubepi::i18n {

class MessageCatalog {
public:
    // A catalog in the GNU .mo format, of either byte order; a malformed one holds no text.
    explicit MessageCatalog(std::span<const unsigned char> messages);

    // The translation of `source`, or nothing when the catalog has none.
    std::string_view Find(std::string_view source) const;

private:
    std::map<std::string, std::string, std::less<>> translations_;
};

}  // namespace tubepi::i18n
