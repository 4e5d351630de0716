#pragma once
// Byte-to-Unicode decoding for the code pages RTF files name through
// \ansicpg, \pc, \pca, \mac, \fcharset and \cpg.

#include <optional>

namespace velunor::rtf {

// Windows' CP_SYMBOL: fonts like Symbol or Wingdings whose glyphs have no
// Unicode meaning. Their bytes map to the private use area U+F0xx, the same
// convention Windows applies; SymbolFonts turns those of known fonts into
// the characters they show.
inline constexpr int kSymbolCodePage = 42;

// The code page of a \fcharset value; 0 for DEFAULT_CHARSET, meaning "the
// document's code page". Unknown charsets also give 0.
int codePageForCharset(int charset);

// True for the East Asian code pages whose characters take a lead and a
// trail byte (DoubleByteDecoder decodes them).
bool isDoubleByteCodePage(int codePage);

// The character of one byte. Bytes below 0x80 are ASCII; code pages we have no table for fall back to
// Windows-1252; bytes a code page leaves undefined give U+FFFD, as do all bytes from 0x80 of a double-byte
// code page.
char32_t decodeByte(int codePage, unsigned char byte);

// The Windows-1252 byte (0x80-0xFF) for a character, if it has one.
std::optional<unsigned char> encodeWindows1252(char32_t c);

} // namespace velunor::rtf
