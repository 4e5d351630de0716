#include "sayings/SayingIndexing.h"

#include "reading/EntryIndexing.h"
#include "sayings/SayingEntries.h"

#include <algorithm>
#include <string>

namespace velunor {
namespace {

// Each saying as the offsets where its first line begins and where the '%'
// line after it begins, or the file ends: the spans of this program's own index.
class SayingSpans {
public:
    explicit SayingSpans(OffsetIndex& offsets) : offsets_(offsets) {}

    void text(std::string_view bytes)
    {
        if (bytes.empty())
            return;
        if (lineLength_ < sizeof lineStart_)
            std::copy_n(bytes.begin(), std::min(bytes.size(), sizeof lineStart_ - lineLength_),
                        lineStart_ + lineLength_);
        lineLength_ += bytes.size();
        if (lineBlank_ && !isBlankSaying(bytes))
            lineBlank_ = false;
    }

    void line(std::uint64_t begin, std::uint64_t, std::uint64_t next)
    {
        // A delimiter is short: its first bytes tell it.
        const bool delimiter = lineLength_ <= sizeof lineStart_ &&
            isSayingDelimiter(std::string_view(lineStart_, static_cast<std::size_t>(lineLength_)));
        if (delimiter) {
            closeEntry();
        } else {
            if (!boundaries_.open())
                entryBegin_ = begin;
            boundaries_.join(lineBlank_);
            entryEnd_ = next;
        }
        lineLength_ = 0;
        lineBlank_ = true;
    }

    std::size_t count() const { return offsets_.size() / 2; }
    // The last saying needs no '%' line to end it.
    void finish() { closeEntry(); }

private:
    void closeEntry()
    {
        if (boundaries_.close()) {
            offsets_.push(entryBegin_);
            offsets_.push(entryEnd_);
        }
    }

    OffsetIndex& offsets_;
    SayingBoundaries boundaries_;
    std::uint64_t lineLength_ = 0;
    char lineStart_[2] = {};
    bool lineBlank_ = true;
    std::uint64_t entryBegin_ = 0;
    std::uint64_t entryEnd_ = 0;
};

} // namespace

IndexedFile indexSayings(FileReading& files, std::string_view path, const KeepIndexing& keepGoing,
                         std::size_t pieceBytes)
{
    return indexEntries<SayingSpans>(files, path, FileEntries::Layout::Spans, keepGoing, pieceBytes);
}

} // namespace velunor
