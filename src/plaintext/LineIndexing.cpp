#include "plaintext/LineIndexing.h"

#include <string>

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

private:
    OffsetIndex& offsets_;
};

} // namespace

IndexedFile indexLines(FileReading& files, std::string_view path, const KeepIndexing& keepGoing,
                       std::size_t pieceBytes)
{
    OpenedFile opened = files.open(path);
    if (!opened.file)
        return {nullptr, opened.error, false};
    InputFile& file = *opened.file;
    auto entries = std::make_unique<FileEntries>(files, std::string(path), std::move(opened.file),
                                                 FileEntries::Layout::Lines);
    LineOffsets sink(entries->offsets());
    LineScanner scanner(pieceBytes);
    const ScanEnd end = scanner.scan(file, sink, [&] { return keepGoing(sink.count()); });
    return {std::move(entries), end.error, end.stopped};
}

} // namespace velunor
