#pragma once
// Contrast of text against its background, as the accessibility guidelines
// measure it: from 1 (the same colour) to 21 (black on white).

#include "rtf/RichDocument.h"

namespace velunor {

// The tip frame and the text view are paper in every desktop theme: tip files
// are written in colours meant for white paper, and the window's colour
// schemes are drawn around a white frame.
inline constexpr Rgb kPaper{255, 255, 255};
inline constexpr Rgb kInk{0, 0, 0};

inline constexpr double kReadableText = 4.5; // body text
inline constexpr double kVisibleText = 3.0;  // the least an author's colour is allowed

double contrastRatio(Rgb first, Rgb second);

// Black or white, whichever stands out more on `background`.
Rgb textColourOn(Rgb background);

// `colour` moved towards black or white just far enough to reach `minimum`
// against `background`; unchanged when it already does.
Rgb withContrast(Rgb colour, Rgb background, double minimum);

} // namespace velunor
