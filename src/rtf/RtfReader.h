#pragma once
// Reads RTF into a RichDocument. Tokens drive an explicit stack of group
// states (no recursion, so no depth can overflow the call stack); the group's
// destination decides where its text goes; a DocumentBuilder collects the
// visible text into paragraphs.

#include "rtf/RichDocument.h"
#include "rtf/ColorTable.h"
#include "rtf/DocumentBuilder.h"
#include "rtf/FontTable.h"
#include "rtf/GroupState.h"
#include "rtf/Keywords.h"
#include "rtf/RtfTokenizer.h"
#include "rtf/StyleSheet.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velunor::rtf {

// How the reader settles what RTF leaves open:
// - a paragraph takes the paragraph properties in force at its mark; text
//   after the last mark is a paragraph of its own, formatting alone is none;
// - \cell parts cells with a tab and \row ends the paragraph, so a table row
//   reads as one tab-separated line;
// - reading stops where the group holding \rtf closes: what follows is not
//   part of the document (trailing NULs, a second copy, junk);
// - \'hh in a symbol font (\fcharset2) becomes U+F0hh, in a double-byte
//   code page one U+FFFD per character;
// - a size of 0 or less (as the zoom can leave behind) is "no size".

// Parses a whole RTF document. Never throws, never crashes, never hangs:
// malformed input gives what can be recovered. Input without \rtf1 is read
// as RTF all the same.
RichDocument read(std::string_view rtf);

// The same, handing each paragraph on as soon as it ends, for callers that
// do not need the whole document at once.
void readParagraphs(std::string_view rtf, const DocumentBuilder::ParagraphSink& sink);

class Reader {
public:
    // Deeper groups are still read, but share the state of this depth.
    static constexpr std::size_t kMaxDepth = 1024;

    Reader(std::string_view rtf, DocumentBuilder::ParagraphSink sink);

    void run();

    const FontTable& fonts() const { return fonts_; }
    const ColorTable& colors() const { return colors_; }
    const StyleSheet& styles() const { return styles_; }

private:
    GroupState& state() { return stack_.back(); }
    Destination destination() const { return stack_.back().destination; }

    void groupStart();
    void groupEnd();
    void controlWord(const Token& token);
    void documentWord(Keyword keyword, const Token& token);
    void controlSymbol(char symbol);
    void text(std::string_view bytes);
    void hexByte(unsigned char byte);
    void unicode(std::int32_t value);
    void emitCodePoint(char32_t c);
    void flushSurrogate();
    void endParagraph();
    void finish();

    // The run that document text goes to, with any pending cell tabs added.
    std::string& documentText();
    const CharFormat& currentFormat();
    int currentCodePage();

    Tokenizer tokenizer_;
    DocumentBuilder builder_;
    FontTable fonts_;
    ColorTable colors_;
    StyleSheet styles_;

    std::vector<GroupState> stack_;
    std::size_t overflowDepth_ = 0;
    std::size_t rtfLevel_ = 0; // stack size of the group that holds \rtf
    bool stopped_ = false;

    int documentCodePage_ = 1252;
    int defaultFont_ = 0;
    int skipRemaining_ = 0;        // \uc fallback still to skip
    bool destinationPending_ = false; // after \*
    bool trailBytePending_ = false;   // after the lead byte of a double-byte character
    char32_t pendingHighSurrogate_ = 0;
    int pendingCells_ = 0;

    CharState cachedState_;
    CharFormat cachedFormat_;
    int cachedCodePage_ = 1252;
    bool cacheValid_ = false;
};

} // namespace velunor::rtf
