#pragma once
// The quick start's bounded read of an RTF file: the whole paragraph at one
// byte, formatted as a reading of the whole file formats it, found from the
// file's header and windows of bytes around that byte, however large the
// file and however its writer laid out its lines.

#include "rtf/RichDocument.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velunor::rtf {

// The first window around a drawn byte: a quarter before it, for the start of
// its paragraph and the formatting in force there, the rest after it.
inline constexpr std::size_t kQuickStartWindowBytes = 16 * 1024;
inline constexpr std::size_t kQuickStartBytesBefore = kQuickStartWindowBytes / 4;
// Each side of the window grows eightfold while it lacks what the paragraph
// needs, to at most this many bytes: a paragraph (pictures included) that
// reaches further from the drawn byte, or formatting set once further before
// it and never reset since, is beyond the quick start.
inline constexpr std::size_t kQuickStartMaxReach = 4 << 20;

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
    // The paragraph that holds the position: the first non-empty paragraph
    // of the window that ends after it.
    std::optional<Paragraph> paragraph;
    // It begins before the window, or its formatting may come from there
    // (then `paragraph` holds the best guess, read as if the header came
    // right before the window).
    bool needsEarlierBytes = false;
    // No paragraph that holds text ends after the position in the window.
    bool needsLaterBytes = false;
    // Where in the window the last whole, non-empty paragraph before the
    // position ends; 0 for none.
    std::size_t lastEnd = 0;
};

// Reads the window as the body that follows `header` (headerLength bytes of
// the same file) and picks the paragraph at `position`, an index into the
// window. Paragraphs end at the \par control word (and at \row, at \sect
// after text, at a backslash before a line break), found by the tokenizer.
// A paragraph counts as whole when the window holds the mark that ends the
// one before it, or starts at the body, and its own mark, or reaches the end
// of the file; a span that holds raw control bytes outside \bin data is
// picture or object data read from its middle, and no paragraph. A window
// cut out of the middle is read from its first line start on, so that its
// reading never begins inside a control word. What follows the document
// (after its closing brace, or from a second document's "{\rtf" on) is
// nothing.
ParagraphPick pickParagraph(std::string_view header, const BodyWindow& window, std::size_t position);

// Reads `length` bytes of the file from `offset`: fewer at its end, none
// when the read fails.
using FileRangeReader = std::function<std::optional<std::string>(std::uint64_t offset, std::size_t length)>;

struct RtfFileView {
    std::string_view header; // headerLength bytes from the file's start
    std::uint64_t length = 0;
    FileRangeReader read;
};

struct ParagraphAt {
    std::optional<Paragraph> paragraph;
    // Without one, when the file holds no text from the drawn byte to its
    // end: where the text of the body ends, at the latest.
    std::optional<std::uint64_t> textEnd;
};

// The paragraph that holds byte `position` of the body, read through windows
// that grow on each side until it is whole and its formatting is settled,
// or kQuickStartMaxReach is reached. Each paragraph so holds as many bytes
// as lie between its mark and the one before it. A position after the end
// of the document (in a second one appended to it) holds none. A smaller
// first window lets a small file show what a large one's windows meet.
ParagraphAt paragraphAt(const RtfFileView& file, std::uint64_t position,
                        std::size_t firstWindowBytes = kQuickStartWindowBytes);

} // namespace velunor::rtf
