#pragma once
// Fonts whose glyphs are pictures rather than letters: Symbol, Wingdings,
// Webdings, and OpenSymbol's private-use glyphs. Their text is turned into
// the Unicode characters the glyphs show, so that a bullet reads as "▪" or
// "✓" in any font instead of a private-use box.

#include <cstdint>
#include <string_view>

namespace velunor::rtf {

enum class SymbolFont : std::uint8_t {
    None,
    Symbol,
    Wingdings,
    Wingdings2,
    Wingdings3,
    Webdings,
    OpenSymbol, // a Unicode font with some glyphs in the private use area
};

// The symbol font a font table name stands for, by its name alone (writers
// give such fonts \fcharset2, \fcharset0 or their locale's charset alike).
SymbolFont symbolFontNamed(std::string_view name);

// Whether the font's bytes index glyphs, whatever code page its charset names.
bool hasByteGlyphs(SymbolFont font);

// The character a glyph of `font` shows. Byte-glyph fonts take the byte
// (0x20-0xFF) or the private-use code point U+F020-U+F0FF that Windows gives
// it; OpenSymbol takes its own private-use code points. Anything else, and a
// glyph without a character of its own, comes back unchanged.
char32_t symbolCharacter(SymbolFont font, char32_t glyph);

} // namespace velunor::rtf
