#pragma once
// Writing and reading one UTF-8 character at a time.

#include <cstddef>
#include <string>
#include <string_view>

namespace velunor {

// Appends a code point; surrogates and values past U+10FFFF become U+FFFD.
void appendUtf8(std::string& out, char32_t c);

// Decodes the code point at `pos` and advances past it. Malformed or
// overlong sequences yield U+FFFD and advance by one byte, so any input ends.
char32_t nextCodePoint(std::string_view text, std::size_t& pos);

} // namespace velunor
