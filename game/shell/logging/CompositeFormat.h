#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/shell/logging/FormatArgument.h"

namespace crowd {

// Appends `format` to `out` with each placeholder "{n}" replaced by the text of argument n; "{{"
// and "}}" stand for single braces. Anything else, a malformed placeholder or one whose index has no
// argument included, is copied as it stands: formatting never fails. Argument texts are inserted
// as they are and never read as format text.
void AppendCompositeFormat(std::string& out, std::string_view format,
                           std::span<const FormatArgument> arguments);

}  // namespace crowd
