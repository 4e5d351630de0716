/*
 * Turns RTF into paragraphs of formatted runs, handing each finished paragraph to a
 * DocumentBuilder sink. readTokens pulls tokens from the Tokenizer and sends each one, by type, to
 * a handler. A stack of GroupState, pushed at '{' and popped at '}', carries the destination and
 * the character and paragraph state of each open group. The destination decides whether text
 * reaches the document, the font, colour or style tables, or a list definition, or is dropped. run
 * reads a whole file. runHeader stops at the body's first text or paragraph mark, and runFragment
 * then reads a window of body bytes on top of the state that reading left. Character state is
 * resolved into a CharFormat through the font and colour tables, and cached until cacheValid_ is
 * cleared.
 */
#include "rtf/RtfReader.h"

#include "encoding/Utf8.h"
#include "rtf/CodePage.h"
#include "rtf/Keywords.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace velunor::rtf {
namespace {

bool isHighSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Text as it reaches a document: tab kept, other control characters dropped.
bool isDropped(char32_t c)
{
    // Applied both to raw ASCII bytes in text() and to every code point in emitCodePoint, so a
    // line feed is lost either way while a tab survives.
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

bool toggle(const Token& token)
{
    // A bare word or any nonzero parameter turns the property on, only a zero turns it off: \b and
    // \b2 set bold, \b0 clears it.
    return !token.hasParameter || token.parameter != 0;
}

// Writers escape a trail byte that is a backslash or brace like the markup.
bool canBeTrailByte(const Token& token)
{
    // While a lead byte of a double-byte code page waits, only these tokens can supply its second
    // byte. Any other token makes readTokens drop the lead byte first.
    switch (token.type) {
    case TokenType::Text:
    case TokenType::HexByte:
        return true;
    case TokenType::ControlSymbol:
        return token.symbol == '\\' || token.symbol == '{' || token.symbol == '}';
    default:
        return false;
    }
}

} // namespace

RichDocument read(std::string_view rtf)
{
    RichDocument document;
    readParagraphs(rtf, [&](Paragraph&& paragraph) { document.paragraphs.push_back(std::move(paragraph)); });
    // Frees the vector's growth slack once all paragraphs are in.
    document.paragraphs.shrink_to_fit();
    return document;
}

void readParagraphs(std::string_view rtf, const DocumentBuilder::ParagraphSink& sink)
{
    Reader reader(rtf, sink);
    reader.run();
}

void readParagraphs(Tokenizer::PieceSource pieces, const DocumentBuilder::ParagraphSink& sink)
{
    Reader reader(std::move(pieces), sink);
    reader.run();
}

Reader::Reader(std::string_view rtf, DocumentBuilder::ParagraphSink sink)
    : tokenizer_(rtf), builder_(std::move(sink))
{
    // The stack always holds one base entry, so state() has a top even before the first brace.
    // groupEnd never pops that entry.
    stack_.reserve(64);
    stack_.emplace_back();
}

Reader::Reader(Tokenizer::PieceSource pieces, DocumentBuilder::ParagraphSink sink)
    : tokenizer_(std::move(pieces)), builder_(std::move(sink))
{
    stack_.reserve(64);
    stack_.emplace_back();
}

// finish emits a last paragraph that has text but no closing mark.
void Reader::run()
{
    readTokens();
    finish();
}

void Reader::runHeader()
{
    // The flag is cleared afterwards and the stack, tables and state are kept, so that runFragment
    // can read body bytes on top of what the header set.
    headerOnly_ = true;
    readTokens();
    headerOnly_ = false;
}

void Reader::runFragment(std::string_view fragment, bool startsAtBody, bool toEndOfFile)
{
    // Cleared because runHeader ends by setting it.
    stopped_ = false;
    // From the body's start the groups are known: the reading is the whole one's.
    fragmentBase_ = startsAtBody ? 0 : stack_.size();
    // Snapshot of the state in force where the fragment starts. groupEnd falls back to it for
    // braces that close groups opened before the fragment.
    fragmentBaseState_ = state();
    // An empty view turns off the cut check in readTokens: at the file's end, a control word that
    // ends the bytes is whole.
    openFragment_ = toEndOfFile ? std::string_view() : fragment;
    tokenizer_ = Tokenizer(fragment);
    readTokens();
    // A window cut before the file's end leaves its last paragraph open, since its mark lies
    // beyond. When stopped_ is set, the document group's closing brace has already called finish.
    if (toEndOfFile && !stopped_)
        finish();
}

// Sets every character and paragraph property of the current group to a value that differs from
// its present one where the code can find one. Text whose formatting is not set afresh after this
// point therefore reads with different formatting.
void Reader::assumeOtherFormatting()
{
    const CharFormat known = currentFormat();
    CharState& chars = state().chars;
    // A font or colour number that resolves otherwise: none, or the first
    // one the table holds.
    const auto otherFont = [&] {
        // INT_MIN is negative and not -1, so currentFormat resolves it to the \deff font.
        // Otherwise the number is the first table entry from 0 to 255 that has a name, or the
        // current number when none has.
        if (!known.fontName.empty())
            return std::numeric_limits<int>::min();
        for (int number = 0; number < 256; ++number) {
            if (const FontEntry* font = fonts_.find(number); font != nullptr && !font->name.empty())
                return number;
        }
        return chars.font;
    };
    const auto otherColor = [&](int number) {
        // A number the table resolves becomes 0. Otherwise it becomes the first index from 1 to
        // 255 the table holds, or stays as it is when the table is empty.
        if (colors_.find(number))
            return 0;
        for (int index = 1; index < 256; ++index) {
            if (colors_.find(index))
                return index;
        }
        return number;
    };
    chars.font = otherFont();
    // Any size becomes 1 half-point, except 1, which becomes 2: for example, 24 gives 1.
    chars.sizeHalfPoints = chars.sizeHalfPoints == 1 ? 2 : 1;
    chars.color = otherColor(chars.color);
    chars.highlight = otherColor(chars.highlight);
    // Maps 0 to 1 and any other value to 0.
    const auto other = [](int value) { return value == 0 ? 1 : 0; };
    chars.verticalShiftHalfPoints = other(chars.verticalShiftHalfPoints);
    chars.bold = !chars.bold;
    chars.italic = !chars.italic;
    chars.underline = !chars.underline;
    chars.strikeOut = !chars.strikeOut;
    chars.superscript = !chars.superscript;
    // Kept false, because \super and \sub never leave both flags set.
    chars.subscript = false;
    chars.hidden = !chars.hidden;
    ParagraphFormat& paragraph = state().paragraph;
    // Center becomes Right, and any other alignment becomes Center.
    paragraph.alignment = paragraph.alignment == Alignment::Center ? Alignment::Right : Alignment::Center;
    paragraph.leftIndentTwips = other(paragraph.leftIndentTwips);
    paragraph.rightIndentTwips = other(paragraph.rightIndentTwips);
    paragraph.firstLineIndentTwips = other(paragraph.firstLineIndentTwips);
    paragraph.spaceBeforeTwips = other(paragraph.spaceBeforeTwips);
    paragraph.spaceAfterTwips = other(paragraph.spaceAfterTwips);
    paragraph.rightToLeft = !paragraph.rightToLeft;
    // Forces currentFormat to resolve the new state again.
    cacheValid_ = false;
}

void Reader::readTokens()
{
    for (;;) {
        // Taken before next(), so that bodyLevelPosition_ can mark where a token begins.
        const std::size_t tokenStart = tokenizer_.position();
        Token token = tokenizer_.next();
        if (token.type == TokenType::End)
            break;
        // A control word that ends exactly at the window's last byte may be the front of a longer
        // word, such as \par of \pard, or may lack digits of its parameter. Unless a space
        // delimits it, reading stops before it.
        if (token.type == TokenType::ControlWord && !openFragment_.empty() &&
            tokenizer_.position() == openFragment_.size() && openFragment_.back() != ' ')
            break; // cut by the fragment's end, perhaps: "\par" of "\pard"
        // In header mode, the start of each token read while the stack is no deeper than
        // bodyLevel() is remembered. For "{\b Hello}" the body start recorded is therefore the
        // '{', not the text inside the group.
        if (headerOnly_ && stack_.size() <= bodyLevel() && overflowDepth_ == 0)
            bodyLevelPosition_ = tokenStart;
        if (skipRemaining_ > 0) {
            // Fallback for the last \u: each byte, escape, word or \bin is one
            // character; a brace ends the fallback early.
            switch (token.type) {
            case TokenType::GroupStart:
            case TokenType::GroupEnd:
                skipRemaining_ = 0;
                break;
            case TokenType::Text: {
                const std::size_t n = std::min(static_cast<std::size_t>(skipRemaining_), token.text.size());
                token.text.remove_prefix(n);
                skipRemaining_ -= static_cast<int>(n);
                if (token.text.empty())
                    continue;
                break;
            }
            default:
                --skipRemaining_;
                // Tokens eaten by the fallback never update previousToken_.
                continue;
            }
        }
        if (token.type != TokenType::ControlWord)
            destinationPending_ = false; // \* binds to the word right after it
        // The lone lead byte is written out before the token that breaks the pair is handled, so
        // it shows at its own place.
        if (leadByte_ != 0 && !canBeTrailByte(token))
            dropLeadByte();

        switch (token.type) {
        case TokenType::GroupStart:
            groupStart();
            break;
        case TokenType::GroupEnd:
            groupEnd();
            break;
        case TokenType::ControlWord:
            controlWord(token);
            break;
        case TokenType::ControlSymbol:
            controlSymbol(token.symbol);
            break;
        case TokenType::HexByte:
            hexByte(static_cast<unsigned char>(token.symbol));
            break;
        case TokenType::Text:
            text(token.text);
            break;
        case TokenType::Binary:
            break; // picture or object data: never text
        case TokenType::End:
            break;
        }
        // \* and \rtf consult this to check that they came straight after '{'.
        previousToken_ = token.type;
        // Set by stopsAtBody in header mode, or by the closing brace of the document's own group.
        if (stopped_)
            return;
    }
}

// Has an effect only in header mode. It keeps the first body start found, stops the reading, and
// returns true so that endParagraph ends no paragraph. In other modes it returns false and changes
// nothing.
bool Reader::stopsAtBody()
{
    if (!headerOnly_)
        return false;
    if (!bodyStart_)
        bodyStart_ = bodyLevelPosition_;
    stopped_ = true;
    return true;
}

void Reader::groupStart()
{
    if (stack_.size() >= kMaxDepth) {
        // Groups past the cap are not pushed. Only the first of them saves the state, which all of
        // them share.
        if (overflowDepth_++ == 0)
            overflowBase_ = state();
        return;
    }
    // The copy is taken before push_back, because push_back may reallocate and leave a reference
    // to back() dangling. Each new group starts with its parent's destination and formatting.
    const GroupState copy = stack_.back();
    stack_.push_back(copy);
}

void Reader::groupEnd()
{
    if (overflowDepth_ > 0) {
        // Groups past the cap share one state: each end undoes what they
        // changed, so no formatting or destination leaks out of them.
        --overflowDepth_;
        state() = overflowBase_;
        return;
    }
    // The stack is not popped here, so the header's depth stays for the braces that follow.
    if (stack_.size() <= fragmentBase_) {
        // A group opened before the fragment: its state is unknown, the
        // header's end the best guess. Paragraph properties are set outside
        // groups as a rule, and so stay.
        const ParagraphFormat paragraph = state().paragraph;
        state() = fragmentBaseState_;
        state().paragraph = paragraph;
        return;
    }
    // The base entry is never popped.
    if (stack_.size() <= 1)
        return; // more closing braces than opening ones
    // A table entry also ends when its group closes, whether or not a ';' ended it.
    switch (destination()) {
    case Destination::FontTable:
        fonts_.endEntry();
        cacheValid_ = false;
        break;
    case Destination::StyleSheet:
        styles_.endEntry();
        break;
    case Destination::ListTable:
        // The list is ended only when the group that opened the list table closes, that is, when
        // its parent has another destination. Groups nested inside it share the destination and
        // end no list.
        if (stack_[stack_.size() - 2].destination != Destination::ListTable)
            lists_.endList();
        break;
    case Destination::Numbering:
        // The numbering read from the \pn group takes effect only when its outermost group closes.
        // Nested groups with the same destination do not apply settings that are half read.
        if (stack_[stack_.size() - 2].destination != Destination::Numbering) {
            numbering_ = pendingNumbering_;
            numberingActive_ = true;
        }
        break;
    default:
        break;
    }
    // The \listtext group closes: the text written so far, less leading blanks, is the label that
    // labelParagraph keeps.
    if (stack_.size() == labelGroupLevel_) {
        labelGroupLevel_ = 0;
        // Writers part the label from its group's words with a blank that
        // no reader shows.
        labelLength_ = builder_.textLength();
        labelLength_ -= builder_.dropLeadingBlanks(labelLength_);
    }
    // rtfLevel_ is the depth of the group that held the first \rtf. That group is not popped, and
    // reading stops.
    if (stack_.size() == rtfLevel_) {
        // The document's own group ends here; what follows is not RTF.
        finish();
        stopped_ = true;
        documentEnded_ = true;
        return;
    }
    stack_.pop_back();
}

void Reader::controlWord(const Token& token)
{
    GroupState& group = state();
    // A child group copies Skipped from its parent, so the whole subtree is ignored, including
    // destination words inside it.
    if (group.destination == Destination::Skipped)
        return;
    const Keyword keyword = lookupKeyword(token.text);
    // Set by \* only when \* follows '{' directly, and cleared by any token other than a control
    // word.
    if (destinationPending_) {
        // {\*\word: an optional destination, none of which we show. Only
        // character styles in the stylesheet are written so too.
        destinationPending_ = false;
        const bool styleEntry = group.destination == Destination::StyleSheet &&
            (keyword == Keyword::StyleIndex || keyword == Keyword::OtherStyleIndex);
        // Lists and \pn numbering are written so too, and make labels.
        const bool listEntry = keyword == Keyword::ListTable || keyword == Keyword::ListOverrideTable ||
            keyword == Keyword::Numbering;
        if (!styleEntry && !listEntry) {
            group.destination = Destination::Skipped;
            return;
        }
    }

    const int value = token.parameter;
    switch (keyword) {
    case Keyword::Rtf:
        // Only the first \rtf fixes rtfLevel_. A later one counts only in header mode, right after
        // a '{' one level below the body.
        if (rtfLevel_ == 0) {
            rtfLevel_ = stack_.size();
            documentLevel_ = rtfLevel_;
        } else if (headerOnly_ && previousToken_ == TokenType::GroupStart &&
                   stack_.size() == bodyLevel() + 1) {
            // The body wrapped in a second {\rtf: its header is the file's too.
            documentLevel_ = stack_.size();
        }
        return;
    // Each charset word sets the document code page: \ansi 1252, \mac 10000, \pc 437, \pca 850.
    // Each one clears the cache, because fonts without a code page of their own use the
    // document's.
    case Keyword::Ansi:
        documentCodePage_ = 1252;
        cacheValid_ = false;
        return;
    case Keyword::Mac:
        documentCodePage_ = 10000;
        cacheValid_ = false;
        return;
    case Keyword::Pc:
        documentCodePage_ = 437;
        cacheValid_ = false;
        return;
    case Keyword::Pca:
        documentCodePage_ = 850;
        cacheValid_ = false;
        return;
    case Keyword::AnsiCpg:
        // \ansicpg0, or a negative parameter, keeps the code page in force.
        if (value > 0)
            documentCodePage_ = value;
        cacheValid_ = false;
        return;
    case Keyword::Deff:
        // The font used when neither \f nor a usable \af is in force.
        defaultFont_ = value;
        cacheValid_ = false;
        return;
    case Keyword::UnicodeSkip:
        group.unicodeSkip = std::max(value, 0);
        return;
    case Keyword::Unicode:
        if (token.hasParameter)
            unicode(value);
        return;
    case Keyword::FontTable:
        group.destination = Destination::FontTable;
        return;
    case Keyword::ColorTable:
        group.destination = Destination::ColorTable;
        return;
    case Keyword::StyleSheet:
        group.destination = Destination::StyleSheet;
        return;
    case Keyword::SkippedDestination:
        group.destination = Destination::Skipped;
        return;
    // A field result's text is document text, even when its group sits inside a destination of
    // another kind.
    case Keyword::FieldResult:
        group.destination = Destination::Document;
        return;
    case Keyword::ListTable:
        group.destination = Destination::ListTable;
        return;
    case Keyword::ListOverrideTable:
        group.destination = Destination::ListOverrideTable;
        return;
    case Keyword::ListOverrideLevel:
        // \lfolevel is read only inside the list override table. Elsewhere its group is skipped.
        if (group.destination == Destination::ListOverrideTable)
            lists_.beginOverrideLevel();
        else
            group.destination = Destination::Skipped;
        return;
    case Keyword::TextChars:
    case Keyword::OtherChars:
        // Records which of the two words was last seen. \af applies only while textClass is set.
        group.textClass = keyword == Keyword::TextChars;
        return;
    case Keyword::LevelText:
    case Keyword::LevelNumbers:
        // Level text and level numbers belong only to list tables, and elsewhere their group is
        // skipped. \leveltext clears the text of the level before.
        if (group.destination != Destination::ListTable &&
            group.destination != Destination::ListOverrideTable) {
            group.destination = Destination::Skipped;
        } else if (keyword == Keyword::LevelText) {
            group.destination = Destination::LevelText;
            lists_.levelText().clear();
        } else {
            group.destination = Destination::LevelNumbers;
        }
        return;
    case Keyword::Numbering:
        // A \pn in document text starts a fresh pending numbering. Anywhere else its group is
        // skipped.
        if (group.destination == Destination::Document) {
            group.destination = Destination::Numbering;
            pendingNumbering_ = OldStyleNumbering{};
        } else {
            group.destination = Destination::Skipped;
        }
        return;
    case Keyword::NumberingTextBefore:
    case Keyword::NumberingTextAfter:
        // Text before and after a number is read only inside a \pn group.
        if (group.destination != Destination::Numbering)
            group.destination = Destination::Skipped;
        else if (keyword == Keyword::NumberingTextBefore)
            group.destination = Destination::NumberingTextBefore;
        else
            group.destination = Destination::NumberingTextAfter;
        return;
    default:
        break;
    }

    switch (group.destination) {
    case Destination::Document:
        documentWord(keyword, token);
        return;
    case Destination::FontTable:
        if (keyword == Keyword::Font)
            fonts_.beginEntry(value);
        else if (keyword == Keyword::FontCharset)
            fonts_.setCharset(value);
        else if (keyword == Keyword::FontCodePage)
            fonts_.setCodePage(value);
        // Any font table word may change how a font number resolves, so the cache is cleared.
        cacheValid_ = false;
        return;
    case Destination::ColorTable:
        if (keyword == Keyword::Red)
            colors_.setRed(value);
        else if (keyword == Keyword::Green)
            colors_.setGreen(value);
        else if (keyword == Keyword::Blue)
            colors_.setBlue(value);
        return;
    case Destination::StyleSheet:
        // Only number, base, size, font and hidden are kept from a style. Other words are ignored.
        if (keyword == Keyword::StyleIndex || keyword == Keyword::OtherStyleIndex)
            styles_.setNumber(value);
        else if (keyword == Keyword::StyleBasedOn)
            styles_.setBasedOn(value);
        else if (keyword == Keyword::FontSize)
            styles_.setSize(std::clamp(value, 0, kMaxFontSizeHalfPoints));
        else if (keyword == Keyword::Font)
            styles_.setFont(value);
        else if (keyword == Keyword::Hidden)
            styles_.setHidden(toggle(token));
        return;
    case Destination::ListTable:
    case Destination::ListOverrideTable:
        listWord(keyword, value);
        return;
    case Destination::Numbering:
        numberingWord(keyword, token);
        return;
    case Destination::LevelText:
    case Destination::LevelNumbers:
    case Destination::NumberingTextBefore:
    case Destination::NumberingTextAfter:
        // In list definitions, \tab and \bullet add their character. Other words there are
        // ignored.
        if (keyword == Keyword::Tab)
            listDefinitionCharacter('\t');
        else if (keyword == Keyword::Bullet)
            listDefinitionCharacter(0x2022);
        return;
    case Destination::Skipped:
        return;
    }
}

void Reader::listWord(Keyword keyword, int value)
{
    // Inside the override table, override words are handled here. \list is ignored, and any other
    // word falls through as a word of the level the override defines.
    if (destination() == Destination::ListOverrideTable) {
        switch (keyword) {
        case Keyword::ListOverride:
            lists_.beginOverride();
            return;
        case Keyword::ListId:
            lists_.setOverrideListId(value);
            return;
        case Keyword::ListIndex:
            lists_.setOverrideIndex(value);
            return;
        case Keyword::ListOverrideStartAt:
            lists_.overrideStartAt();
            return;
        case Keyword::ListOverrideFormat:
            lists_.overrideFormat();
            return;
        case Keyword::List:
            return;
        default:
            break; // the words of a level the override gives
        }
    }
    switch (keyword) {
    case Keyword::List:
        lists_.beginList();
        break;
    case Keyword::ListId:
        lists_.setListId(value);
        break;
    case Keyword::ListLevel:
        lists_.beginLevel();
        break;
    case Keyword::LevelNfc:
        lists_.setNumberStyle(value);
        break;
    case Keyword::LevelStartAt:
        lists_.setStartAt(value);
        break;
    case Keyword::LevelFollow:
        lists_.setFollow(value);
        break;
    case Keyword::Font:
        lists_.setFont(value);
        break;
    case Keyword::AssociatedFont:
        // \af counts only while textClass is set, as in document text.
        if (state().textClass)
            lists_.setAssociatedFont(value);
        break;
    default:
        break;
    }
}

void Reader::numberingWord(Keyword keyword, const Token& token)
{
    OldStyleNumbering& numbering = pendingNumbering_;
    const int value = token.parameter;
    switch (keyword) {
    case Keyword::NumberingLevel:
        // For example, \pnlvl12 gives level 9 and \pnlvl0 gives level 1.
        numbering.level = std::clamp(value, 1, 9);
        break;
    case Keyword::NumberingLevelBody:
        numbering.level = OldStyleNumbering::kBody;
        break;
    case Keyword::NumberingLevelBullet:
        numbering.level = OldStyleNumbering::kBullet;
        numbering.style = NumberStyle::Bullet;
        break;
    case Keyword::NumberingLevelContinue:
        numbering.level = OldStyleNumbering::kNoLabel;
        break;
    case Keyword::NumberingDecimal:
        numbering.style = NumberStyle::Decimal;
        break;
    case Keyword::NumberingUpperRoman:
        numbering.style = NumberStyle::UpperRoman;
        break;
    case Keyword::NumberingLowerRoman:
        numbering.style = NumberStyle::LowerRoman;
        break;
    case Keyword::NumberingUpperLetter:
        numbering.style = NumberStyle::UpperLetter;
        break;
    case Keyword::NumberingLowerLetter:
        numbering.style = NumberStyle::LowerLetter;
        break;
    case Keyword::NumberingStart:
        numbering.start = value;
        break;
    case Keyword::NumberingFont:
        numbering.font = value;
        break;
    default:
        break;
    }
    // A bullet level keeps the bullet style even when a later word such as \pndec set another:
    // "\pnlvlblt\pndec" stays a bullet.
    if (numbering.level == OldStyleNumbering::kBullet)
        numbering.style = NumberStyle::Bullet;
}

void Reader::documentWord(Keyword keyword, const Token& token)
{
    GroupState& group = state();
    CharState& chars = group.chars;
    ParagraphFormat& paragraph = group.paragraph;
    const int value = token.parameter;
    // \up and \dn move by half-points; a sane bound keeps negation defined.
    const int shift = token.hasParameter ? std::clamp(value, -32767, 32767) : 6;

    switch (keyword) {
    case Keyword::Par:
    case Keyword::Row:
        endParagraph();
        break;
    case Keyword::Sect:
    case Keyword::Page:
        // A break after text: \sect ends the paragraph, \page lies within it.
        // Before any text it belongs to the paragraph before: the mark that
        // closes it here makes no empty paragraph.
        if (!builder_.hasText())
            breakOnly_ = true;
        else if (keyword == Keyword::Sect)
            endParagraph();
        break;
    // Numbered by a running count: the third footnote mark writes "3".
    case Keyword::FootnoteMark:
        footnoteMark();
        break;
    // \sN applies the style's size and font only when the style sets them. Its hidden flag can
    // turn hidden on but never off.
    case Keyword::StyleIndex: {
        const StyleFormat style = styles_.format(value);
        if (style.sizeHalfPoints > 0)
            chars.sizeHalfPoints = style.sizeHalfPoints;
        if (style.font >= 0)
            chars.font = style.font;
        if (style.hidden)
            chars.hidden = true;
        break;
    }
    case Keyword::Cell:
        // Tabs for counted cells are written only before the next text, in documentText, and
        // endParagraph discards the rest. "A\cell B\cell\row" therefore gives "A\tB".
        ++pendingCells_;
        break;
    case Keyword::Line:
        // A line break within the paragraph, as RichDocument keeps it.
        emitCodePoint(0x2028);
        break;
    case Keyword::Tab:
        emitCodePoint('\t');
        break;
    case Keyword::LeftQuote:
        emitCodePoint(0x2018);
        break;
    case Keyword::RightQuote:
        emitCodePoint(0x2019);
        break;
    case Keyword::LeftDoubleQuote:
        emitCodePoint(0x201C);
        break;
    case Keyword::RightDoubleQuote:
        emitCodePoint(0x201D);
        break;
    case Keyword::EnDash:
        emitCodePoint(0x2013);
        break;
    case Keyword::EmDash:
        emitCodePoint(0x2014);
        break;
    case Keyword::Bullet:
        emitCodePoint(0x2022);
        break;
    case Keyword::EmSpace:
        emitCodePoint(0x2003);
        break;
    case Keyword::EnSpace:
        emitCodePoint(0x2002);
        break;
    case Keyword::QuarterEmSpace:
        emitCodePoint(0x2005);
        break;
    case Keyword::ZeroWidthJoiner:
        emitCodePoint(0x200D);
        break;
    case Keyword::ZeroWidthNonJoiner:
        emitCodePoint(0x200C);
        break;
    case Keyword::LeftToRightMark:
        emitCodePoint(0x200E);
        break;
    case Keyword::RightToLeftMark:
        emitCodePoint(0x200F);
        break;

    case Keyword::Plain:
        // Resets the character state only. Tables, code pages and paragraph format stay.
        chars = CharState{};
        break;
    case Keyword::Font:
        chars.font = value;
        break;
    case Keyword::AssociatedFont:
        if (group.textClass)
            chars.associatedFont = value;
        break;
    case Keyword::FontSize:
        chars.sizeHalfPoints = std::clamp(value, 0, kMaxFontSizeHalfPoints);
        break;
    case Keyword::Bold:
        chars.bold = toggle(token);
        break;
    case Keyword::Italic:
        chars.italic = toggle(token);
        break;
    case Keyword::Underline:
        chars.underline = toggle(token);
        break;
    case Keyword::UnderlineNone:
        chars.underline = false;
        break;
    case Keyword::Strike:
        chars.strikeOut = toggle(token);
        break;
    // The colour index is resolved against the colour table in currentFormat. An index the table
    // lacks is passed on to colors_.find as it is.
    case Keyword::Color:
        chars.color = value;
        break;
    case Keyword::Highlight:
        chars.highlight = value;
        break;
    // \super and \sub exclude each other: setting one clears the other.
    case Keyword::Superscript:
        chars.superscript = toggle(token);
        chars.subscript = false;
        break;
    case Keyword::Subscript:
        chars.subscript = toggle(token);
        chars.superscript = false;
        break;
    case Keyword::NoSuperSub:
        chars.superscript = false;
        chars.subscript = false;
        break;
    case Keyword::Up:
        chars.verticalShiftHalfPoints = shift;
        break;
    case Keyword::Down:
        chars.verticalShiftHalfPoints = -shift;
        break;
    case Keyword::Hidden:
        chars.hidden = toggle(token);
        break;

    // Also ends list membership and \pn numbering, so the next paragraph gets no label unless list
    // words follow.
    case Keyword::Pard:
        paragraph = ParagraphFormat{};
        group.listIndex = 0;
        group.listLevel = 0;
        numberingActive_ = false;
        break;
    case Keyword::ListIndex:
        group.listIndex = value;
        break;
    case Keyword::ListLevelIndex:
        group.listLevel = value;
        break;
    case Keyword::ListText:
        // The group that holds \listtext is remembered. When it closes, groupEnd measures the
        // label the writer gave.
        labelGiven_ = true;
        labelGroupLevel_ = stack_.size();
        break;
    case Keyword::AlignLeft:
        paragraph.alignment = Alignment::Left;
        break;
    case Keyword::AlignRight:
        paragraph.alignment = Alignment::Right;
        break;
    case Keyword::AlignCenter:
        paragraph.alignment = Alignment::Center;
        break;
    case Keyword::AlignJustify:
        paragraph.alignment = Alignment::Justify;
        break;
    case Keyword::LeftIndent:
        paragraph.leftIndentTwips = value;
        break;
    case Keyword::RightIndent:
        paragraph.rightIndentTwips = value;
        break;
    case Keyword::FirstIndent:
        paragraph.firstLineIndentTwips = value;
        break;
    case Keyword::SpaceBefore:
        paragraph.spaceBeforeTwips = value;
        break;
    case Keyword::SpaceAfter:
        paragraph.spaceAfterTwips = value;
        break;
    case Keyword::RightToLeftParagraph:
        paragraph.rightToLeft = true;
        break;
    case Keyword::LeftToRightParagraph:
        paragraph.rightToLeft = false;
        break;
    default:
        break;
    }
}

void Reader::controlSymbol(char symbol)
{
    switch (symbol) {
    case '*':
        // A \* that does not directly follow '{' is ignored.
        destinationPending_ = previousToken_ == TokenType::GroupStart;
        return;
    case '\\':
    case '{':
    case '}':
        // With a lead byte waiting, an escaped backslash or brace is its trail byte, decoded with
        // the lead byte's code page.
        if (leadByte_ != 0)
            codePageByte(static_cast<unsigned char>(symbol), leadCodePage_);
        else
            emitCodePoint(static_cast<unsigned char>(symbol));
        return;
    case '~':
        emitCodePoint(0x00A0);
        return;
    case '_':
        emitCodePoint(0x2011);
        return;
    case '\n':
        // A backslash before a line break ends the paragraph, but only in document text.
        if (destination() == Destination::Document)
            endParagraph();
        return;
    default:
        return; // \- (optional hyphen) and index marks show nothing
    }
}

void Reader::text(std::string_view bytes)
{
    const Destination dest = destination();
    if (dest == Destination::Skipped)
        return;
    // Text in list and numbering groups is ignored. In list definitions each byte except ';' is
    // kept.
    switch (dest) {
    case Destination::ListTable:
    case Destination::ListOverrideTable:
    case Destination::Numbering:
        return;
    case Destination::LevelText:
    case Destination::LevelNumbers:
    case Destination::NumberingTextBefore:
    case Destination::NumberingTextAfter:
        for (const char c : bytes) {
            if (c != ';')
                listDefinitionByte(static_cast<unsigned char>(c));
        }
        return;
    default:
        break;
    }
    if (dest != Destination::Document) {
        // Tables: ';' ends an entry; names go byte by byte through hexByte.
        for (const char c : bytes) {
            // A ';' ends an entry only when no lead byte waits, since it may be a trail byte. In
            // the colour table, only the ';' counts.
            if (c == ';' && leadByte_ == 0) {
                if (dest == Destination::FontTable) {
                    fonts_.endEntry();
                    cacheValid_ = false;
                } else if (dest == Destination::ColorTable) {
                    colors_.endEntry();
                    cacheValid_ = false;
                } else {
                    styles_.endEntry();
                }
            } else if (dest != Destination::ColorTable) {
                // Name bytes go through hexByte, which decodes them with the code page of the font
                // entry being read.
                hexByte(static_cast<unsigned char>(c));
            }
        }
        return;
    }
    // Hidden text is dropped, but in header mode it still ends the header.
    if (bytes.empty() || dropsHidden())
        return;

    // Called before cachedSymbols_ is read, because it refreshes the cache that holds it.
    const int codePage = currentCodePage();
    // In a symbol font, each byte maps to the font's glyph character, unless a lead byte waits.
    if (hasByteGlyphs(cachedSymbols_) && leadByte_ == 0) {
        for (const char c : bytes)
            emitCodePoint(symbolCharacter(cachedSymbols_, static_cast<unsigned char>(c)));
        return;
    }
    // Bytes go one by one through codePageByte, which pairs lead and trail bytes.
    if (leadByte_ != 0 || isDoubleByteCodePage(codePage)) {
        for (const char c : bytes)
            codePageByte(static_cast<unsigned char>(c), codePage);
        return;
    }
    // Single-byte path: ASCII is copied as it is, and higher bytes are decoded with the code page.
    // documentText is fetched once for the whole token, which also writes out pending cells.
    std::string& out = documentText();
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x80) {
            if (!isDropped(c))
                out += static_cast<char>(c);
        } else {
            const char32_t decoded = decodeByte(codePage, c);
            if (!isDropped(decoded))
                appendUtf8(out, decoded);
        }
    }
}

