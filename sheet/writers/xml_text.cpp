// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/writers/xml_text.h"

namespace tubepi::sheet {

// Goes through the text once, so the ampersands it adds are not escaped again. Bytes of multi-byte
// UTF-8 characters match no case and pass unchanged.
std::string XmlEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace tubepi::sheet
