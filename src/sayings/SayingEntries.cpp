#include "sayings/SayingEntries.h"

#include "encoding/TextEncoding.h"

namespace velunor {

bool isSayingDelimiter(std::string_view line)
{
    return line == "%";
}

bool isBlankSaying(std::string_view entry)
{
    return entry.find_first_not_of(" \t\n") == std::string_view::npos;
}

bool SayingSplitter::addLine(std::string_view line)
{
    if (isSayingDelimiter(line))
        return closeEntry();
    if (hasLines_)
        current_ += '\n';
    current_ += line;
    hasLines_ = true;
    return false;
}

bool SayingSplitter::finish()
{
    return closeEntry();
}

bool SayingSplitter::closeEntry()
{
    const bool kept = hasLines_ && !isBlankSaying(current_);
    if (kept)
        entry_.swap(current_);
    current_.clear();
    hasLines_ = false;
    return kept;
}

void SayingSplitter::reset()
{
    current_.clear();
    entry_.clear();
    hasLines_ = false;
}

std::string decodeSaying(std::string_view entry)
{
    std::string text;
    text.reserve(entry.size());
    for (;;) {
        const std::size_t end = entry.find('\n');
        appendDecodedLine(entry.substr(0, end), text);
        if (end == std::string_view::npos)
            break;
        text += '\n';
        entry.remove_prefix(end + 1);
    }
    return text;
}

} // namespace velunor