void Reader::hexByte(unsigned char byte)
{
    const Destination dest = destination();
    // listDefinitionByte consumes the byte itself when a list definition is open. The colour table
    // takes no hex bytes.
    if (dest == Destination::Skipped || dest == Destination::ColorTable || listDefinitionByte(byte))
        return;
    // Tables other than the font table decode with the document's code page.
    int codePage = documentCodePage_;
    if (dest == Destination::Document) {
        codePage = currentCodePage();
        if (hasByteGlyphs(cachedSymbols_) && leadByte_ == 0) {
            emitCodePoint(symbolCharacter(cachedSymbols_, byte));
            return;
        }
    } else if (dest == Destination::FontTable)
        codePage = fonts_.pendingCodePage(documentCodePage_);
    codePageByte(byte, codePage);
}

void Reader::codePageByte(unsigned char byte, int codePage)
{
    // A waiting lead byte pairs with this byte, decoded with the lead byte's code page rather than
    // the one passed in.
    if (leadByte_ != 0) {
        const char pair[2] = {static_cast<char>(leadByte_), static_cast<char>(byte)};
        const unsigned char lead = std::exchange(leadByte_, 0);
        const char32_t decoded = doubleBytes_.decode(leadCodePage_, {pair, 2});
        // A pair that does not decode (U+FFFD), begun in OpenSymbol text, shows as two code page
        // 1252 characters instead.
        if (decoded == 0xFFFD && leadInOpenSymbol_) {
            emitCodePoint(decodeByte(1252, lead));
            emitCodePoint(decodeByte(1252, byte));
        } else {
            emitCodePoint(decoded);
        }
        return;
    }
    if (isDoubleByteCodePage(codePage)) {
        if (DoubleByteDecoder::isLeadByte(codePage, byte)) {
            leadByte_ = byte;
            leadCodePage_ = codePage;
            // Whether the pair belongs to OpenSymbol document text is fixed when its lead byte
            // arrives.
            leadInOpenSymbol_ =
                destination() == Destination::Document && cachedSymbols_ == SymbolFont::OpenSymbol;
            return;
        }
        // A single high byte that is not a lead byte is decoded on its own by the double-byte
        // decoder.
        if (byte >= 0x80) {
            const char single = static_cast<char>(byte);
            emitCodePoint(doubleBytes_.decode(codePage, {&single, 1}));
            return;
        }
    }
    emitCodePoint(decodeByte(codePage, byte));
}

