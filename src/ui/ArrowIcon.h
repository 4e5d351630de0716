#pragma once
// The arrows of the back and forward buttons, drawn at whatever size and
// scale the button asks for: as crisp as a vector picture, without loading
// an SVG renderer while the window is being shown.

#include <QIcon>

namespace velunor {

enum class ArrowDirection { Back, Forward };

QIcon arrowIcon(ArrowDirection direction);

} // namespace velunor
