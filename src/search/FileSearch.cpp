/*
 * Reads a span of entries in pieces into one reused buffer and passes each piece to decidePiece,
 * which maps the prefilter's candidates to entries and settles each with holds. forward walks
 * pieces upward, reporting hits in order; backward walks them downward and returns at the first
 * piece with a hit. Between pieces both carry the entries already decided, so none is judged
 * twice.
 */
#include "search/FileSearch.h"

#include "encoding/TextEncoding.h"

#include <algorithm>

namespace velunor {

FileSearch::FileSearch(InputFile& file, const EntryBounds& bounds, std::size_t pieceBytes)
    : file_(file), bounds_(bounds), pieceBytes_(pieceBytes)
{}

std::size_t FileSearch::pieceBytes(const SearchQuery& query)
{
    // Keeps a piece longer than the overlap so both scans advance: overlap 9 and pieceBytes_ 16
    // give 40. The buffer only grows.
    const std::size_t bytes = std::max(pieceBytes_, 4 * (query.prefilter().overlap() + 1));
    if (buffer_.size() < bytes)
        buffer_.resize(bytes);
    return bytes;
}

bool FileSearch::inValidUtf8(std::uint64_t begin, std::uint64_t end, std::uint64_t position,
                             std::string_view piece)
{
    if (begin >= utf8From_ && end <= utf8To_)
        return true;
    // An entry not wholly in the piece can't be measured here, so holds decodes it.
    if (begin < position || end > position + piece.size())
        return false;
    utf8From_ = begin;
    utf8To_ = begin + validUtf8Length(piece.substr(begin - position));
    return end <= utf8To_;
}

bool FileSearch::holds(const SearchQuery& query, std::int64_t entry, std::uint64_t position,
                       std::string_view piece, const BytePrefilter::Candidate& candidate, int& error)
{
    const std::uint64_t begin = bounds_.begin(entry);
    const std::uint64_t end = bounds_.end(entry);
    const std::uint64_t matchBegin = position + candidate.begin;
    const std::uint64_t matchEnd = position + candidate.end;
    // Within: the bytes alone settled the match, and they lie inside this entry rather than across
    // its edge.
    const bool within =
        candidate.needs != BytePrefilter::Needs::Decoding && matchBegin >= begin && matchEnd <= end;
    if (within && candidate.needs == BytePrefilter::Needs::Nothing)
        return true;
    // An entry of valid UTF-8 has only lines of valid UTF-8.
    if (within && candidate.needs == BytePrefilter::Needs::Utf8Line &&
        inValidUtf8(begin, end, position, piece))
        return true;
    std::string_view bytes;
    if (begin >= position && end <= position + piece.size()) {
        bytes = piece.substr(begin - position, end - begin);
    } else {
        // An entry beyond the piece is read on its own.
        entryBytes_.resize(end - begin);
        // A failed read is handed back through error, which decidePiece checks before using the
        // result.
        const ReadResult read = readFully(file_, begin, entryBytes_);
        if (read.error != 0) {
            error = read.error;
            return false;
        }
        bytes = std::string_view(entryBytes_).substr(0, read.bytes); // less where the file shrank
    }
    if (!within)
        return query.foundIn(bytes);
    BytePrefilter::Candidate inEntry = candidate;
    // Rebases the match into the entry: a piece at 1000, candidate.begin 20 and an entry at 1010
    // give 10.
    inEntry.begin = matchBegin - begin;
    inEntry.end = matchEnd - begin;
    return query.foundIn(bytes, inEntry);
}

FileSearch::PieceVerdict FileSearch::decidePiece(const SearchQuery& query, std::uint64_t position,
                                                 std::string_view piece, std::size_t anchorLimit,
                                                 std::int64_t after, std::int64_t before,
                                                 const std::function<bool(std::int64_t)>& hit)
{
    PieceVerdict verdict;
    std::size_t from = 0;
    std::int64_t decided = after;
    while (const auto candidate = query.prefilter().next(piece, from, anchorLimit)) {
        from = candidate->anchor + 1;
        // One of the few entries after the one decided last is the likely one, and needs no halving.
        const std::uint64_t offset = position + candidate->anchor;
        const auto count = std::int64_t(bounds_.count());
        // Candidates rise, so the entry after the last decided is tried first, stepping up to four
        // entries forward, then halving with entryAt if the offset is not inside.
        std::int64_t entry = std::max<std::int64_t>(decided + 1, 1);
        for (int step = 0; step < 4 && entry < count && offset >= bounds_.begin(entry + 1); ++step)
            ++entry;
        if (entry > count || offset < bounds_.begin(entry) || offset >= bounds_.end(entry))
            entry = bounds_.entryAt(offset);
        // Skips an anchor between entries or in one already decided, with entries below the range
        // included through after.
        if (entry == 0 || entry <= decided)
            continue;
        // Candidates only rise, so none later in the piece can fall below before.
        if (entry >= before)
            break;
        const bool found = holds(query, entry, position, piece, *candidate, verdict.error);
        if (verdict.error != 0)
            return verdict;
        decided = entry;
        verdict.latest = entry;
        if (verdict.lowest == 0)
            verdict.lowest = entry;
        // The rest of the entry is decided with it.
        const std::uint64_t end = bounds_.end(entry);
        // The next candidate is sought past the entry's end; an entry reaching past the piece sets
        // from to the piece size, which ends the loop.
        from = end >= position + piece.size() ? piece.size() : std::max<std::size_t>(from, end - position);
        if (found) {
            verdict.highest = entry;
            if (hit && !hit(entry)) {
                verdict.stop = true;
                return verdict;
            }
        }
    }
    return verdict;
}

ScanEnd FileSearch::forward(const SearchQuery& query, std::int64_t first, std::int64_t last,
                            const std::function<bool(std::int64_t)>& hit, const KeepGoing& keepGoing)
{
    // The cached UTF-8 stretch may come from an earlier scan, so it is emptied.
    utf8From_ = utf8To_ = 0;
    last = std::min<std::int64_t>(last, std::int64_t(bounds_.count()));
    if (query.empty() || first < 1 || first > last)
        return {};
    const std::size_t overlap = query.prefilter().overlap();
    const std::size_t pieceBytes = this->pieceBytes(query);
    std::uint64_t position = bounds_.begin(first);
    const std::uint64_t limit = bounds_.end(last);
    std::int64_t decided = first - 1;
    while (position < limit) {
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(pieceBytes, limit - position));
        const ReadResult read = file_.readAt(position, std::span(buffer_.data(), wanted));
        if (read.error != 0)
            return {read.error, false};
        // A zero-byte read means the file ended before limit, so the scan stops there.
        if (read.bytes == 0)
            break;
        const bool lastPiece = read.bytes < wanted || position + read.bytes >= limit;
        const std::string_view piece(buffer_.data(), read.bytes);
        // Starts in the last overlap bytes are left for the next piece, which begins at
        // anchorLimit and sees those anchors whole: a 1048576-byte piece with overlap 4 searches
        // 1048572 starts.
        const std::size_t anchorLimit =
            lastPiece || read.bytes <= overlap ? read.bytes : read.bytes - overlap;
        const PieceVerdict verdict = decidePiece(query, position, piece, anchorLimit, decided, last + 1, hit);
        if (verdict.error != 0)
            return {verdict.error, false};
        if (verdict.stop || lastPiece)
            break;
        if (verdict.latest != 0)
            decided = verdict.latest;
        position += anchorLimit;
        if (!keepGoing())
            return {0, true};
        // The last entry decided may reach past the piece: its remaining bytes are skipped.
        if (decided >= first)
            position = std::max(position, bounds_.end(decided));
    }
    return {};
}

