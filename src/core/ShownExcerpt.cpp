#include "core/ShownExcerpt.h"

#include "core/CodePoints.h"

#include <string_view>

namespace velunor {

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
            const CodePointPrefix prefix = codePointPrefix(run.text, kMaximumShownCharacters - characters);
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
