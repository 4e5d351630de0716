#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velunor {

// Reads an environment variable; nothing when it is not set. Passed in, so
// that tests can point HOME and the XDG folders at temporary folders.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

} // namespace velunor
