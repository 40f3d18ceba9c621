// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace tubepi::platform {

// Writes the file whole or not at all: into a new file beside it, then renamed over it, so
// that a failure leaves any earlier file as it was and never a part of the new one. It goes
// where a shell's > would write: a link is followed and kept, a file the user may not write is
// refused, and a replaced file keeps its permissions; a device or a pipe is written into.
std::error_code ReplaceFileWith(const std::filesystem::path& path, std::string_view contents);

}  // namespace tubepi::platform
