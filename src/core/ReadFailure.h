#pragma once
// A load that a failed read cuts short ends as a cancel does: the entries
// taken so far stay, and the status bar names the file that failed.

#include "core/WindowModel.h"
#include "services/Log.h"

#include <cstddef>
#include <string_view>

namespace velunor {

void endLoadOnReadError(WindowModel& model, Log& log, std::string_view path, int error,
                        std::size_t entriesSoFar);

} // namespace velunor
