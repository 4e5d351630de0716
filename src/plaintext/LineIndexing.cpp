#include "plaintext/LineIndexing.h"

#include "reading/EntryIndexing.h"

namespace velunor {
namespace {

// Where the first line begins, then where each next one begins.
class LineOffsets {
public:
    explicit LineOffsets(OffsetIndex& offsets) : offsets_(offsets) {}

    void text(std::string_view) {}
    void line(std::uint64_t begin, std::uint64_t, std::uint64_t next)
    {
        if (offsets_.empty())
            offsets_.push(begin);
        offsets_.push(next);
    }
    std::size_t count() const { return offsets_.empty() ? 0 : offsets_.size() - 1; }
    void finish() {}

private:
    OffsetIndex& offsets_;
};

} // namespace

IndexedFile indexLines(FileReading& files, std::string_view path, const KeepIndexing& keepGoing,
                       std::size_t pieceBytes)
{
    return indexEntries<LineOffsets>(files, path, FileEntries::Layout::Lines, keepGoing, pieceBytes);
}

} // namespace velunor
