#include "sayings/SayingDraw.h"

#include "paths/PathText.h"
#include "reading/FileContent.h"
#include "sayings/SayingEntries.h"
#include "sayings/SayingIndex.h"
#include "sayings/StrfileIndex.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace velunor {
namespace {

constexpr int kDraws = 8;
// How far a draw without index looks on either side of its random byte, and
// the longest entry a draw with index reads: sayings are short, and a draw
// must stay cheap on any file.
constexpr std::uint64_t kReach = 64 << 10;
constexpr std::uint64_t kLongestIndexedSpan = 1 << 20;
// The walk through a collection reads this much at a time, and lets the
// caller's window answer after each such read.
constexpr std::size_t kWalkBlock = 256 << 10;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Calls the caller's keepGoing after each kWalkBlock bytes a walk has read.
class Pacer {
public:
    explicit Pacer(const std::function<bool()>& keepGoing) : keepGoing_(keepGoing) {}

    // False once the caller asked to stop.
    bool read(std::uint64_t bytes)
    {
        sinceLast_ += bytes;
        if (sinceLast_ < kWalkBlock)
            return !stopped_;
        sinceLast_ = 0;
        if (keepGoing_ && !keepGoing_())
            stopped_ = true;
        return !stopped_;
    }
    bool stopped() const { return stopped_; }

private:
    const std::function<bool()>& keepGoing_;
    std::uint64_t sinceLast_ = 0;
    bool stopped_ = false;
};

// A piece of the collection held in memory, with the line rules of tip
// files: a line ends at CR LF, a lone CR or a lone LF.
class Piece {
public:
    // A piece that is not complete (the file shrank, or a read failed) is not to be looked into.
    Piece(InputFile& file, std::uint64_t begin, std::uint64_t end, std::uint64_t fileLength)
        : begin_(begin), endsFile_(end == fileLength)
    {
        const auto length = static_cast<std::size_t>(end - begin);
        if (std::optional<std::string> bytes = readFileRange(file, begin, length)) {
            bytes_ = std::move(*bytes);
            complete_ = bytes_.size() == length;
        }
    }

    bool complete() const { return complete_; }
    std::uint64_t begin() const { return begin_; }
    std::uint64_t end() const { return begin_ + bytes_.size(); }

    struct Line {
        std::string_view text;
        std::uint64_t start; // file positions
        std::uint64_t next;
        bool whole; // its line break lies in the piece, or the file ends with it
    };

    Line lineAt(std::uint64_t position) const
    {
        const auto at = static_cast<std::size_t>(position - begin_);
        std::string_view rest = std::string_view(bytes_).substr(at);
        std::size_t skipped = 0;
        if (position == 0 && rest.starts_with(kByteOrderMark))
            skipped = kByteOrderMark.size();
        rest.remove_prefix(skipped);
        const std::size_t stop = rest.find_first_of("\r\n");
        if (stop == std::string_view::npos)
            return {rest, position, end(), endsFile_};
        std::size_t next = stop + 1;
        if (rest[stop] == '\r' && next < rest.size() && rest[next] == '\n')
            ++next;
        return {rest.substr(0, stop), position, position + skipped + next, true};
    }

    // The position after the first line break, where the first whole line begins.
    std::optional<std::uint64_t> firstLineStart() const
    {
        const Line cut = lineAt(begin_);
        if (cut.next == end() && !endsFile_)
            return std::nullopt;
        return cut.next;
    }

    // The byte at a file position; NUL outside the piece.
    char byteAt(std::uint64_t position) const
    {
        if (position < begin_ || position - begin_ >= bytes_.size())
            return '\0';
        return bytes_[static_cast<std::size_t>(position - begin_)];
    }

