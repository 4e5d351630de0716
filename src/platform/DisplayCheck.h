#pragma once
// Whether a window can be shown at all. Qt's platform plug-in ends the process
// with an English message when its display does not answer; the program says
// it in German instead.

#include "services/Environment.h"

#include <optional>
#include <string>
#include <string_view>

namespace velunor {

// Why no window can be shown, in German, before anything is tried: nothing
// when an X11 or Wayland display or a Qt platform of its own is named.
std::optional<std::string> missingDisplay(const EnvironmentLookup& environment);

// Why no window could be shown when the named display did not answer.
std::string unansweredDisplay(const EnvironmentLookup& environment);

// The message for standard error.
std::string noDisplayText(std::string_view reason);

} // namespace velunor
