#pragma once
// The quick start's bounded read of an RTF file: a whole paragraph found from
// the file's header and a window of bytes around one position, however large
// the file and however its writer laid out its lines.

#include "rtf/RichDocument.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace velunor::rtf {

// How many bytes the quick start reads around its position, besides the
// header: a quarter before it, for the start of its paragraph, the rest after.
inline constexpr std::size_t kQuickStartWindowBytes = 64 * 1024;
inline constexpr std::size_t kQuickStartBytesBefore = kQuickStartWindowBytes / 4;

// The length of the header of an RTF file that begins with `prefix`: every
// byte before the first text or paragraph mark of the document's body, cut
// where the document's own group is open and no other. None when the prefix
// ends before the body begins, or the file has no body.
std::optional<std::size_t> headerLength(std::string_view prefix);

// Bytes of an RTF file's body.
struct BodyWindow {
    std::string_view bytes;
    bool startsAtBody = false; // they follow the header directly
    bool endsAtFileEnd = false;
};

struct ParagraphPick {
    // The first whole, non-empty paragraph of the window that ends after the
    // position; none when no such paragraph ends in the window.
    std::optional<Paragraph> paragraph;
    // Without one: where in the window the last whole, non-empty paragraph
    // before the position ends; 0 for none.
    std::size_t lastEnd = 0;
};

// Reads the window as the body that follows `header` (headerLength bytes of
// the same file) and picks the paragraph at `position`, an index into the
// window. Paragraphs end at the \par control word (and at \row, at \sect
// after text, at a backslash before a line break), found by the tokenizer.
// A paragraph counts as whole when the window holds the mark that ends the
// one before it, or starts at the body, and its own mark, or reaches the end
// of the file. A window cut out of the middle is read from its first line
// start on, so that its reading never begins inside a control word.
ParagraphPick pickParagraph(std::string_view header, const BodyWindow& window, std::size_t position);

} // namespace velunor::rtf
