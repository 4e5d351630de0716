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

// A menu caption or tool tip that shows a stored path: a menu lays out its
// captions each time it opens, so a caption is kept to a readable length and
// a tip to the longest path the system opens.
inline constexpr std::size_t kMaximumCaptionCharacters = 120;
inline constexpr std::size_t kMaximumTipCharacters = 4096;

// The text's beginning and end around "…", `limit` code points in all;
// the whole text when it is not longer. A path keeps its file name.
std::string elidedText(std::string_view text, std::size_t limit);

// The lines, each ended by CR LF. Past kMaximumListedLines, one last line
// says how many more there are.
std::string listing(const std::vector<std::string>& lines);

} // namespace velunor
