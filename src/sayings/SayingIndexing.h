#pragma once
// The full read of a saying collection: where each saying's text begins and
// ends, found as SayingSplitter finds the sayings, without keeping their text.
// Blank sayings are left out; a saying that a failed read cuts off too.

#include "reading/IndexedFile.h"
#include "reading/LineScanner.h"
#include "services/FileReading.h"

#include <string_view>

namespace velunor {

// `pieceBytes`: how much is read at a time.
IndexedFile indexSayings(FileReading& files, std::string_view path, const KeepIndexing& keepGoing,
                         std::size_t pieceBytes = LineScanner::kPieceBytes);

} // namespace velunor
