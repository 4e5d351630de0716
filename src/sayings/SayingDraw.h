#pragma once
// The quick start for saying collections: one entry drawn at random with a
// bounded read, whatever the size of the collection.
//
// With an index that fits the collection (strfile's beside it, or else this
// program's own from its cache), each entry is equally likely and the draw
// reads the index's header, the entry's offsets and the entry itself. A
// drawn entry that does not sit where the index says (the collection was
// edited after the index was written) makes the draw give up on the index.
// Without an index, a random byte is drawn and the entry it lies in is taken,
// so a long entry is likelier than a short one. A caller that keeps rounds
// through the entries chooses the indexed entry itself.
//
// An entry too long for the bounded read, or a blank one, is replaced by
// another draw. When a few draws find nothing, with an index the draw walks
// on from the last one to the next entry it can take. Without one (a
// collection of one huge entry and a few short ones) it passes once through
// the whole collection and takes one of the entries that fit, each as
// likely. Nothing is drawn only when the collection holds no entry that fits
// the bounds.

#include "sayings/SayingIndex.h"
#include "services/Services.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace velunor {

// This program's own index of the collection, asked for only when no
// strfile index fits; nothing when there is none that fits it as it is now.
using CachedIndexLookup = std::function<std::optional<SayingIndex>()>;

// Which entry (from 0) of an index's `count` the draw reads next; nothing
// leaves it to the random source. Asked again when the chosen entry cannot
// be taken (blank, or too long for the bounded read).
using EntryChoice = std::function<std::optional<std::uint64_t>(std::uint64_t count)>;

// The entry as raw bytes, its lines joined by LF; nothing when no entry
// could be found within the bounds of the read. The walk through a large
// collection calls `keepGoing` after each few hundred KiB; when it returns
// false, the draw stops and gives nothing.
std::optional<std::string> drawSaying(FileReading& files, const std::filesystem::path& collection,
                                      RandomSource& random, const std::function<bool()>& keepGoing = {},
                                      const CachedIndexLookup& cachedIndex = {},
                                      const EntryChoice& chooseEntry = {});

} // namespace velunor
