#pragma once
// Texts that a message box lists: a value of the settings file or a path may be
// megabytes long, and a message box lays out every character before it shows
// (minutes for a few MiB without a break). A listing therefore shows each
// line's beginning and a bounded number of lines; what is stored stays whole.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

inline constexpr std::size_t kMaximumListedCharacters = 200;
inline constexpr std::size_t kMaximumListedLines = 50;

// The text cut after kMaximumListedCharacters characters (code points),
// ending in "…"; the whole text when it is not longer.
std::string listedText(std::string_view text);

// The lines, each ended by CR LF. Past kMaximumListedLines, one last line
// says how many more there are.
std::string listing(const std::vector<std::string>& lines);

} // namespace velunor
