#pragma once
// Tip files come from Windows (Windows-1252) or from Linux editors (UTF-8).
// A line is taken as UTF-8 when it is valid UTF-8; anything else is read as
// Windows-1252, which maps every byte to some character and so never fails.
// Inside the program all text is UTF-8.

#include <string>
#include <string_view>

namespace velunor {

bool isValidUtf8(std::string_view bytes);
// How many bytes from the start form valid UTF-8 (ending at a character's end).
std::size_t validUtf8Length(std::string_view bytes);

// Appends the line's text, as UTF-8, to `out`.
void appendDecodedLine(std::string_view bytes, std::string& out);
std::string decodeLine(std::string_view bytes);

std::string windows1252ToUtf8(std::string_view bytes);
void appendWindows1252(std::string_view bytes, std::string& out);

// Characters outside Windows-1252 become '?'.
std::string utf8ToWindows1252(std::string_view text);

} // namespace velunor