void Reader::dropLeadByte()
{
    const unsigned char lead = std::exchange(leadByte_, 0);
    // A lone lead byte shows as U+FFFD, or as its code page 1252 character in OpenSymbol text.
    emitCodePoint(leadInOpenSymbol_ ? decodeByte(1252, lead) : char32_t{0xFFFD});
}

// Returns true when an open list definition took the byte, so that the caller stops there.
bool Reader::listDefinitionByte(unsigned char byte)
{
    switch (destination()) {
    case Destination::LevelText:
        lists_.levelText().appendByte(byte);
        return true;
    case Destination::LevelNumbers:
        lists_.addLevelNumber(byte);
        return true;
    case Destination::NumberingTextBefore:
        pendingNumbering_.before.appendByte(byte);
        return true;
    case Destination::NumberingTextAfter:
        pendingNumbering_.after.appendByte(byte);
        return true;
    default:
        return false;
    }
}

bool Reader::listDefinitionCharacter(char32_t c)
{
    switch (destination()) {
    case Destination::LevelText:
        lists_.levelText().appendCharacter(c);
        return true;
    case Destination::NumberingTextBefore:
        pendingNumbering_.before.appendCharacter(c);
        return true;
    case Destination::NumberingTextAfter:
        pendingNumbering_.after.appendCharacter(c);
        return true;
    // Characters in level numbers are consumed but not kept.
    case Destination::LevelNumbers:
        return true;
    default:
        return false;
    }
}

