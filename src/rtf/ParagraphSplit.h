#pragma once
// Loading a tip file: one RTF document per paragraph.

#include <string>
#include <string_view>
#include <vector>

namespace velunor::rtf {

// writeParagraph for every paragraph of `rtf`, empty ones included. Each
// paragraph is written as soon as it is read, so the whole RichDocument is
// never held: a large file costs little more than its pieces.
std::vector<std::string> splitParagraphs(std::string_view rtf);

} // namespace velunor::rtf
