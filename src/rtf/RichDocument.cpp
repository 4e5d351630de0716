/*
 * Flattens a document to plain text: each paragraph concatenates its runs' text, and paragraphs
 * are joined with CR LF, with none after the last.
 */
#include "rtf/RichDocument.h"

namespace velunor {

std::string Paragraph::plainText() const
{
    std::string text;
    for (const TextRun& run : runs)
        text += run.text;
    return text;
}

std::string RichDocument::plainText() const
{
    std::string text;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += paragraphs[i].plainText();
    }
    return text;
}

} // namespace velunor
