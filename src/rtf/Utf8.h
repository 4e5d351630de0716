#pragma once
// The little UTF-8 the reader and writer need.

#include <cstddef>
#include <string>
#include <string_view>

namespace velunor::rtf {

// Appends a code point; surrogates and values past U+10FFFF become U+FFFD.
void appendUtf8(std::string& out, char32_t c);

// Decodes the code point at `pos` and advances past it. Malformed or
// overlong sequences yield U+FFFD and advance by one byte, so any input ends.
char32_t nextCodePoint(std::string_view text, std::size_t& pos);

} // namespace velunor::rtf
