#pragma once
// Byte-to-Unicode decoding for the code pages RTF files name through
// \ansicpg, \pc, \pca, \mac, \fcharset and \cpg.

#include <optional>

namespace velunor::rtf {

// Windows' CP_SYMBOL: fonts like Symbol or Wingdings whose glyphs have no
// Unicode meaning. Their bytes map to the private use area U+F0xx, the same
// convention Windows applies, so the glyph survives a write and re-read.
inline constexpr int kSymbolCodePage = 42;

// The font named "Symbol" (\fcharset2) is the one symbol font whose glyphs
// stand for real characters: Greek letters, arrows, mathematical signs. Its
// text decodes to those characters; this is no Windows code page number.
inline constexpr int kSymbolFontCodePage = 1000042;

// The code page of a \fcharset value; 0 for DEFAULT_CHARSET, meaning "the
// document's code page". Unknown charsets also give 0.
int codePageForCharset(int charset);

// True for the East Asian code pages whose characters take a lead and a
// trail byte (DoubleByteDecoder decodes them).
bool isDoubleByteCodePage(int codePage);

// The character of one byte. Bytes below 0x80 are ASCII everywhere but in the
// Symbol font; code pages we have no table for fall back to Windows-1252;
// bytes a code page leaves undefined give U+FFFD, as do all bytes from 0x80
// of a double-byte code page.
char32_t decodeByte(int codePage, unsigned char byte);

// The character a Symbol font glyph stands for, given as its byte or as the
// private-use code point U+F0xx that Windows gives it; other code points come
// back unchanged.
char32_t decodeSymbolFont(char32_t glyph);

// The Windows-1252 byte (0x80-0xFF) for a character, if it has one.
std::optional<unsigned char> encodeWindows1252(char32_t c);

} // namespace velunor::rtf
