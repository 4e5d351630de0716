#pragma once
// The program keeps its texts in UTF-8, Windows takes them in UTF-16: every
// text and path crosses between the two here, at the door to the system.

#include <string>
#include <string_view>

namespace velunor {

// Bytes that are no UTF-8 become U+FFFD, as everywhere else in the program.
std::wstring wideText(std::string_view utf8);
std::string utf8Text(std::wstring_view wide);

// The path as the wide file functions take it: absolute, with '\' between
// its parts, "." and ".." resolved, and the "\\?\" prefix that lifts the limit
// of 260 characters. Device names ("NUL", "\\.\pipe\...") stay as they are,
// so that they can be recognised and refused.
std::wstring widePath(std::string_view path);

// The path as Windows shows it: '/' becomes '\', nothing else changes.
std::wstring wideDisplayPath(std::string_view path);

} // namespace velunor
