#pragma once
// Counting UTF-8 text in code points, for cuts that never split a character.

#include <cstddef>
#include <string_view>

namespace velunor {

struct CodePointPrefix {
    std::size_t bytes = 0;
    std::size_t codePoints = 0;
};

// At most `limit` code points from the start of the text. The scan stops
// there, so a huge text costs no more than a short one.
CodePointPrefix codePointPrefix(std::string_view text, std::size_t limit);

} // namespace velunor
