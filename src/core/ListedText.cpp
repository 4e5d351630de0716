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
