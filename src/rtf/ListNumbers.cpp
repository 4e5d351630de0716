/*
 * Turns list numbers and label text into the characters a label shows. numberStyleForLevelNfc
 * picks a style, and formatListNumber renders a counter in it through the roman and letters
 * helpers. LabelText::decoded, labelSymbols and labelCharacter resolve a label's stored bytes and
 * private-use glyphs once the label's font, and with it the symbol font, is known.
 */
#include "rtf/ListNumbers.h"

#include "rtf/CodePage.h"
#include "rtf/FontTable.h"
#include "rtf/SymbolFonts.h"

#include <array>
#include <utility>

namespace velunor::rtf {

NumberStyle numberStyleForLevelNfc(int nfc)
{
    // Only 1, 2, 3, 4, 23 and 255 are mapped; every other value, 0 and negatives included, counts
    // in decimal.
    switch (nfc) {
    case 1:
        return NumberStyle::UpperRoman;
    case 2:
        return NumberStyle::LowerRoman;
    case 3:
        return NumberStyle::UpperLetter;
    case 4:
        return NumberStyle::LowerLetter;
    case 23:
        return NumberStyle::Bullet;
    case 255:
        return NumberStyle::None;
    default:
        return NumberStyle::Decimal;
    }
}

namespace {

std::string roman(int value, bool upper)
{
    static constexpr std::array<std::pair<int, const char*>, 13> kDigits = {{{1000, "m"},
                                                                             {900, "cm"},
                                                                             {500, "d"},
                                                                             {400, "cd"},
                                                                             {100, "c"},
                                                                             {90, "xc"},
                                                                             {50, "l"},
                                                                             {40, "xl"},
                                                                             {10, "x"},
                                                                             {9, "ix"},
                                                                             {5, "v"},
                                                                             {4, "iv"},
                                                                             {1, "i"}}};
    std::string result;
    // Greedy subtraction from the largest amount down: 1994 takes m (994 left), cm (94), xc (4),
    // iv, giving "mcmxciv".
    for (const auto& [amount, digits] : kDigits) {
        for (; value >= amount; value -= amount)
            result += digits;
    }
    if (upper) {
        // The table holds only lowercase ASCII letters, so shifting each by 'A' - 'a' upper-cases
        // the whole result.
        for (char& c : result)
            c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

std::string letters(int value, bool upper)
{
    std::string result;
    // Counting without a zero digit: each step takes (value - 1) % 26 as the last letter and
    // inserts it in front. 27 gives "aa", and 28 gives 'b', then (27) / 26 = 1 gives 'a', so "ab".
    // A value of 0 or less gives an empty string.
    for (; value > 0; value = (value - 1) / 26)
        result.insert(result.begin(), static_cast<char>((upper ? 'A' : 'a') + (value - 1) % 26));
    return result;
}

} // namespace

std::string formatListNumber(int value, NumberStyle style)
{
    switch (style) {
    case NumberStyle::UpperRoman:
    case NumberStyle::LowerRoman:
        // Values outside 1..3999 break out and are written in decimal.
        if (value > 0 && value < 4000)
            return roman(value, style == NumberStyle::UpperRoman);
        break;
    case NumberStyle::UpperLetter:
    case NumberStyle::LowerLetter:
        // Beyond some hundred thousand, letters would make a label longer than a line.
        if (value > 0 && value < 500000)
            return letters(value, style == NumberStyle::UpperLetter);
        break;
    case NumberStyle::Bullet:
    case NumberStyle::None:
        // The number part is empty; the label is made of its text alone, or of nothing.
        return {};
    case NumberStyle::Decimal:
        break;
    }
    // Decimal, and any value the cases above refused (0, negatives, too large), e.g. 0 → "0".
    return std::to_string(value);
}

SymbolFont labelSymbols(const FontTable& fonts, int font)
{
    const FontEntry* entry = fonts.find(font);
    // A font missing from the table still yields OpenSymbol rather than None, so its private-use
    // glyphs get looked up.
    return entry != nullptr ? entry->symbols : SymbolFont::OpenSymbol;
}

char32_t labelCharacter(char32_t c, SymbolFont symbols)
{
    // U+E000 to U+F8FF, the Basic Multilingual Plane's private use area.
    const auto privateUse = [](char32_t glyph) { return glyph >= 0xE000 && glyph <= 0xF8FF; };
    if (!privateUse(c))
        return c;
    c = symbolCharacter(symbols, c);
    // A glyph the symbol font does not move out of private use becomes U+2022, the bullet.
    return privateUse(c) ? char32_t{0x2022} : c;
}

std::u32string LabelText::decoded(const FontTable& fonts, int font, int documentCodePage) const
{
    const FontEntry* entry = fonts.find(font);
    const SymbolFont symbols = labelSymbols(fonts, font);
    // The font's own code page when the table knows the font and it names one; otherwise the
    // document's.
    const int codePage = entry != nullptr && entry->codePage != 0 ? entry->codePage : documentCodePage;
    std::u32string result;
    result.reserve(chars_.size());
    for (const char32_t c : chars_) {
        // appendByte stores a byte as kByte + byte, above every code point, so subtracting kByte
        // recovers it. A symbol font with byte glyphs maps it to a glyph; any other font decodes
        // it in the code page.
        if (c >= kByte) {
            const auto byte = static_cast<unsigned char>(c - kByte);
            result += hasByteGlyphs(symbols) ? symbolCharacter(symbols, byte) : decodeByte(codePage, byte);
        } else {
            // Characters given as Unicode are also passed through symbolCharacter for the label's
            // symbol font.
            result += symbolCharacter(symbols, c);
        }
    }
    return result;
}

} // namespace velunor::rtf
