#include "core/ShownExcerpt.h"

#include <string_view>

namespace velunor {
namespace {

bool startsCodePoint(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

struct Prefix {
    std::size_t bytes = 0;
    std::size_t codePoints = 0;
};

// At most `limit` code points from the start of the text. The scan stops
// there, so a huge run costs no more than a short one.
Prefix prefixOf(std::string_view text, std::size_t limit)
{
    Prefix prefix;
    for (; prefix.bytes < text.size(); ++prefix.bytes) {
        if (!startsCodePoint(text[prefix.bytes]))
            continue;
        if (prefix.codePoints == limit)
            break;
        ++prefix.codePoints;
    }
    return prefix;
}

} // namespace

RichDocument shownExcerpt(const RichDocument& document)
{
    RichDocument shown;
    std::size_t characters = 0;
    for (const Paragraph& paragraph : document.paragraphs) {
        if (shown.paragraphs.size() == kMaximumShownParagraphs) {
            shown.paragraphs.emplace_back().runs.push_back({std::string(kCutMark), {}});
            return shown;
        }
        Paragraph& copy = shown.paragraphs.emplace_back();
        copy.format = paragraph.format;
        for (const TextRun& run : paragraph.runs) {
            const Prefix prefix = prefixOf(run.text, kMaximumShownCharacters - characters);
            if (prefix.bytes == run.text.size()) {
                copy.runs.push_back(run);
                characters += prefix.codePoints;
                continue;
            }
            TextRun& cut = copy.runs.emplace_back();
            cut.format = run.format;
            cut.text = std::string_view(run.text).substr(0, prefix.bytes);
            cut.text += kCutMark;
            return shown;
        }
    }
    return shown;
}

} // namespace velunor
