#pragma once
// Looking for a query in the entries of a tip file, wherever their text lies.
// Entries count from 1. A scan asks `keepGoing` now and then (a file scan
// after each piece it read) and ends at once when it says no.

#include "reading/ScanEnd.h"
#include "search/SearchQuery.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace velunor {

enum class SearchDirection { Forward, Backward };

using KeepGoing = std::function<bool()>;

struct FoundEntry {
    std::int64_t entry = 0; // 0: none holds the query
    ScanEnd end;
};

struct HitCount {
    std::size_t total = 0; // entries that hold the query
    std::size_t upTo = 0;  // of them, those at or before the entry asked about
    ScanEnd end;
};

class EntrySearch {
public:
    virtual ~EntrySearch() = default;
    virtual std::size_t size() const = 0;

    // Calls `hit` for each entry of first..last that holds the query, in
    // order, until it returns false.
    virtual ScanEnd forward(const SearchQuery& query, std::int64_t first, std::int64_t last,
                            const std::function<bool(std::int64_t)>& hit, const KeepGoing& keepGoing) = 0;
    // The last entry of first..last that holds the query.
    virtual FoundEntry backward(const SearchQuery& query, std::int64_t first, std::int64_t last,
                                const KeepGoing& keepGoing) = 0;
};

// The next entry after `current` (or before it) that holds the query, going
// round past the end: `current` itself comes last. With `current` 0 the
// search begins at the first entry (or the last).
FoundEntry findEntry(EntrySearch& search, const SearchQuery& query, std::int64_t current,
                     SearchDirection direction, const KeepGoing& keepGoing);

// How many entries hold the query, and how many of them lie at or before `entry`.
HitCount countHits(EntrySearch& search, const SearchQuery& query, std::int64_t entry,
                   const KeepGoing& keepGoing);

} // namespace velunor