    bool startsWith(std::uint64_t position, std::string_view text) const
    {
        if (position < begin_ || position - begin_ > bytes_.size())
            return false;
        return std::string_view(bytes_).substr(static_cast<std::size_t>(position - begin_)).starts_with(text);
    }

private:
    std::string bytes_;
    std::uint64_t begin_;
    bool endsFile_;
    bool complete_ = false;
};

// The entry made of the lines from `start` up to `stop`.
std::optional<std::string> entryBetween(const Piece& piece, std::uint64_t start, std::uint64_t stop)
{
    SayingSplitter splitter;
    for (std::uint64_t position = start; position < stop;) {
        const Piece::Line line = piece.lineAt(position);
        splitter.addLine(line.text);
        position = line.next;
    }
    if (!splitter.finish())
        return std::nullopt;
    return splitter.entry();
}

// Passed: blank, or too long for a bounded read; another draw takes its place.
enum class IndexedDraw { Entry, Passed, Mismatch };

// Entry k as the index places it: right after a delimiter line (or at the
// start of the file), with only delimiter lines between it and the next
// entry, and as long as the index's bounds allow.
IndexedDraw readIndexedEntry(InputFile& file, std::uint64_t fileLength, StrfileIndex& index, std::uint32_t k,
                             std::string& entry, Pacer& pacer)
{
    const auto span = index.span(k);
    if (!span)
        return IndexedDraw::Mismatch;
    if (span->end - span->begin > kLongestIndexedSpan)
        return IndexedDraw::Passed;
    const std::uint64_t lookBack = std::min<std::uint64_t>(span->begin, 3);
    const Piece piece(file, span->begin - lookBack, span->end, fileLength);
    pacer.read(span->end - span->begin);
    if (!piece.complete())
        return IndexedDraw::Mismatch;
    if (span->begin > 0) {
        const bool delimiterBefore = piece.startsWith(span->begin - 2, "%\n") &&
            (span->begin == 2 || piece.startsWith(span->begin - 3, "\n") ||
             piece.startsWith(span->begin - 3, "\r"));
        if (!delimiterBefore)
            return IndexedDraw::Mismatch;
    }

    std::uint64_t position = span->begin;
    std::uint64_t entryEnd = span->end;
    bool closed = false;
    while (position < span->end) {
        const Piece::Line line = piece.lineAt(position);
        // A span that ends inside a line cuts it: "%" may begin a longer line.
        if (!line.whole)
            return IndexedDraw::Mismatch;
        if (isSayingDelimiter(line.text)) {
            if (!closed)
                entryEnd = line.start;
            closed = true;
        } else if (closed) {
            return IndexedDraw::Mismatch;
        }
        position = line.next;
    }
    if (!closed && span->end != fileLength)
        return IndexedDraw::Mismatch;
    const std::uint64_t length = entryEnd - span->begin;
    if (length < index.header().shortest || length > index.header().longest)
        return IndexedDraw::Mismatch;

    auto text = entryBetween(piece, span->begin, entryEnd);
    if (!text)
        return IndexedDraw::Passed;
    entry = std::move(*text);
    return IndexedDraw::Entry;
}

bool isLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

// Entry k as this program's own index places it: right after a '%' line
// (or at the start of the file), up to the next '%' line or the end of the
// file, with no '%' line and not only blanks between.
IndexedDraw readCachedEntry(InputFile& file, std::uint64_t fileLength, SayingIndex& index, std::uint64_t k,
                            std::string& entry, Pacer& pacer)
{
    const auto span = index.span(k);
    if (!span || span->end > fileLength)
        return IndexedDraw::Mismatch;
    if (span->end - span->begin > kLongestIndexedSpan)
        return IndexedDraw::Passed;
    // Enough before it for "\n%\r\n" or a byte-order mark and "%\r\n", and after it for "%\r\n".
    const std::uint64_t pieceBegin = span->begin - std::min<std::uint64_t>(span->begin, 6);
    const Piece piece(file, pieceBegin, std::min(fileLength, span->end + 2), fileLength);
    pacer.read(span->end - span->begin);
    if (!piece.complete())
        return IndexedDraw::Mismatch;
    const auto byte = [&](std::uint64_t position) { return piece.byteAt(position); };
    const auto startsLine = [&](std::uint64_t position) {
        return position == 0 || (position == kByteOrderMark.size() && piece.startsWith(0, kByteOrderMark)) ||
            isLineBreak(byte(position - 1));
    };
    // The first line of a file with a byte-order mark begins after it.
    const bool firstLine =
        span->begin == 0 || (span->begin == kByteOrderMark.size() && piece.startsWith(0, kByteOrderMark));
    if (!firstLine) {
        const std::uint64_t b = span->begin;
        // Not between the CR and the LF of one line break.
        if (b < 2 || !isLineBreak(byte(b - 1)) || (byte(b - 1) == '\r' && byte(b) == '\n'))
            return IndexedDraw::Mismatch;
        const std::uint64_t mark = b >= 3 && piece.startsWith(b - 3, "%\r\n") ? b - 3 : b - 2;
        if (byte(mark) != '%' || !startsLine(mark))
            return IndexedDraw::Mismatch;
    }
    if (span->end < fileLength) {
        const std::uint64_t e = span->end;
        if (byte(e) != '%' || !isLineBreak(byte(e - 1)) || (e + 1 < fileLength && !isLineBreak(byte(e + 1))))
            return IndexedDraw::Mismatch;
    }
    for (std::uint64_t position = span->begin; position < span->end;) {
        const Piece::Line line = piece.lineAt(position);
        if (!line.whole || line.next > span->end || isSayingDelimiter(line.text))
            return IndexedDraw::Mismatch;
        position = line.next;
    }
    auto text = entryBetween(piece, span->begin, span->end);
    if (!text)
        return IndexedDraw::Mismatch;
    entry = std::move(*text);
    return IndexedDraw::Entry;
}

// The entry in which byte p lies; a delimiter line belongs to the entry it
// closes, and a blank entry passes the draw on to the next one.
std::optional<std::string> entryAroundByte(InputFile& file, std::uint64_t fileLength, std::uint64_t p)
{
    // One byte more before the reach, to tell whether the reach begins a line.
    const std::uint64_t begin = p > kReach ? p - kReach - 1 : 0;
    const std::uint64_t end = std::min(fileLength, p + kReach + 1);
    const Piece piece(file, begin, end, fileLength);
    if (!piece.complete())
        return std::nullopt;
    const auto firstLine = begin == 0 ? std::optional<std::uint64_t>(0) : piece.firstLineStart();
    if (!firstLine || *firstLine > p)
        return std::nullopt;

    bool startKnown = begin == 0;
    std::uint64_t start = *firstLine;
    for (std::uint64_t position = *firstLine; position < piece.end();) {
        const Piece::Line line = piece.lineAt(position);
        if (!line.whole)
            return std::nullopt;
        if (isSayingDelimiter(line.text)) {
            if (line.next > p && startKnown) {
                if (auto entry = entryBetween(piece, start, line.start))
                    return entry;
            }
            start = line.next;
            startKnown = true;
        }
        position = line.next;
    }
    if (!startKnown || piece.end() != fileLength)
        return std::nullopt;
    return entryBetween(piece, start, fileLength);
}

// The entry made of the lines from `start` up to `stop`, read on its own.
std::optional<std::string> readEntry(InputFile& file, std::uint64_t fileLength, std::uint64_t start,
                                     std::uint64_t stop)
{
    const Piece piece(file, start, stop, fileLength);
    if (!piece.complete())
        return std::nullopt;
    return entryBetween(piece, start, stop);
}

struct DelimiterLine {
    std::uint64_t start;
    std::uint64_t next; // after its line break
};

// Finds the lines that hold only '%', a block at a time, as the full read
// would split the file: after CR LF, a lone CR, a lone LF or the byte-order mark.
class DelimiterScan {
public:
    DelimiterScan(InputFile& file, std::uint64_t length, Pacer& pacer)
        : file_(file), length_(length), pacer_(pacer)
    {
        const std::optional<std::string> head = readFileRange(file, 0, kByteOrderMark.size());
        if (head && *head == kByteOrderMark)
            firstLine_ = kByteOrderMark.size();
    }

