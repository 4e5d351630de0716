#pragma once
// A rich text document as the text view holds it: paragraphs of formatted runs.
// Text is UTF-8. Inside a run, '\t' is a tab and U+2028 a line break within
// the paragraph; paragraphs themselves carry no end-of-paragraph character.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velunor {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct CharFormat {
    std::string fontName;  // empty: the view's font
    double sizePoints = 0; // 0: the view's font size (text from RTF always has one)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::optional<Rgb> color;        // none: the view's text colour
    std::optional<Rgb> highlight;    // none: no background
    int verticalShiftHalfPoints = 0; // \up / \dn; >0 raised, <0 lowered
    bool superscript = false;
    bool subscript = false;
    friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

struct TextRun {
    std::string text;
    CharFormat format;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

enum class Alignment { Left, Right, Center, Justify };

struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    int leftIndentTwips = 0;
    int rightIndentTwips = 0;
    int firstLineIndentTwips = 0;
    int spaceBeforeTwips = 0;
    int spaceAfterTwips = 0;
    bool rightToLeft = false;
    friend bool operator==(const ParagraphFormat&, const ParagraphFormat&) = default;
};

struct Paragraph {
    ParagraphFormat format;
    std::vector<TextRun> runs;

    std::string plainText() const;
    friend bool operator==(const Paragraph&, const Paragraph&) = default;
};

struct RichDocument {
    std::vector<Paragraph> paragraphs;

    // Paragraphs joined by CR LF, as the view reports its plain text.
    std::string plainText() const;
    friend bool operator==(const RichDocument&, const RichDocument&) = default;
};

} // namespace velunor
