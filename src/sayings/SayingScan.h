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

// Nothing when a read fails, the file is shorter than it was when opened,
// or `keepGoing` (asked before each further 4 MiB) returns false.
std::optional<std::vector<SayingSpan>> scanSayings(InputFile& file,
                                                   const std::function<bool()>& keepGoing = {});

} // namespace velunor