    // The first delimiter line that starts at or after `from`; nothing at
    // the end of the file, and nothing once a read failed or the caller
    // asked to stop (ended() then tells).
    std::optional<DelimiterLine> next(std::uint64_t from)
    {
        for (std::uint64_t q = from; q < length_ && !ended_;) {
            // One byte before the block and two after it tell where its lines begin and end.
            const std::uint64_t begin = q > 0 ? q - 1 : 0;
            if (!holds(begin, q) && !load(begin, std::min(length_, q + kWalkBlock + 2))) {
                ended_ = true;
                break;
            }
            const std::uint64_t blockEnd = blockBegin_ + block_.size();
            const std::uint64_t stop = blockEnd == length_ ? length_ : blockEnd - 2;
            const auto at = [&](std::uint64_t position) { return block_[position - blockBegin_]; };
            for (std::uint64_t x = q; x < stop; ++x) {
                const void* hit = std::memchr(block_.data() + (x - blockBegin_), '%', stop - x);
                if (hit == nullptr)
                    break;
                x = blockBegin_ + static_cast<std::uint64_t>(static_cast<const char*>(hit) - block_.data());
                const bool startsLine =
                    x == firstLine_ || (x > 0 && (at(x - 1) == '\n' || at(x - 1) == '\r'));
                if (!startsLine)
                    continue;
                if (x + 1 == length_)
                    return DelimiterLine{x, length_};
                if (at(x + 1) == '\n')
                    return DelimiterLine{x, x + 2};
                if (at(x + 1) == '\r')
                    return DelimiterLine{x, x + 2 < length_ && at(x + 2) == '\n' ? x + 3 : x + 2};
            }
            q = stop;
        }
        return std::nullopt;
    }
    bool ended() const { return ended_; }

private:
    // The block last read is kept: a collection of many short entries finds
    // several delimiters in one block, and reading it again for each would
    // make the walk quadratic.
    // Whether the block has the byte before `q` and, past `q`, either the
    // file's end or the two bytes a delimiter's line break may take.
    bool holds(std::uint64_t begin, std::uint64_t q) const
    {
        const std::uint64_t blockEnd = blockBegin_ + block_.size();
        return !block_.empty() && begin >= blockBegin_ &&
            (blockEnd == length_ ? q < blockEnd : q + 2 < blockEnd);
    }
    bool load(std::uint64_t begin, std::uint64_t end)
    {
        std::optional<std::string> bytes = readFileRange(file_, begin, static_cast<std::size_t>(end - begin));
        if (!bytes || bytes->size() != end - begin || !pacer_.read(bytes->size()))
            return false;
        block_ = std::move(*bytes);
        blockBegin_ = begin;
        return true;
    }

