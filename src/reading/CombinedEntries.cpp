#include "reading/CombinedEntries.h"

#include <algorithm>

namespace velunor {

void CombinedEntries::add(std::unique_ptr<EntrySource> part)
{
    const std::int64_t before = ends_.empty() ? 0 : ends_.back();
    ends_.push_back(before + static_cast<std::int64_t>(part->size()));
    parts_.push_back(std::move(part));
}

std::int64_t CombinedEntries::firstOf(std::size_t part) const
{
    return (part == 0 ? 0 : ends_[part - 1]) + 1;
}

CombinedEntries::Place CombinedEntries::locate(std::int64_t index) const
{
    // The first part that ends at or after the entry; empty parts end where
    // the part before them does and are passed over.
    const auto end = std::lower_bound(ends_.begin(), ends_.end(), index);
    const auto part = static_cast<std::size_t>(end - ends_.begin());
    return {part, index - firstOf(part) + 1};
}

std::size_t CombinedEntries::size() const
{
    return ends_.empty() ? 0 : static_cast<std::size_t>(ends_.back());
}

EntryRead CombinedEntries::read(std::int64_t index, std::string& text) const
{
    text.clear();
    if (!contains(index))
        return EntryRead::Done;
    const Place place = locate(index);
    return parts_[place.part]->read(place.index, text);
}

} // namespace velunor
