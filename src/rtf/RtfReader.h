#pragma once
// Reads RTF into a RichDocument. Tokens drive an explicit stack of group
// states (no recursion, so no depth can overflow the call stack); the group's
// destination decides where its text goes; a DocumentBuilder collects the
// visible text into paragraphs.

#include "rtf/ColorTable.h"
#include "rtf/DocumentBuilder.h"
#include "rtf/DoubleByteDecoder.h"
#include "rtf/FontTable.h"
#include "rtf/GroupState.h"
#include "rtf/Keywords.h"
#include "rtf/ListTable.h"
#include "rtf/OldStyleNumbering.h"
#include "rtf/RichDocument.h"
#include "rtf/RtfTokenizer.h"
#include "rtf/StyleSheet.h"
#include "rtf/SymbolFonts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunor::rtf {

// How the reader settles what RTF leaves open:
// - a paragraph takes the paragraph properties in force at its mark; text
//   after the last mark is a paragraph of its own, formatting alone is none;
// - \cell parts cells with a tab and \row ends the paragraph, so a table row
//   reads as one tab-separated line;
// - \sect ends a paragraph that holds text; \page, a break inside a
//   paragraph, shows nothing; a paragraph that holds nothing but such
//   breaks is none (Word writes "\par \page \par");
// - text takes the size its paragraph or character style gives it (through
//   \sbasedon), else RTF's default of 12 points; and the font of its style;
// - \chftn shows the number of the footnote, counted through the document;
// - \* marks a destination only right after "{"; elsewhere it is ignored;
// - reading stops where the group holding \rtf closes: what follows is not
//   part of the document (trailing NULs, a second copy, junk);
// - text in Symbol, Wingdings (2, 3) or Webdings becomes the characters its
//   glyphs stand for, as bytes or as U+F0hh; so do OpenSymbol's private-use
//   glyphs; bytes in other symbol fonts (\fcharset2) become U+F0hh;
// - a byte in OpenSymbol that a double-byte charset cannot decode is read as
//   Windows-1252: older writers gave the font their locale's charset;
// - a list item whose file spells out no label (\listtext, \pntext) gets
//   the one its \ls level (as \lfolevel changes it) or \pn numbering
//   makes; a spelled-out label is kept as it stands, the item counted all
//   the same; a private-use glyph in a label is read in the list's symbol
//   font, or shows as "•" where that gives no character;
// - a text or list level without \f is in the font \af names after \loch
//   or \hich (or before any such word); \af after \dbch or \rtlch names
//   fonts of text this reader shows in the \f font;
// - a double-byte character may come as raw bytes, escapes or both, its
//   trail byte also as \\, \{ or \} (iconv decodes it);
// - groups nested deeper than kMaxDepth show their text, and what they
//   change is undone when each of them ends;
// - a size of 0 or less (as the zoom can leave behind) is "no size";
// - hidden text (\v, from a style too) shows nowhere; a paragraph that
//   holds nothing else is none, as one that holds only breaks.

// Parses a whole RTF document. Never throws, never crashes, never hangs:
// malformed input gives what can be recovered. Input without \rtf1 is read
// as RTF all the same.
RichDocument read(std::string_view rtf);

// The same, handing each paragraph on as soon as it ends, for callers that
// do not need the whole document at once.
void readParagraphs(std::string_view rtf, const DocumentBuilder::ParagraphSink& sink);
// The same for input that arrives in pieces: each piece is read before the
// next is asked for, so the whole input is never held.
void readParagraphs(Tokenizer::PieceSource pieces, const DocumentBuilder::ParagraphSink& sink);

class Reader {
public:
    // Deeper groups are still read, but share the state of this depth.
    static constexpr std::size_t kMaxDepth = 1024;

    Reader(std::string_view rtf, DocumentBuilder::ParagraphSink sink);
    // Input in pieces, for run() alone.
    Reader(Tokenizer::PieceSource pieces, DocumentBuilder::ParagraphSink sink);

    void run();

    // Reads no further than the header: stops before the first text or
    // paragraph mark of the document's body. bodyStart() tells then where,
    // at the level of the document's own group, the body begins.
    void runHeader();
    std::optional<std::size_t> bodyStart() const { return bodyStart_; }

    // After runHeader() on a header that ends where the body begins: reads
    // `fragment`, bytes cut out of that document's body, as if they followed
    // the header. Braces that close groups opened before the fragment bring
    // back the state at the header's end; when the fragment is the body's
    // start, there are none but the document's own, and reading ends where
    // it closes. Text after the last paragraph mark is a paragraph only when
    // the fragment runs to the end of the file or of the document. A control
    // word that the fragment's end may have cut ("\par" of "\pard") ends the
    // reading before it, unless the fragment runs to the end of the file.
    void runFragment(std::string_view fragment, bool startsAtBody, bool toEndOfFile);