    InputFile& file_;
    std::uint64_t length_;
    Pacer& pacer_;
    std::uint64_t firstLine_ = 0;
    bool ended_ = false;
    std::string block_;
    std::uint64_t blockBegin_ = 0;
};

// One of the entries that fit the reach, each as likely, found in one pass
// through the collection: the draw when the random bytes all landed in
// entries too long or blank. Walking on to the next entry instead would
// greet with the neighbour of a huge entry at almost every start.
std::optional<std::string> drawFittingEntry(InputFile& file, std::uint64_t length, RandomSource& random,
                                            Pacer& pacer)
{
    DelimiterScan scan(file, length, pacer);
    std::optional<std::string> chosen;
    std::uint64_t fitting = 0;
    for (std::uint64_t entryStart = 0;;) {
        const std::optional<DelimiterLine> line = scan.next(entryStart);
        if (scan.ended())
            return std::nullopt;
        const std::uint64_t entryEnd = line ? line->start : length;
        if (entryEnd > entryStart && entryEnd - entryStart <= kReach) {
            // The k-th entry takes the place of the one chosen so far with a
            // chance of 1/k; only a chosen one is read, and a blank one is passed.
            ++fitting;
            if (!chosen || random.next() * static_cast<double>(fitting) < 1.0) {
                if (!pacer.read(entryEnd - entryStart))
                    return std::nullopt;
                if (auto entry = readEntry(file, length, entryStart, entryEnd))
                    chosen = std::move(entry);
            }
        }
        if (!line)
            return chosen;
        entryStart = line->next;
    }
}

std::uint64_t scaled(std::uint64_t count, RandomSource& random)
{
    const auto k = static_cast<std::uint64_t>(static_cast<double>(count) * random.next());
    return std::min(k, count - 1);
}

// Random entries of an index, then, when none could be taken, the ones
// after the last of them. Nothing when the index turns out stale.
template <typename ReadEntry>
std::optional<std::string> drawIndexed(std::uint64_t count, const ReadEntry& readEntry, RandomSource& random,
                                       const EntryChoice& chooseEntry, Pacer& pacer)
{
    std::string entry;
    std::uint64_t k = 0;
    for (int draw = 0; draw < kDraws && count > 0; ++draw) {
        const std::optional<std::uint64_t> chosen = chooseEntry ? chooseEntry(count) : std::nullopt;
        k = chosen && *chosen < count ? *chosen : scaled(count, random);
        const IndexedDraw result = readEntry(k, entry);
        if (result == IndexedDraw::Entry)
            return entry;
        if (result == IndexedDraw::Mismatch || pacer.stopped())
            return std::nullopt;
    }
    for (std::uint64_t walked = 1; walked < count; ++walked) {
        k = k + 1 == count ? 0 : k + 1;
        const IndexedDraw result = readEntry(k, entry);
        if (result == IndexedDraw::Entry)
            return entry;
        // Each step reads two offsets of the index, too.
        if (result == IndexedDraw::Mismatch || !pacer.read(8))
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> drawSaying(FileReading& files, const std::filesystem::path& collection,
                                      RandomSource& random, const std::function<bool()>& keepGoing,
                                      const CachedIndexLookup& cachedIndex, const EntryChoice& chooseEntry)
{
    const OpenedFile opened = files.open(pathText(collection));
    if (!opened.file)
        return std::nullopt;
    InputFile& file = *opened.file;
    const std::uint64_t length = file.size();
    if (length == 0)
        return std::nullopt;

    Pacer pacer(keepGoing);
    if (auto index = StrfileIndex::open(files, StrfileIndex::besides(collection), file)) {
        const auto readEntry = [&](std::uint64_t k, std::string& entry) {
            return readIndexedEntry(file, length, *index, static_cast<std::uint32_t>(k), entry, pacer);
        };
        if (auto entry = drawIndexed(index->count(), readEntry, random, chooseEntry, pacer))
            return entry;
        if (pacer.stopped())
            return std::nullopt;
    } else if (auto cached = cachedIndex ? cachedIndex() : std::nullopt;
               cached && cached->collection().size == length) {
        const auto readEntry = [&](std::uint64_t k, std::string& entry) {
            return readCachedEntry(file, length, *cached, k, entry, pacer);
        };
        if (auto entry = drawIndexed(cached->count(), readEntry, random, chooseEntry, pacer))
            return entry;
        if (pacer.stopped())
            return std::nullopt;
    }
    for (int draw = 0; draw < kDraws; ++draw)
        if (auto entry = entryAroundByte(file, length, scaled(length, random)))
            return entry;
    return drawFittingEntry(file, length, random, pacer);
}

} // namespace velunor
