#pragma once
// What kind of tip file a path names, told by its extension; a file without
// the extension of either kind may be a saying collection, told by its content.

#include "services/FileReading.h"

#include <string_view>

namespace velunor {

enum class TipKind {
    None, // neither kind: the loader leaves such a file alone
    PlainText,
    Rtf,
    Sayings, // a collection in the fortune format, shown and sized as plain text
};

// Plain text and saying collections share the plain-text view, its zoom and
// the stored "Datei 1".
inline bool showsAsPlainText(TipKind kind)
{
    return kind == TipKind::PlainText || kind == TipKind::Sayings;
}

// Two rules tell the kind, and they differ on extensions such as "rtfd".
enum class KindRule {
    // "txt" or "rtf" as a whole, in any case; an existing saying collection
    // with any other extension that does not begin with "rtf"; else no kind.
    WholeExtension,
    // Where a file must be of one kind: an extension that begins with "rtf" is
    // RTF, every other one plain text.
    RtfPrefix,
};

TipKind kindOf(FileReading& files, std::string_view path, KindRule rule = KindRule::WholeExtension);

} // namespace velunor