    // The document's own group has closed: nothing after it is read.
    bool documentEnded() const { return documentEnded_; }

    // After runHeader(): gives every character and paragraph property at the
    // header's end another value. A fragment read both ways gives the same
    // paragraph where the fragment itself settles that paragraph's formatting.
    void assumeOtherFormatting();

    // How far the input has been read: just past the token handled last.
    // A sink may ask it to learn where its paragraph ended.
    std::size_t position() const { return tokenizer_.position(); }

    // Ends the reading after the token at hand; for a sink that has what it needs.
    void stop() { stopped_ = true; }

    const FontTable& fonts() const { return fonts_; }
    const ColorTable& colors() const { return colors_; }
    const StyleSheet& styles() const { return styles_; }

private:
    GroupState& state() { return stack_.back(); }
    Destination destination() const { return stack_.back().destination; }

    void readTokens();
    std::size_t bodyLevel() const { return documentLevel_ > 0 ? documentLevel_ : 1; }
    // True, and the reading stopped, when header-only reading meets the body.
    bool stopsAtBody();
    void groupStart();
    void groupEnd();
    void controlWord(const Token& token);
    void documentWord(Keyword keyword, const Token& token);
    void controlSymbol(char symbol);
    void text(std::string_view bytes);
    void hexByte(unsigned char byte);
    // One byte of text in a code page: single-byte, Symbol font, or half of
    // a double-byte character.
    void codePageByte(unsigned char byte, int codePage);
    void dropLeadByte();
    // Bytes and characters of list definitions and \pn texts.
    bool listDefinitionByte(unsigned char byte);
    bool listDefinitionCharacter(char32_t c);
    void listWord(Keyword keyword, int value);
    void numberingWord(Keyword keyword, const Token& token);
    // Counts the paragraph's list item and puts the generated label before
    // it where the file spells none out.
    void labelParagraph();
    void footnoteMark();
    void unicode(std::int32_t value);
    void emitCodePoint(char32_t c);
    // Whether document text is hidden (\v) and so dropped.
    bool dropsHidden();
    void flushSurrogate();
    void endParagraph();
    void finish();

    // The run that document text goes to, with any pending cell tabs added.
    std::string& documentText();
    const CharFormat& currentFormat();
    int currentCodePage();
    SymbolFont currentSymbols();

    Tokenizer tokenizer_;
    DocumentBuilder builder_;
    FontTable fonts_;
    ColorTable colors_;
    StyleSheet styles_;
    ListTable lists_;
    DoubleByteDecoder doubleBytes_;

    std::vector<GroupState> stack_;
    std::size_t overflowDepth_ = 0;
    GroupState overflowBase_;  // the state where groups began to overflow
    std::size_t rtfLevel_ = 0; // stack size of the group that holds \rtf
    // Stack size of the group whose text is the body: that of \rtf, or of a
    // second {\rtf group that the whole body is wrapped in.
    std::size_t documentLevel_ = 0;
    bool stopped_ = false;
    bool documentEnded_ = false;

    bool headerOnly_ = false;
    std::size_t bodyLevelPosition_ = 0; // start of the last token read at body level
    std::optional<std::size_t> bodyStart_;
    std::size_t fragmentBase_ = 0; // stack size at a fragment's start; 0: no fragment
    GroupState fragmentBaseState_;
    std::string_view openFragment_; // a fragment that ends before the file does

    int documentCodePage_ = 1252;
    int defaultFont_ = 0;
    int skipRemaining_ = 0;           // \uc fallback still to skip
    bool destinationPending_ = false; // after {\*
    TokenType previousToken_ = TokenType::End;
    unsigned char leadByte_ = 0; // of a double-byte character awaiting its trail byte
    int leadCodePage_ = 0;
    bool leadInOpenSymbol_ = false;
    int footnotes_ = 0;
    bool breakOnly_ = false;  // the open paragraph holds a page or section break, no text
    bool hiddenOnly_ = false; // the open paragraph holds hidden text, maybe no other
    char32_t pendingHighSurrogate_ = 0;
    int pendingCells_ = 0;

    OldStyleNumbering numbering_;        // the paragraph's \pn, while numberingActive_
    OldStyleNumbering pendingNumbering_; // the \pn group being read
    OldStyleCounter oldStyleCounter_;
    bool numberingActive_ = false;
    bool labelGiven_ = false;         // the open paragraph holds a \listtext or \pntext
    std::size_t labelGroupLevel_ = 0; // stack size of the \listtext group being read
    std::size_t labelLength_ = 0;     // bytes of text its label took

    CharState cachedState_;
    CharFormat cachedFormat_;
    int cachedCodePage_ = 1252;
    SymbolFont cachedSymbols_ = SymbolFont::None;
    bool cacheValid_ = false;
};

} // namespace velunor::rtf
