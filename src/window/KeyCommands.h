#pragma once
// The keys the window reacts to when they are released, and the menu command
// each one gives.

#include "core/MenuTable.h"

#include <optional>

namespace velunor {

enum class Key { Escape, F1, F2, F11, F12, Left, Right, Up, Down, Other };
enum ShiftState : int { NoShift = 0, ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

// The menu command of a released key; none for Esc, which stops what runs,
// and for keys without a command.
std::optional<MenuId> keyCommand(Key key, int shift);

} // namespace velunor