FoundEntry FileSearch::backward(const SearchQuery& query, std::int64_t first, std::int64_t last,
                                const KeepGoing& keepGoing)
{
    utf8From_ = utf8To_ = 0;
    last = std::min<std::int64_t>(last, std::int64_t(bounds_.count()));
    if (query.empty() || first < 1 || first > last)
        return {};
    const std::size_t overlap = query.prefilter().overlap();
    const std::size_t pieceBytes = this->pieceBytes(query);
    const std::uint64_t lowest = bounds_.begin(first);
    std::uint64_t high = bounds_.end(last);
    std::int64_t before = last + 1; // entries from here on are decided
    while (high > lowest) {
        // Since high becomes start + overlap afterwards and a piece exceeds the overlap, high
        // falls every round.
        const std::uint64_t start = high - std::min<std::uint64_t>(pieceBytes, high - lowest);
        const std::size_t wanted = static_cast<std::size_t>(high - start);
        const ReadResult read = file_.readAt(start, std::span(buffer_.data(), wanted));
        if (read.error != 0)
            return {0, {read.error, false}};
        const std::string_view piece(buffer_.data(), read.bytes);
        // Every start in the read is searched, and no hit callback is needed since only the
        // highest hit matters.
        const PieceVerdict verdict = decidePiece(query, start, piece, read.bytes, first - 1, before, {});
        if (verdict.error != 0)
            return {0, {verdict.error, false}};
        // Entries at or above before were decided in higher pieces without a hit, so this piece's
        // highest hit is the range's last.
        if (verdict.highest != 0)
            return {verdict.highest, {}};
        if (start == lowest)
            break;
        // The next piece down only needs entries below the lowest one this piece decided.
        if (verdict.lowest != 0)
            before = verdict.lowest;
        // An anchor cut by the piece's start is whole in the next piece down.
        high = start + overlap;
        if (!keepGoing())
            return {0, {0, true}};
    }
    return {};
}

} // namespace velunor
