#include "core/CodePoints.h"

namespace velunor {

CodePointPrefix codePointPrefix(std::string_view text, std::size_t limit)
{
    CodePointPrefix prefix;
    for (; prefix.bytes < text.size(); ++prefix.bytes) {
        const bool startsCodePoint = (static_cast<unsigned char>(text[prefix.bytes]) & 0xC0) != 0x80;
        if (!startsCodePoint)
            continue;
        if (prefix.codePoints == limit)
            break;
        ++prefix.codePoints;
    }
    return prefix;
}

} // namespace velunor
