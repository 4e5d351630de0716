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

// The kind a loader reads: "txt" or "rtf" as a whole, in any case (but the
// favourites file "Favoriten.txt" is a saying collection once it holds a
// '%' line); an existing
// saying collection with any other extension that does not begin with "rtf"
// (told by its content); else no kind.
TipKind kindOf(FileReading& files, std::string_view path);

// Where a file must be of one of the two kinds (the "RTF-Fenster" box, the
// default file to fall back to, the key a recent file is remembered in): an
// extension that begins with "rtf" is RTF, every other one plain text. The
// two rules part on extensions such as "rtfd".
bool namesRtf(std::string_view path);

} // namespace velunor
