#include "files/FavouriteEntries.h"

#include "rtf/RtfReader.h"
#include "sayings/SayingEntries.h"

#include <algorithm>
#include <vector>

namespace velunor {
namespace {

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

} // namespace

// Decoding never makes a line shorter, so a line or entry of the file longer
// than the entry looked for cannot be it and is not kept.
TextFavouriteScan::TextFavouriteScan(std::string_view entry) : wanted_(entry) {}

void TextFavouriteScan::add(std::string_view piece)
{
    if (piece.empty())
        return;
    empty_ = false;
    lastByte_ = piece.back();
    for (std::size_t at = 0; at < piece.size();) {
        if (afterCr_ && piece[at] == '\n') {
            afterCr_ = false;
            ++at;
            continue;
        }
        afterCr_ = false;
        const std::size_t end = std::min(piece.find_first_of("\r\n", at), piece.size());
        if (end > at) {
            lineStarted_ = true;
            if (!lineTooLong_ && line_.size() + (end - at) <= wanted_.size() + 1)
                line_.append(piece.substr(at, end - at));
            else
                lineTooLong_ = true;
        }
        if (end == piece.size())
            break;
        afterCr_ = piece[end] == '\r';
        endLine();
        at = end + 1;
    }
}

void TextFavouriteScan::endLine()
{
    const bool delimiter = !lineTooLong_ && isSayingDelimiter(line_);
    if (lineTooLong_ || !line_.empty())
        lastLineIsDelimiter_ = delimiter;
    if (delimiter) {
        closeEntry();
    } else {
        if (hasLines_ && !entryTooLong_)
            entry_ += '\n';
        if (lineTooLong_ || entry_.size() + line_.size() > wanted_.size())
            entryTooLong_ = true;
        if (!entryTooLong_)
            entry_ += line_;
        hasLines_ = true;
    }
    line_.clear();
    lineTooLong_ = false;
    lineStarted_ = false;
}

void TextFavouriteScan::closeEntry()
{
    if (hasLines_ && !entryTooLong_ && !isBlankSaying(entry_) && decodeSaying(entry_) == wanted_)
        found_ = true;
    entry_.clear();
    entryTooLong_ = false;
    hasLines_ = false;
}

void TextFavouriteScan::finish()
{
    if (lineStarted_)
        endLine();
    closeEntry();
}

std::string TextFavouriteScan::separator() const
{
    std::string text;
    // An entry that a user wrote last without its '%' line is closed first.
    if (!empty_ && lastByte_ != '\n' && lastByte_ != '\r')
        text += '\n';
    if (!empty_ && !lastLineIsDelimiter_)
        text += "%\n";
    return text;
}

std::string textFavouriteRecord(std::string_view entry)
{
    return keptLines(entry) + "\n%\n";
}

void PieceSearch::add(std::string_view piece)
{
    if (found_ || needle_.empty()) {
        found_ = true;
        return;
    }
    // Only a match that spans the two pieces needs the carried bytes.
    const std::size_t head = std::min(piece.size(), needle_.size() - 1);
    std::string joined = carry_;
    joined.append(piece.substr(0, head));
    if (joined.find(needle_) != std::string::npos || piece.find(needle_) != std::string_view::npos) {
        found_ = true;
        return;
    }
    if (piece.size() >= needle_.size() - 1)
        carry_.assign(piece.substr(piece.size() - (needle_.size() - 1)));
    else
        carry_ = joined.substr(joined.size() - std::min(joined.size(), needle_.size() - 1));
}

std::optional<std::string> rtfFavouriteBody(std::string_view entry, rtf::Tables& tables)
{
    const RichDocument added = rtf::read(entry);
    std::string body;
    for (const Paragraph& paragraph : added.paragraphs) {
        for (const TextRun& run : paragraph.runs)
            if (!run.text.empty() && run.format.fontName.empty() && tables.firstFont == 0)
                return std::nullopt;
        body += rtf::writeBody(paragraph, tables);
    }
    return body;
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
