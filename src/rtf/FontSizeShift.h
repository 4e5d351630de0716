#pragma once
// The zoom's font-size shift on stored RTF text.

#include <string>
#include <string_view>

namespace velunor::rtf {

// Shifts every "\fsN" with N in 16..140 by `delta` half-points, matching as
// plain text: for i = 140 down to 16, "\fs" + i becomes "\fs" + (i + delta)
// whatever follows the digits ("\fs240" has its "24" matched), each size
// shifted at most once; then every "##" is removed from the text. Sizes below
// 16 stay; results <= 0 are written as they come out (the reader takes them
// as "no size"). A delta of 0 returns the text unchanged.
// Done in one pass with the same result as the replace-per-size rule.
std::string shiftFontSizes(std::string_view rtf, int delta);

} // namespace velunor::rtf
