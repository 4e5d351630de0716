#pragma once
// What one RTF group carries: every property is restored when the group ends.

#include "rtf/RichDocument.h"

#include <cstdint>

namespace velunor::rtf {

// Where the text of a group goes.
enum class Destination : std::uint8_t {
    Document,
    FontTable,
    ColorTable,
    StyleSheet,
    ListTable,
    ListOverrideTable,
    LevelText,
    LevelNumbers,
    Numbering,           // {\*\pn …}
    NumberingTextBefore, // \pntxtb
    NumberingTextAfter,  // \pntxta
    Skipped,
};

// Word's largest font size, 1638 pt; larger values are clamped to it.
inline constexpr int kMaxFontSizeHalfPoints = 3276;

// The size of text for which the file names none, as RTF defines it.
inline constexpr int kDefaultFontSizeHalfPoints = 24;

// Character properties as the file states them: indices into the font and
// colour tables, resolved to a CharFormat only when text is emitted.
struct CharState {
    int font = -1; // -1: no \f yet, so the \deff font
    // \af of the text's own class: its font where no \f names one.
    int associatedFont = -1;
    int sizeHalfPoints = kDefaultFontSizeHalfPoints;
    int color = 0;
    int highlight = 0;
    int verticalShiftHalfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool superscript = false;
    bool subscript = false;
    bool hidden = false; // \v
    friend bool operator==(const CharState&, const CharState&) = default;
};

struct GroupState {
    CharState chars;
    ParagraphFormat paragraph;
    int listIndex = 0;   // \ls; 0: the paragraph is no list item
    int listLevel = 0;   // \ilvl
    int unicodeSkip = 1; // \uc
    // \af names the font of text: after \loch, \hich or \ltrch, or before any of them.
    bool textClass = true;
    Destination destination = Destination::Document;
};

} // namespace velunor::rtf
