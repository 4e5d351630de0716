#include "search/MemorySearch.h"

#include <algorithm>

namespace velunor {
namespace {

constexpr std::size_t kBytesBetweenAsks = std::size_t(1) << 20;

} // namespace

MemorySearch::MemorySearch(std::size_t count, EntryText text) : count_(count), text_(std::move(text)) {}

bool MemorySearch::holds(const SearchQuery& query, std::int64_t entry)
{
    const std::string_view text = text_(entry);
    sinceAsked_ += text.size() + 1;
    const auto candidate = query.prefilter().next(text, 0, text.size());
    return candidate && query.foundIn(text, *candidate);
}

bool MemorySearch::stillGoing(const KeepGoing& keepGoing)
{
    if (sinceAsked_ < kBytesBetweenAsks)
        return true;
    sinceAsked_ = 0;
    return !keepGoing || keepGoing();
}

ScanEnd MemorySearch::forward(const SearchQuery& query, std::int64_t first, std::int64_t last,
                              const std::function<bool(std::int64_t)>& hit, const KeepGoing& keepGoing)
{
    if (query.empty())
        return {};
    last = std::min<std::int64_t>(last, std::int64_t(count_));
    for (std::int64_t entry = std::max<std::int64_t>(first, 1); entry <= last; ++entry) {
        if (holds(query, entry) && !hit(entry))
            break;
        if (!stillGoing(keepGoing))
            return {0, true};
    }
    return {};
}

FoundEntry MemorySearch::backward(const SearchQuery& query, std::int64_t first, std::int64_t last,
                                  const KeepGoing& keepGoing)
{
    if (query.empty())
        return {};
    first = std::max<std::int64_t>(first, 1);
    for (std::int64_t entry = std::min<std::int64_t>(last, std::int64_t(count_)); entry >= first; --entry) {
        if (holds(query, entry))
            return {entry, {}};
        if (!stillGoing(keepGoing))
            return {0, {0, true}};
    }
    return {};
}

} // namespace velunor
