#pragma once
// The control words the reader acts on. Everything else is ignored, which is
// what RTF asks of a reader that does not know a word.

#include <cstdint>
#include <string_view>

namespace velunor::rtf {

enum class Keyword : std::uint8_t {
    Unknown,
    // Header and code pages
    Rtf,
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCpg,
    Deff,
    // Destinations
    FontTable,
    ColorTable,
    StyleSheet,
    FieldResult,
    SkippedDestination,
    // Tables' own words
    FontCharset,
    FontCodePage,
    Red,
    Green,
    Blue,
    StyleIndex,      // \s, \cs: paragraph and character styles
    OtherStyleIndex, // \ds, \ts: section and table styles
    StyleBasedOn,
    // Unicode
    Unicode,
    UnicodeSkip,
    // Breaks
    Par,
    Sect,
    Page,
    Line,
    Tab,
    Cell,
    Row,
    // Lists: \listtable, \listoverridetable, the paragraph's list and level
    ListTable,
    ListOverrideTable,
    List,
    ListId,
    ListLevel,
    LevelNfc,
    LevelStartAt,
    LevelFollow,
    LevelText,
    LevelNumbers,
    ListOverride,
    ListOverrideLevel,   // \lfolevel: a level the override changes
    ListOverrideStartAt, // … its start
    ListOverrideFormat,  // … all of it
    ListIndex,
    ListLevelIndex,
    ListText, // \listtext, \pntext: a label the writer spelled out
    // Word 6 and 95 numbering
    Numbering,
    NumberingLevel,
    NumberingLevelBody,
    NumberingLevelBullet,
    NumberingLevelContinue,
    NumberingDecimal,
    NumberingUpperRoman,
    NumberingLowerRoman,
    NumberingUpperLetter,
    NumberingLowerLetter,
    NumberingStart,
    NumberingFont,
    NumberingTextBefore,
    NumberingTextAfter,
    // Fields the reader fills in
    FootnoteMark,
    // Special characters
    LeftQuote,
    RightQuote,
    LeftDoubleQuote,
    RightDoubleQuote,
    EnDash,
    EmDash,
    Bullet,
    EmSpace,
    EnSpace,
    QuarterEmSpace,
    ZeroWidthJoiner,
    ZeroWidthNonJoiner,
    LeftToRightMark,
    RightToLeftMark,
    // Character formatting
    Plain,
    Font,
    AssociatedFont, // \af: the font of the character class named last
    TextChars,      // \loch, \hich, \ltrch: classes whose font \af may name
    OtherChars,     // \dbch, \rtlch: classes this reader shows in the \f font
    FontSize,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Color,
    Highlight,
    Superscript,
    Subscript,
    NoSuperSub,
    Up,
    Down,
    Hidden, // \v: text no reader of the document sees
    // Paragraph formatting
    Pard,
    AlignLeft,
    AlignRight,
    AlignCenter,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    RightToLeftParagraph,
    LeftToRightParagraph,
};

Keyword lookupKeyword(std::string_view word);

} // namespace velunor::rtf
