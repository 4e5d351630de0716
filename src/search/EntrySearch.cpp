/*
 * Builds the wrap-around search and the hit count from an EntrySearch's forward and backward
 * scans; each result carries the ScanEnd of its last scan.
 */
#include "search/EntrySearch.h"

namespace velunor {
namespace {

FoundEntry firstForward(EntrySearch& search, const SearchQuery& query, std::int64_t first, std::int64_t last,
                        const KeepGoing& keepGoing)
{
    FoundEntry found;
    if (first > last)
        return found;
    found.end = search.forward(
        query, first, last,
        [&](std::int64_t entry) {
            found.entry = entry;
            // Returning false stops at the first hit, the lowest entry of first..last holding the
            // query.
            return false;
        },
        keepGoing);
    return found;
}

} // namespace

FoundEntry findEntry(EntrySearch& search, const SearchQuery& query, std::int64_t current,
                     SearchDirection direction, const KeepGoing& keepGoing)
{
    const auto count = static_cast<std::int64_t>(search.size());
    if (query.empty() || count == 0)
        return {};
    if (current < 0 || current > count)
        current = 0;
    if (direction == SearchDirection::Forward) {
        FoundEntry found = firstForward(search, query, current + 1, count, keepGoing);
        // A scan ended by an error or by keepGoing is returned without wrapping; with current 0
        // the first scan already covered all entries.
        if (found.entry != 0 || !found.end.complete() || current == 0)
            return found;
        return firstForward(search, query, 1, current, keepGoing);
    }
    if (current == 0)
        return search.backward(query, 1, count, keepGoing);
    FoundEntry found = current > 1 ? search.backward(query, 1, current - 1, keepGoing) : FoundEntry{};
    if (found.entry != 0 || !found.end.complete())
        return found;
    // The last hit of current..count is the nearest one going round from count downward, with
    // current itself coming last.
    return search.backward(query, current, count, keepGoing);
}

HitCount countHits(EntrySearch& search, const SearchQuery& query, std::int64_t entry,
                   const KeepGoing& keepGoing)
{
    HitCount count;
    if (query.empty() || search.size() == 0)
        return count;
    count.end = search.forward(
        query, 1, static_cast<std::int64_t>(search.size()),
        [&](std::int64_t hit) {
            ++count.total;
            if (hit <= entry)
                ++count.upTo;
            // True keeps the scan going over every entry.
            return true;
        },
        keepGoing);
    return count;
}

} // namespace velunor
