#pragma once
// What a full read that keeps offsets hands back.

#include "reading/FileEntries.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace velunor {

struct IndexedFile {
    std::unique_ptr<FileEntries> entries; // none when the open failed; else those found before an end
    int error = 0;                        // the errno of a failed open or read
    bool stopped = false;                 // the caller stopped the read
};

// Asked after each piece of the file with the number of entries found so far;
// false stops the read.
using KeepIndexing = std::function<bool(std::size_t entriesSoFar)>;

} // namespace velunor
