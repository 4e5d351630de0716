#pragma once
// File names against the patterns of '*' and '?' that file dialogs and
// searches for files take.

#include <string_view>

namespace velunor {

// Whether a file name matches a pattern of '*' and '?' wildcards, ignoring the
// case of ASCII letters as the desktop's file search does.
bool matchesWildcard(std::string_view name, std::string_view pattern);

// Whether a file name matches one of the ';'-separated patterns of a file
// filter, each taken whole (a blank is part of its pattern). As on Windows,
// "*.*" stands for every name, also one without a dot, and "*." for the names
// without a dot.
bool matchesFilterPatterns(std::string_view name, std::string_view patterns);

} // namespace velunor
