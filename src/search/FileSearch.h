#pragma once
// Looks for a query in the bytes of a tip file through the bounds of its
// entries: the file is read in pieces of a megabyte, the query's anchor is
// searched in each, and only an entry a candidate lies in is read whole and
// decoded to tell. A hit's offset becomes its entry by halving over the
// entries' beginnings.

#include "search/EntryBounds.h"
#include "search/EntrySearch.h"
#include "services/FileReading.h"

#include <string>
#include <vector>

namespace velunor {

class FileSearch : public EntrySearch {
public:
    static constexpr std::size_t kPieceBytes = std::size_t(1) << 20;

    FileSearch(InputFile& file, const EntryBounds& bounds, std::size_t pieceBytes = kPieceBytes);

    std::size_t size() const override { return bounds_.count(); }
    ScanEnd forward(const SearchQuery& query, std::int64_t first, std::int64_t last,
                    const std::function<bool(std::int64_t)>& hit, const KeepGoing& keepGoing) override;
    FoundEntry backward(const SearchQuery& query, std::int64_t first, std::int64_t last,
                        const KeepGoing& keepGoing) override;

private:
    // What a piece of the file tells about the entries whose candidates lie in it.
    struct PieceVerdict {
        int error = 0;
        bool stop = false;        // the hit callback had enough
        std::int64_t lowest = 0;  // the first entry decided
        std::int64_t latest = 0;  // the last entry decided
        std::int64_t highest = 0; // the last entry that holds the query
    };
    // Decides each entry of (after, before) that a candidate in the piece
    // at `position` lies in, in order.
    PieceVerdict decidePiece(const SearchQuery& query, std::uint64_t position, std::string_view piece,
                             std::size_t anchorLimit, std::int64_t after, std::int64_t before,
                             const std::function<bool(std::int64_t)>& hit);
    // Whether entry `entry`, of which a candidate lies in the piece, holds the query.
    bool holds(const SearchQuery& query, std::int64_t entry, std::uint64_t position, std::string_view piece,
               const BytePrefilter::Candidate& candidate, int& error);

    // Whether the entry [begin, end) lies in a stretch of the file known to
    // be valid UTF-8. A stretch is measured from the first entry asked about
    // to the first byte that breaks it (or the piece's end), so that the
    // entries after it are told without reading them again.
    bool inValidUtf8(std::uint64_t begin, std::uint64_t end, std::uint64_t position, std::string_view piece);

    InputFile& file_;
    const EntryBounds& bounds_;
    // A piece holds more than the overlap of two pieces, however long the query.
    std::size_t pieceBytes(const SearchQuery& query);

    std::size_t pieceBytes_;
    std::vector<char> buffer_;
    std::string entryBytes_;
    std::uint64_t utf8From_ = 0;
    std::uint64_t utf8To_ = 0;
};

} // namespace velunor
