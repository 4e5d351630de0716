#include "files/FavouriteEntries.h"

#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"
#include "sayings/SayingEntries.h"

#include <algorithm>
#include <vector>

namespace velunor {
namespace {

// The entries of a collection as decodeSaying gives them; a line ends at CR LF, CR or LF.
std::vector<std::string> collectionEntries(std::string_view text)
{
    std::vector<std::string> entries;
    SayingSplitter splitter;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        if (splitter.addLine(text.substr(0, end)))
            entries.push_back(decodeSaying(splitter.entry()));
        std::size_t next = end + 1;
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            ++next;
        text.remove_prefix(std::min(next, text.size()));
    }
    if (splitter.finish())
        entries.push_back(decodeSaying(splitter.entry()));
    return entries;
}

// A line of the entry that holds only '%' would end it early: a blank after it keeps it a line.
std::string keptLines(std::string_view entry)
{
    std::string text;
    while (true) {
        const std::size_t end = std::min(entry.find('\n'), entry.size());
        const std::string_view line = entry.substr(0, end);
        text += line;
        if (isSayingDelimiter(line))
            text += ' ';
        if (end == entry.size())
            return text;
        text += '\n';
        entry.remove_prefix(end + 1);
    }
}

std::string_view lastLine(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    const std::size_t start = text.find_last_of("\r\n");
    return start == std::string_view::npos ? text : text.substr(start + 1);
}

} // namespace

KeptFavourite keepTextFavourite(std::string_view existing, std::string_view entry)
{
    const std::vector<std::string> kept = collectionEntries(existing);
    if (std::find(kept.begin(), kept.end(), entry) != kept.end())
        return {{}, true};
    std::string content(existing);
    // An entry that a user wrote last without its '%' line is closed first.
    if (!content.empty() && content.back() != '\n' && content.back() != '\r')
        content += '\n';
    if (!content.empty() && !isSayingDelimiter(lastLine(content)))
        content += "%\n";
    content += keptLines(entry);
    content += "\n%\n";
    return {std::move(content), false};
}

KeptFavourite keepRtfFavourite(std::string_view existing, std::string_view entry)
{
    RichDocument document = existing.empty() ? RichDocument{} : rtf::read(existing);
    RichDocument added = rtf::read(entry);
    bool alreadyKept = true;
    for (Paragraph& paragraph : added.paragraphs) {
        if (std::find(document.paragraphs.begin(), document.paragraphs.end(), paragraph) !=
            document.paragraphs.end())
            continue;
        document.paragraphs.push_back(std::move(paragraph));
        alreadyKept = false;
    }
    if (alreadyKept)
        return {{}, true};
    return {rtf::writeDocument(document), false};
}

} // namespace velunor
