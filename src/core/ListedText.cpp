/*
 * Cuts texts to code-point limits: listedText keeps a head plus kCutMark, elidedText keeps head
 * and tail around the mark, and listing caps the line count.
 */
#include "core/ListedText.h"

#include "core/CodePoints.h"
#include "core/ShownExcerpt.h"

namespace velunor {

std::string listedText(std::string_view text)
{
    const CodePointPrefix prefix = codePointPrefix(text, kMaximumListedCharacters);
    if (prefix.bytes == text.size())
        return std::string(text);
    return std::string(text.substr(0, prefix.bytes)) + std::string(kCutMark);
}

std::string elidedText(std::string_view text, std::size_t limit)
{
    if (codePointPrefix(text, limit).bytes == text.size())
        return std::string(text);
    // With limit 120: tailPoints = 59, the head takes 60 code points, and with the mark that makes
    // 120.
    const std::size_t tailPoints = (limit - 1) / 2;
    const CodePointPrefix head = codePointPrefix(text, limit - 1 - tailPoints);
    // Back over whole characters from the end, never scanning the middle.
    std::size_t tail = text.size();
    for (std::size_t points = 0; points < tailPoints && tail > head.bytes; ++points) {
        // One byte back, then up to three UTF-8 continuation bytes (10xxxxxx), so the tail starts
        // on a lead byte. It never passes head.bytes, so head and tail cannot overlap.
        --tail;
        for (int continuation = 0;
             continuation < 3 && tail > head.bytes && (static_cast<unsigned char>(text[tail]) & 0xC0) == 0x80;
             ++continuation)
            --tail;
    }
    return std::string(text.substr(0, head.bytes)) + std::string(kCutMark) + std::string(text.substr(tail));
}

std::string listing(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == kMaximumListedLines) {
            text += std::string(kCutMark) + " und " + std::to_string(lines.size() - i) + " weitere\r\n";
            break;
        }
        text += lines[i] + "\r\n";
    }
    return text;
}

} // namespace velunor
