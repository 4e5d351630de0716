#pragma once
// Whether a window can be shown at all. Qt's platform plug-in ends the process
// with an English message when its display does not answer; the program asks
// first and says it in German.

#include "services/Environment.h"

#include <optional>
#include <string>
#include <string_view>

namespace velunor {

// Why no window can be shown, in German; nothing when an X11 or Wayland
// display answers, or a Qt platform without a display server is chosen.
std::optional<std::string> missingDisplay(const EnvironmentLookup& environment);

// The message for standard error.
std::string noDisplayText(std::string_view reason);

} // namespace velunor
