#include "sayings/SayingIndexing.h"

#include "reading/EntryIndexing.h"
#include "sayings/SayingEntries.h"

#include <string>

namespace velunor {
namespace {

// Each saying as the offsets where its first line begins and its last line's text ends.
class SayingSpans {
public:
    explicit SayingSpans(OffsetIndex& offsets) : offsets_(offsets) {}

    void text(std::string_view bytes)
    {
        if (bytes.empty())
            return;
        if (lineLength_ == 0)
            firstByte_ = bytes.front();
        lineLength_ += bytes.size();
        if (!lineBlank_ || isBlankSaying(bytes))
            return;
        lineBlank_ = false;
    }

    void line(std::uint64_t begin, std::uint64_t end, std::uint64_t)
    {
        const bool delimiter = lineLength_ == 1 && isSayingDelimiter(std::string_view(&firstByte_, 1));
        if (delimiter) {
            closeEntry();
        } else {
            if (!hasLines_)
                entryBegin_ = begin;
            hasLines_ = true;
            entryEnd_ = end;
            entryBlank_ = entryBlank_ && lineBlank_;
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
        if (hasLines_ && !entryBlank_) {
            offsets_.push(entryBegin_);
            offsets_.push(entryEnd_);
        }
        hasLines_ = false;
        entryBlank_ = true;
    }

    OffsetIndex& offsets_;
    std::uint64_t lineLength_ = 0;
    char firstByte_ = 0;
    bool lineBlank_ = true;
    bool hasLines_ = false;
    bool entryBlank_ = true;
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
