#include "platform/rtf/ParagraphSplit.h"

#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

namespace velunor::rtf {

std::vector<std::string> splitParagraphs(std::string_view rtf)
{
    std::vector<std::string> documents;
    readParagraphs(rtf, [&](Paragraph&& paragraph) { documents.push_back(writeParagraph(paragraph)); });
    documents.shrink_to_fit();
    return documents;
}

} // namespace velunor::rtf
