// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tubepi {

enum class MessageKind { Notice, Error };

// Error texts come without the final period; the error box adds it.
struct Message {
    MessageKind kind;
    std::string text;
};

// field is a control name such as "Edit3"
struct FieldWrite {
    std::string field;
    std::string text;
};

// The writes are applied in order, then the message (if any) is shown.
// Writes made before a refusal stay in the list.
struct CalculationOutcome {
    std::vector<FieldWrite> writes;
    std::optional<Message> message;
};

}  // namespace tubepi