void Reader::footnoteMark()
{
    // The count is raised before it is written, so the first footnote mark writes "1".
    for (const char digit : std::to_string(++footnotes_))
        emitCodePoint(static_cast<unsigned char>(digit));
}

void Reader::unicode(std::int32_t value)
{
    skipRemaining_ = state().unicodeSkip;
    // Writers emit 16-bit values signed; some write larger code points as they are.
    const std::int64_t wide = value < 0 ? std::int64_t{value} + 65536 : std::int64_t{value};
    char32_t c = (wide < 0 || wide > 0x10FFFF) ? char32_t{0xFFFD} : static_cast<char32_t>(wide);
    // A list definition takes the character before any symbol-font mapping.
    if (listDefinitionCharacter(c))
        return;
    if (destination() == Destination::Document && currentSymbols() != SymbolFont::None)
        c = symbolCharacter(cachedSymbols_, c);
    // A new high surrogate first flushes one that is still unpaired as U+FFFD. A low surrogate
    // joins the held high one: 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600. A lone low surrogate becomes U+FFFD.
    if (isHighSurrogate(c)) {
        flushSurrogate();
        pendingHighSurrogate_ = c;
    } else if (isLowSurrogate(c)) {
        if (pendingHighSurrogate_ != 0) {
            const char32_t combined = 0x10000 + ((pendingHighSurrogate_ - 0xD800) << 10) + (c - 0xDC00);
            pendingHighSurrogate_ = 0;
            emitCodePoint(combined);
        } else {
            emitCodePoint(0xFFFD);
        }
    } else {
        emitCodePoint(c);
    }
}

