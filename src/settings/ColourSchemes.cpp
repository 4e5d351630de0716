#include "settings/ColourSchemes.h"

namespace velunor {

std::optional<Colour> schemeColour(int scheme)
{
    switch (scheme) {
    case 1:
        return SystemColour::ButtonFace; // "Grau": the push buttons' own colour
    case 2:
        return Rgb{255, 255, 0}; // "Gelb"
    case 3:
        return Rgb{0, 0, 255}; // "Blau"
    case 4:
        return Rgb{0, 255, 0}; // "Grün"
    case 5:
        return Rgb{255, 0, 0}; // "Rot"
    case 6:
        return Rgb{255, 192, 255}; // "Rosa"
    default:
        return std::nullopt;
    }
}

} // namespace velunor
