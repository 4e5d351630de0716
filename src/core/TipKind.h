#pragma once
// What kind of tip file a path names, told by its extension.

#include <string_view>

namespace velunor {

enum class TipKind {
    None, // neither kind: the loader leaves such a file alone
    PlainText,
    Rtf,
};

// Two rules tell the kind, and they differ on extensions such as "rtfd".
enum class KindRule {
    // "txt" or "rtf" as a whole, in any case; every other extension is of no kind.
    WholeExtension,
    // Where a file must be of one kind: an extension that begins with "rtf" is
    // RTF, every other one plain text.
    RtfPrefix,
};

TipKind kindOf(std::string_view path, KindRule rule = KindRule::WholeExtension);

} // namespace velunor
