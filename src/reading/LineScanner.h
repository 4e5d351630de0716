#pragma once
// Finds the lines of a file by reading it through one small buffer, without
// copying a line: the sink learns where each line's text begins and
// ends, and where the next line begins. A line ends at CR LF, at a lone CR or
// at a lone LF; a line break at the very end of the file makes no extra line;
// a UTF-8 byte-order mark at the start is skipped. A line that a failed read
// cuts off is not handed on.
//
// A sink has
//   void text(std::string_view bytes);  a part of the current line's text,
//                                        in order; a line may come in several
//   void line(std::uint64_t begin, std::uint64_t end, std::uint64_t next);

#include "reading/LineBreaks.h"
#include "reading/ScanEnd.h"
#include "services/FileReading.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace velunor {

class LineScanner {
public:
    // How much is read between two questions to keepGoing.
    static constexpr std::size_t kPieceBytes = std::size_t(1) << 20;
    // How much is read at a time: the read's copy stays in the processor's
    // cache until the scan has looked at it, which a piece of a MiB does not.
    static constexpr std::size_t kBufferBytes = std::size_t(128) << 10;

    explicit LineScanner(std::size_t pieceBytes = kPieceBytes)
        : pieceBytes_(pieceBytes),
          bufferBytes_(std::min(pieceBytes, kBufferBytes)),
          buffer_(std::make_unique_for_overwrite<char[]>(bufferBytes_)),
          masks_(std::make_unique_for_overwrite<std::uint64_t[]>((bufferBytes_ + 63) / 64))
    {}

    // Reads to the end of the file, asking `keepGoing` after each full piece.
    template <class Sink> ScanEnd scan(InputFile& file, Sink& sink, const std::function<bool()>& keepGoing);

    // The memory the scan reads through.
    std::size_t bufferBytes() const { return bufferBytes_ + (bufferBytes_ + 63) / 64 * 8; }

private:
    std::size_t pieceBytes_;
    std::size_t bufferBytes_;
    std::unique_ptr<char[]> buffer_;
    std::unique_ptr<std::uint64_t[]> masks_;
};

template <class Sink>
ScanEnd LineScanner::scan(InputFile& file, Sink& sink, const std::function<bool()>& keepGoing)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    char* const data = buffer_.get();
    std::uint64_t* const masks = masks_.get();
    std::uint64_t position = 0; // of data[0] in the file
    std::uint64_t lineBegin = 0;
    std::size_t sinceAsked = 0;
    // A CR that ended the last read: whether an LF follows is told by the next.
    bool crAtEnd = false;
    std::uint64_t crLineEnd = 0;
    char head[kByteOrderMark.size()];
    if (const ReadResult read = file.readAt(0, head);
        read.error == 0 && std::string_view(head, read.bytes) == kByteOrderMark)
        position = lineBegin = kByteOrderMark.size();
    for (;;) {
        const ReadResult read = file.readAt(position, std::span(data, bufferBytes_));
        const char* p = data;
        const char* const end = data + read.bytes;
        if (crAtEnd && p < end) {
            crAtEnd = false;
            if (*p == '\n')
                ++p;
            sink.line(lineBegin, crLineEnd, position + std::uint64_t(p - data));
            lineBegin = position + std::uint64_t(p - data);
        }
        markLineBreaks(data, read.bytes, masks);
        for (std::size_t word = std::size_t(p - data) / 64; word * 64 < read.bytes; ++word) {
            const std::size_t base = word * 64;
            std::uint64_t mask = masks[word];
            // Breaks before p were taken already: the LF of a CR LF, or the one a CR before this read ended.
            if (const std::size_t from = std::size_t(p - data); from > base)
                mask = from - base >= 64 ? 0 : mask & (~std::uint64_t(0) << (from - base));
            while (mask != 0) {
                const char* const stop = data + base + std::size_t(__builtin_ctzll(mask));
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
                const std::size_t taken = std::size_t(p - data) - base;
                mask = taken >= 64 ? 0 : mask & (~std::uint64_t(0) << taken);
            }
        }
        if (p < end && !crAtEnd)
            sink.text(std::string_view(p, std::size_t(end - p)));
        position += read.bytes;
        const bool atEnd = read.error != 0 || read.bytes < bufferBytes_;
        bool stopped = false;
        if (!atEnd && (sinceAsked += read.bytes) >= pieceBytes_) {
            sinceAsked = 0;
            stopped = !keepGoing();
        }
        if (atEnd || stopped) {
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
