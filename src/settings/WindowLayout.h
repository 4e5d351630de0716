#pragma once
// Where the controls go for a given inner size of the window, in twips. The
// frame with the text view fills the window above one row of controls; the
// row is laid from the right edge, or from the left when it does not fit.

#include "core/WindowModel.h"

#include <optional>

namespace velunor {

struct LayoutInput {
    TwipsSize inner; // the client area, without frame, title and menu bar
    double statusBarHeight = 375;
    // The current places; the layout keeps every size it does not set.
    std::array<TwipsRect, kControlCount> places;
};

// The new places. A control whose width or height comes out negative keeps
// its former place, and the later steps go on with that.
std::array<TwipsRect, kControlCount> layoutWindow(const LayoutInput& input);

} // namespace velunor