void Reader::flushSurrogate()
{
    if (pendingHighSurrogate_ == 0)
        return;
    pendingHighSurrogate_ = 0;
    emitCodePoint(0xFFFD);
}

void Reader::emitCodePoint(char32_t c)
{
    // Any code point that arrives while a high surrogate waits leaves that surrogate unpaired, so
    // it is written out as U+FFFD first.
    flushSurrogate();
    if (isDropped(c))
        return;
    switch (destination()) {
    case Destination::Document:
        if (!dropsHidden())
            appendUtf8(documentText(), c);
        return;
    case Destination::FontTable: {
        // Tabs are dropped from font names, and each other character is appended as UTF-8. The
        // name may change the font that a number resolves to.
        if (c == '\t')
            return; // names hold no tabs
        std::string utf8;
        appendUtf8(utf8, c);
        fonts_.appendToName(utf8);
        cacheValid_ = false;
        return;
    }
    case Destination::StyleSheet: {
        if (c == '\t')
            return;
        std::string utf8;
        appendUtf8(utf8, c);
        styles_.appendToName(utf8);
        return;
    }
    case Destination::LevelText:
    case Destination::LevelNumbers:
    case Destination::NumberingTextBefore:
    case Destination::NumberingTextAfter:
        listDefinitionCharacter(c);
        return;
    case Destination::ColorTable:
    case Destination::ListTable:
    case Destination::ListOverrideTable:
    case Destination::Numbering:
    case Destination::Skipped:
        return;
    }
}

