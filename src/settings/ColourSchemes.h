#pragma once
// The six colour schemes of the window, by their stored number 1 … 6.

#include "core/WindowModel.h"

#include <optional>

namespace velunor {

// The window colour of a scheme; nothing for a number outside 1 … 6.
std::optional<Colour> schemeColour(int scheme);

} // namespace velunor
