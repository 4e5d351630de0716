#pragma once
// What list labels are made of: numbers in a list's style, and label text
// as the file spells it, read once the font it is in is known.

#include "rtf/SymbolFonts.h"

#include <string>

namespace velunor::rtf {

class FontTable;

// A list item's label, its separator included ("3.\t"); empty for none.
struct ListLabel {
    std::string text;
    // The symbol font the list draws its labels in: the one to read a
    // label's private-use glyphs in when the paragraph spells it out.
    SymbolFont symbols = SymbolFont::None;
};

// The symbol font of a label in font `font`. LibreOffice names OpenSymbol
// for its bullets without putting it in the font table: a label in a font
// the table lacks may hold its glyphs.
SymbolFont labelSymbols(const FontTable& fonts, int font);

// A character of a label as it is shown: a private-use glyph read in the
// label's symbol font, and "•" for one that stays private-use there, a glyph
// no font on this system draws as its writer meant.
char32_t labelCharacter(char32_t c, SymbolFont symbols);

enum class NumberStyle {
    Decimal,
    UpperRoman,
    LowerRoman,
    UpperLetter,
    LowerLetter,
    Bullet, // no number: the label is its text alone
    None,   // no label at all
};

// The style of a \levelnfc value; styles we do not draw count in decimal.
NumberStyle numberStyleForLevelNfc(int nfc);

// `value` as a list label shows it: 4 → "4", "IV", "iv", "D", "d"; letters go
// on as "AA", "AB" past "Z"; roman numerals beyond 3999 fall back to decimal.
std::string formatListNumber(int value, NumberStyle style);

// Label text read from \leveltext, \pntxtb or \pntxta. Bytes are kept as bytes
// until the label's font is known: in a symbol font a byte is a glyph, in any
// other a character of the font's code page.
class LabelText {
public:
    void appendByte(unsigned char byte) { chars_ += kByte + byte; }
    void appendCharacter(char32_t c) { chars_ += c; }
    void clear() { chars_.clear(); }
    const std::u32string& raw() const { return chars_; }

    // The characters, bytes decoded in `font`'s code page or glyphs.
    std::u32string decoded(const FontTable& fonts, int font, int documentCodePage) const;

    friend bool operator==(const LabelText&, const LabelText&) = default;

private:
    static constexpr char32_t kByte = 0x110000; // above every code point
    std::u32string chars_;
};

} // namespace velunor::rtf
