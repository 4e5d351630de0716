#pragma once
// The full read of a plain-text tip file: where each line lies, as
// TipFileReader would hand the lines on, without keeping their text.

#include "reading/IndexedFile.h"
#include "reading/LineScanner.h"
#include "services/FileReading.h"

#include <string_view>

namespace velunor {

// `pieceBytes`: how much is read at a time.
IndexedFile indexLines(FileReading& files, std::string_view path, const KeepIndexing& keepGoing,
                       std::size_t pieceBytes = LineScanner::kPieceBytes);

} // namespace velunor