// Returns true when the current text is hidden and must be dropped. hiddenOnly_ lets endParagraph
// discard a paragraph that held nothing but hidden text.
bool Reader::dropsHidden()
{
    if (!state().chars.hidden)
        return false;
    // Hidden text is body all the same: the header ends before it.
    stopsAtBody();
    hiddenOnly_ = true;
    return true;
}

// Returns the run to write document text into, opened in the current format. The first body text
// stops a header reading here.
std::string& Reader::documentText()
{
    stopsAtBody();
    // A high surrogate still waiting is written as U+FFFD in the current format before the new
    // text.
    if (pendingHighSurrogate_ != 0) {
        pendingHighSurrogate_ = 0;
        appendUtf8(builder_.runText(currentFormat()), 0xFFFD);
    }
    std::string& out = builder_.runText(currentFormat());
    if (pendingCells_ > 0) {
        out.append(static_cast<std::size_t>(pendingCells_), '\t');
        pendingCells_ = 0;
    }
    return out;
}

void Reader::endParagraph()
{
    // In header mode, a paragraph mark ends the header without ending any paragraph.
    if (stopsAtBody())
        return;
    flushSurrogate();
    pendingCells_ = 0;
    // A waiting lead byte is dropped at the mark without any replacement character.
    leadByte_ = 0;
    const bool breakOnly = std::exchange(breakOnly_, false);
    const bool hiddenOnly = std::exchange(hiddenOnly_, false);
    // A mark that closes only a page or section break, or only hidden text, makes no empty
    // paragraph. The label given for it is dropped as well.
    if ((breakOnly || hiddenOnly) && !builder_.hasText()) {
        builder_.discardParagraph();
        labelGiven_ = false;
        return;
    }
    labelParagraph();
    builder_.endParagraph(state().paragraph);
}

