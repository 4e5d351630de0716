#pragma once
// The end of the reading pipeline: collects formatted text into runs and
// hands each finished paragraph to a sink.

#include "rtf/RichDocument.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velunor::rtf {

class DocumentBuilder {
public:
    using ParagraphSink = std::function<void(Paragraph&&)>;

    explicit DocumentBuilder(ParagraphSink sink) : sink_(std::move(sink)) {}

    // The run that text in `format` is appended to: the last one if it has
    // that format, else a new one. Appending through a reference spares a
    // copy of every piece of text.
    std::string& runText(const CharFormat& format);

    // Puts `text` before the open paragraph's text, in the format of its
    // first run, or in `format` when it has none.
    void prependText(std::string_view text, const CharFormat& format);

    // The bytes of text the open paragraph holds so far.
    std::size_t textLength() const;

    // Removes the first `bytes` bytes of the open paragraph's text.
    void dropPrefix(std::size_t bytes);

    // Passes each character of the open paragraph's first `bytes` bytes
    // through `map`.
    void mapPrefix(std::size_t bytes, const std::function<char32_t(char32_t)>& map);

    // Removes the blanks the open paragraph begins with, within its first
    // `limit` bytes, and tells how many.
    std::size_t dropLeadingBlanks(std::size_t limit);

    // Whether the open paragraph holds any text.
    bool hasText() const;

    // Hands on the open paragraph (empty ones too) and starts the next.
    void endParagraph(const ParagraphFormat& format);

    // Drops the open paragraph and starts the next.
    void discardParagraph() { used_ = 0; }

private:
    ParagraphSink sink_;
    // Reused from paragraph to paragraph so their strings keep their buffers;
    // the paragraph handed on gets exact-size copies.
    std::vector<TextRun> scratch_;
    std::size_t used_ = 0;
};

} // namespace velunor::rtf
