#pragma once
// Finds the entries of a saying collection without gathering their text:
// large reads and a search for '%' bytes, so that indexing a collection
// costs about what reading it from memory costs. The entries are exactly
// those the full read takes (SayingSplitter over the lines of
// TipFileReader): lines end at CR LF, a lone CR or a lone LF, a byte-order
// mark starts no line, and blank entries are left out.

#include "sayings/SayingIndex.h"
#include "services/FileReading.h"

#include <functional>
#include <optional>
#include <vector>

namespace velunor {

constexpr std::size_t kSayingScanPiece = 4 << 20;

// Nothing when a read fails, the file is shorter than it was when opened,
// or `keepGoing` (asked before each further piece) returns false. Tests
// pass small pieces to try the edges between them.
std::optional<std::vector<SayingSpan>> scanSayings(InputFile& file,
                                                   const std::function<bool()>& keepGoing = {},
                                                   std::size_t pieceSize = kSayingScanPiece);

} // namespace velunor
