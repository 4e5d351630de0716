#pragma once
// How a saying is shown. Collections are set for an 80-column terminal: their
// prose lines are broken where the terminal would have wrapped them, which in
// a narrower proportional view leaves a word or two on a line of its own.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

struct SayingLayout {
    std::string text;        // paragraphs, each ended by '\n' but the last
    bool fixedWidth = false; // drawn with aligned columns: shown in a fixed-width font, unwrapped
    // Rows of a table among prose (indices into the paragraphs): each is shown
    // like a drawing, in a fixed-width font and unwrapped, so its columns stay aligned.
    std::vector<std::size_t> drawnParagraphs;
    // Attributions set in from the left (indices into the paragraphs): one
    // too long for the view wraps under its own beginning.
    std::vector<std::size_t> attributionParagraphs;
};

// Lays out a decoded entry (lines ended by '\n'): lines that were broken only
// for the terminal's width are joined into one paragraph; verse, blank lines,
// attributions, list items and indented lines keep their breaks. An entry
// drawn in characters (ASCII art) is kept as it is, tabs expanded; so are the
// rows of a table (columns set apart by tabs or runs of spaces).
SayingLayout laySaying(std::string_view decoded);

} // namespace velunor
