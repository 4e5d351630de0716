#include "rtf/DocumentBuilder.h"

#include "encoding/Utf8.h"

#include <algorithm>

namespace velunor::rtf {

std::string& DocumentBuilder::runText(const CharFormat& format)
{
    if (used_ > 0 && scratch_[used_ - 1].format == format)
        return scratch_[used_ - 1].text;
    if (used_ == scratch_.size())
        scratch_.emplace_back();
    TextRun& run = scratch_[used_++];
    run.text.clear();
    run.format = format;
    return run.text;
}

void DocumentBuilder::prependText(std::string_view text, const CharFormat& format)
{
    if (used_ == 0) {
        runText(format) = text;
        return;
    }
    scratch_[0].text.insert(0, text);
}

std::size_t DocumentBuilder::textLength() const
{
    std::size_t length = 0;
    for (std::size_t i = 0; i < used_; ++i)
        length += scratch_[i].text.size();
    return length;
}

void DocumentBuilder::dropPrefix(std::size_t bytes)
{
    for (std::size_t i = 0; i < used_ && bytes > 0; ++i) {
        std::string& text = scratch_[i].text;
        const std::size_t n = std::min(bytes, text.size());
        text.erase(0, n);
        bytes -= n;
    }
}

void DocumentBuilder::mapPrefix(std::size_t bytes, const std::function<char32_t(char32_t)>& map)
{
    for (std::size_t i = 0; i < used_ && bytes > 0; ++i) {
        std::string& text = scratch_[i].text;
        const std::size_t n = std::min(bytes, text.size());
        bytes -= n;
        std::string mapped;
        for (std::size_t pos = 0; pos < n;)
            appendUtf8(mapped, map(nextCodePoint(std::string_view(text).substr(0, n), pos)));
        text.replace(0, n, mapped);
    }
}

std::size_t DocumentBuilder::dropLeadingBlanks(std::size_t limit)
{
    std::size_t blanks = 0;
    for (std::size_t i = 0; i < used_ && blanks < limit; ++i) {
        const std::string& text = scratch_[i].text;
        std::size_t n = 0;
        while (n < text.size() && blanks + n < limit && text[n] == ' ')
            ++n;
        blanks += n;
        if (n < text.size())
            break;
    }
    dropPrefix(blanks);
    return blanks;
}

bool DocumentBuilder::hasText() const
{
    for (std::size_t i = 0; i < used_; ++i) {
        if (!scratch_[i].text.empty())
            return true;
    }
    return false;
}

void DocumentBuilder::endParagraph(const ParagraphFormat& format)
{
    Paragraph paragraph;
    paragraph.format = format;
    std::size_t count = 0;
    for (std::size_t i = 0; i < used_; ++i)
        count += scratch_[i].text.empty() ? 0 : 1;
    paragraph.runs.reserve(count);
    for (std::size_t i = 0; i < used_; ++i) {
        const TextRun& run = scratch_[i];
        if (run.text.empty())
            continue;
        // A run left empty (its text all dropped) can part two of one format.
        if (!paragraph.runs.empty() && paragraph.runs.back().format == run.format)
            paragraph.runs.back().text += run.text;
        else
            paragraph.runs.push_back(TextRun{std::string(run.text), run.format});
    }
    used_ = 0;
    sink_(std::move(paragraph));
}

} // namespace velunor::rtf
