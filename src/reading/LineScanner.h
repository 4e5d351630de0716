#pragma once
// Finds the lines of a file by reading it in large pieces into one buffer,
// without copying a line: the sink learns where each line's text begins and
// ends, and where the next line begins. A line ends at CR LF, at a lone CR or
// at a lone LF; a line break at the very end of the file makes no extra line;
// a UTF-8 byte-order mark at the start is skipped. A line that a failed read
// cuts off is not handed on.
//
// A sink has
//   void text(std::string_view bytes);  a part of the current line's text,
//                                        in order; a line may come in several
//   void line(std::uint64_t begin, std::uint64_t end, std::uint64_t next);

#include "reading/ScanEnd.h"
#include "services/FileReading.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace velunor {

class LineScanner {
public:
    static constexpr std::size_t kPieceBytes = std::size_t(1) << 20;

    explicit LineScanner(std::size_t pieceBytes = kPieceBytes)
        : pieceBytes_(pieceBytes), buffer_(std::make_unique_for_overwrite<char[]>(pieceBytes))
    {}

    // Reads to the end of the file, asking `keepGoing` after each full piece.
    template <class Sink> ScanEnd scan(InputFile& file, Sink& sink, const std::function<bool()>& keepGoing);

private:
    std::size_t pieceBytes_;
    std::unique_ptr<char[]> buffer_;
};

// The first CR or LF in [p, end), or null. One pass for both bytes, 16 at a
// time: two memchr calls would read each line twice.
inline const char* firstLineBreak(const char* p, const char* end)
{
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
        if (found != 0)
            return p + __builtin_ctz(static_cast<unsigned>(found));
    }
#endif
    for (; p < end; ++p)
        if (*p == '\n' || *p == '\r')
            return p;
    return nullptr;
}

template <class Sink>
ScanEnd LineScanner::scan(InputFile& file, Sink& sink, const std::function<bool()>& keepGoing)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    char* const data = buffer_.get();
    std::uint64_t position = 0; // of data[0] in the file
    std::uint64_t lineBegin = 0;
    // A CR that ended the last piece: whether an LF follows is told by the next.
    bool crAtEnd = false;
    std::uint64_t crLineEnd = 0;
    char head[kByteOrderMark.size()];
    if (const ReadResult read = file.readAt(0, head);
        read.error == 0 && std::string_view(head, read.bytes) == kByteOrderMark)
        position = lineBegin = kByteOrderMark.size();
    for (;;) {
        const ReadResult read = file.readAt(position, std::span(data, pieceBytes_));
        const char* p = data;
        const char* const end = data + read.bytes;
        if (crAtEnd && p < end) {
            crAtEnd = false;
            if (*p == '\n')
                ++p;
            sink.line(lineBegin, crLineEnd, position + std::uint64_t(p - data));
            lineBegin = position + std::uint64_t(p - data);
        }
        while (p < end) {
            const char* stop = firstLineBreak(p, end);
            if (!stop) {
                sink.text(std::string_view(p, std::size_t(end - p)));
                p = end;
                break;
            }
            sink.text(std::string_view(p, std::size_t(stop - p)));
            const std::uint64_t lineEnd = position + std::uint64_t(stop - data);
            p = stop + 1;
            if (*stop == '\r') {
                if (p == end) {
                    crAtEnd = true;
                    crLineEnd = lineEnd;
                    break;
                }
                if (*p == '\n')
                    ++p;
            }
            const std::uint64_t next = position + std::uint64_t(p - data);
            sink.line(lineBegin, lineEnd, next);
            lineBegin = next;
        }
        position += read.bytes;
        const bool atEnd = read.error != 0 || read.bytes < pieceBytes_;
        if (atEnd || !keepGoing()) {
            if (crAtEnd) {
                sink.line(lineBegin, crLineEnd, crLineEnd + 1);
                lineBegin = crLineEnd + 1;
            }
            if (read.error != 0)
                return {read.error, false};
            if (!atEnd)
                return {0, true};
            break;
        }
    }
    if (lineBegin < position)
        sink.line(lineBegin, position, position);
    return {};
}

} // namespace velunor