void Reader::labelParagraph()
{
    const GroupState& group = state();
    ListLabel label;
    // A \ls list takes precedence over old-style \pn numbering. The counter advances whether or
    // not the writer gave the label.
    if (group.listIndex > 0)
        label = lists_.nextLabel(group.listIndex, group.listLevel, fonts_, documentCodePage_);
    else if (numberingActive_)
        label = oldStyleCounter_.nextLabel(numbering_, fonts_, documentCodePage_);
    const bool given = std::exchange(labelGiven_, false);
    const std::size_t givenLength = std::exchange(labelLength_, 0);
    labelGroupLevel_ = 0;
    // The writer's label text stays. Only its characters are mapped through labelCharacter with
    // the list's symbol font.
    if (given) {
        // What the writer drew stays; glyphs its text font lacks are the list's.
        builder_.mapPrefix(givenLength, [&](char32_t c) { return labelCharacter(c, label.symbols); });
        return;
    }
    // Without a given label, the generated one is put before the paragraph's text in the current
    // format.
    if (!label.text.empty())
        builder_.prependText(label.text, currentFormat());
}

void Reader::finish()
{
    // Flushes a dangling high surrogate. A last paragraph that has text but no mark is still
    // emitted.
    if (destination() == Destination::Document)
        flushSurrogate();
    if (builder_.hasText()) {
        labelParagraph();
        builder_.endParagraph(state().paragraph);
    }
}

