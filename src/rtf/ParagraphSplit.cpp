/*
 * Turns an RTF file into one standalone RTF string per paragraph, writing each as readParagraphs
 * hands it over.
 */
#include "rtf/ParagraphSplit.h"

#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

namespace velunor::rtf {

std::vector<std::string> splitParagraphs(std::string_view rtf)
{
    std::vector<std::string> documents;
    readParagraphs(rtf, [&](Paragraph&& paragraph) { documents.push_back(writeParagraph(paragraph)); });
    documents.shrink_to_fit();
    return documents;
}

} // namespace velunor::rtf
