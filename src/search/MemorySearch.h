#pragma once
// Looks for a query in entries held in memory: the text of each is handed
// over by a function, in the bytes the file holds (or as UTF-8 text).

#include "search/EntrySearch.h"

#include <functional>
#include <string_view>

namespace velunor {

class MemorySearch : public EntrySearch {
public:
    using EntryText = std::function<std::string_view(std::int64_t)>;

    MemorySearch(std::size_t count, EntryText text);

    std::size_t size() const override { return count_; }
    ScanEnd forward(const SearchQuery& query, std::int64_t first, std::int64_t last,
                    const std::function<bool(std::int64_t)>& hit, const KeepGoing& keepGoing) override;
    FoundEntry backward(const SearchQuery& query, std::int64_t first, std::int64_t last,
                        const KeepGoing& keepGoing) override;

private:
    bool holds(const SearchQuery& query, std::int64_t entry);
    // Asks keepGoing after about a megabyte of text; false when it said no.
    bool stillGoing(const KeepGoing& keepGoing);

    std::size_t count_;
    EntryText text_;
    std::size_t sinceAsked_ = 0;
};

} // namespace velunor
