#pragma once
// What this process has mapped (Linux: /proc/self/maps), to see whether a
// library or plug-in has been loaded.

#include <string_view>

namespace velunor::test {

// Whether a mapped file's path contains `fragment`.
bool isMapped(std::string_view fragment);

} // namespace velunor::test
