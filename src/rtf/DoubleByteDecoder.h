#pragma once
// The East Asian double-byte code pages (Shift-JIS, GBK, Hangul, Big5,
// Johab), decoded with the C library's iconv, on Windows with the system's
// own tables.

#ifndef _WIN32
#include <iconv.h>
#endif

#include <string_view>
#include <utility>
#include <vector>

namespace velunor::rtf {

class DoubleByteDecoder {
public:
    DoubleByteDecoder() = default;
    ~DoubleByteDecoder();
    DoubleByteDecoder(const DoubleByteDecoder&) = delete;
    DoubleByteDecoder& operator=(const DoubleByteDecoder&) = delete;

    // True when `byte` starts a two-byte character in `codePage`.
    static bool isLeadByte(int codePage, unsigned char byte);

    // The character of one lead and trail byte, or of a single byte; U+FFFD
    // for bytes the code page leaves undefined or a code page the system lacks.
    char32_t decode(int codePage, std::string_view bytes);

private:
#ifndef _WIN32
    iconv_t converterFor(int codePage);

    // Opened once per code page and reader; a failed open is kept too.
    std::vector<std::pair<int, iconv_t>> converters_;
#endif
};

} // namespace velunor::rtf