const CharFormat& Reader::currentFormat()
{
    const CharState& chars = state().chars;
    // The cached format is reused while the character state is unchanged and no table or code-page
    // change cleared cacheValid_.
    if (cacheValid_ && chars == cachedState_)
        return cachedFormat_;
    // Some writers name a text's font by \af alone.
    const int number = chars.font >= 0                  ? chars.font
        : chars.font == -1 && chars.associatedFont >= 0 ? chars.associatedFont
                                                        : defaultFont_;
    const FontEntry* font = fonts_.find(number);
    cachedFormat_.fontName = font != nullptr ? font->name : std::string();
    // The font's own code page is used when it is nonzero, and the document's otherwise.
    cachedCodePage_ = font != nullptr && font->codePage != 0 ? font->codePage : documentCodePage_;
    cachedSymbols_ = font != nullptr ? font->symbols : SymbolFont::None;
    // Half-points become points: \fs23 gives 11.5. A size of 0 leaves it to the view.
    cachedFormat_.sizePoints = chars.sizeHalfPoints > 0 ? chars.sizeHalfPoints / 2.0 : 0.0;
    cachedFormat_.bold = chars.bold;
    cachedFormat_.italic = chars.italic;
    cachedFormat_.underline = chars.underline;
    cachedFormat_.strikeOut = chars.strikeOut;
    cachedFormat_.color = colors_.find(chars.color);
    cachedFormat_.highlight = colors_.find(chars.highlight);
    cachedFormat_.verticalShiftHalfPoints = chars.verticalShiftHalfPoints;
    cachedFormat_.superscript = chars.superscript;
    cachedFormat_.subscript = chars.subscript;
    cachedState_ = chars;
    cacheValid_ = true;
    return cachedFormat_;
}

// Refreshes the cache, then returns the code page it resolved.
int Reader::currentCodePage()
{
    currentFormat();
    return cachedCodePage_;
}

SymbolFont Reader::currentSymbols()
{
    currentFormat();
    return cachedSymbols_;
}

} // namespace velunor::rtf
