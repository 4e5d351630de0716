#pragma once
// The full read of a saying collection: where each saying begins and where
// the '%' line after it begins (or the file ends), found by the rules
// SayingSplitter follows, without keeping their text. These are the spans of
// this program's own index, which is written from them. Blank sayings are
// left out; a saying that a failed read cuts off too.

#include "reading/IndexedFile.h"
#include "reading/LineScanner.h"
#include "services/FileReading.h"

#include <string_view>

namespace velunor {

// `pieceBytes`: how much is read at a time.
IndexedFile indexSayings(FileReading& files, std::string_view path, const KeepIndexing& keepGoing,
                         std::size_t pieceBytes = LineScanner::kPieceBytes);

} // namespace velunor
