#include "plaintext/TipFileReader.h"

#include <algorithm>
#include <cstring>

namespace velunor {
namespace {

// The quick start reads a line or two after a seek: reading a whole buffer
// there would make a huge file slower to start than a small one.
constexpr std::size_t kFirstRead = 16 << 10;
// Steps of the search for the last line, from the end of the file backwards.
constexpr std::size_t kBackwardStep = 64 << 10;
// A longer line is cut here: entries are counted in 32 bits.
constexpr std::uint64_t kMaximumLineLength = std::uint64_t(1) << 30;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The first CR or LF in [data, data + size), or null.
const char* firstBreak(const char* data, std::size_t size)
{
    const char* lf = static_cast<const char*>(std::memchr(data, '\n', size));
    const std::size_t limit = lf ? static_cast<std::size_t>(lf - data) : size;
    const char* cr = static_cast<const char*>(std::memchr(data, '\r', limit));
    return cr ? cr : lf;
}

// The last `mark` in [data, data + size), or null; memchr scans where a byte
// loop would crawl through megabytes without a line break.
const char* lastOf(const char* data, std::size_t size, char mark)
{
    const char* last = nullptr;
    const char* end = data + size;
    for (const char* from = data; from < end; from = last + 1) {
        const auto* hit =
            static_cast<const char*>(std::memchr(from, mark, static_cast<std::size_t>(end - from)));
        if (!hit)
            break;
        last = hit;
    }
    return last;
}

// The last CR or LF in [data, data + size), or null. A last line is mostly
// short and found by looking back from the end; a long one is left to memchr.
const char* lastBreak(const char* data, std::size_t size)
{
    constexpr std::size_t kLookBack = 1024;
    const char* tail = data + size - std::min(size, kLookBack);
    for (const char* p = data + size; p != tail; --p)
        if (p[-1] == '\n' || p[-1] == '\r')
            return p - 1;
    const auto head = static_cast<std::size_t>(tail - data);
    const char* lf = lastOf(data, head, '\n');
    const char* cr = lastOf(data, head, '\r');
    return std::max(lf, cr, [](const char* a, const char* b) { return !a || (b && a < b); });
}

} // namespace

bool TipFileReader::open(std::string_view path)
{
    close();
    OpenedFile opened = files_.open(path);
    error_ = opened.error;
    if (!opened.file)
        return false;
    file_ = std::move(opened.file);
    length_ = file_->size();
    capacity_ = static_cast<std::size_t>(std::min<std::uint64_t>(bufferSize_, length_ + 1));
    buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
    readSize_ = kFirstRead;
    position_ = 0;
    begin_ = end_ = 0;
    eof_ = false;
    atFileStart_ = true;
    return true;
}

void TipFileReader::close()
{
    file_.reset();
    error_ = 0;
    buffer_.reset();
    capacity_ = 0;
    longLine_.clear();
    begin_ = end_ = 0;
    length_ = 0;
    position_ = 0;
    eof_ = true;
    stopped_ = false;
    lastLine_.reset();
}

void TipFileReader::seek(std::uint64_t offset)
{
    if (!file_ || error_ != 0 || stopped_)
        return;
    position_ = offset;
    begin_ = end_ = 0;
    readSize_ = kFirstRead;
    eof_ = false;
    atFileStart_ = offset == 0;
}

bool TipFileReader::fill()
{
    if (eof_)
        return false;
    if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    const std::size_t wanted = std::min(readSize_, capacity_ - end_);
    readSize_ = std::min(readSize_ * 4, capacity_);
    const ReadResult read = file_->readAt(position_, std::span(buffer_.get() + end_, wanted));
    const std::size_t got = read.bytes;
    position_ += got;
    end_ += got;
    // The bytes before a failure are good: the lines they complete are still handed on.
    if (failed(read) || got < wanted)
        eof_ = true;
    if (atFileStart_ && end_ - begin_ >= kByteOrderMark.size()) {
        if (std::string_view(buffer_.get() + begin_, kByteOrderMark.size()) == kByteOrderMark)
            begin_ += kByteOrderMark.size();
        atFileStart_ = false;
    } else if (atFileStart_ && eof_) {
        atFileStart_ = false;
    }
    return got > 0;
}

bool TipFileReader::atEnd()
{
    if (begin_ < end_)
        return false;
    if (!file_)
        return true;
    fill();
    return begin_ == end_;
}

// Finds the next line in the buffer, reading on while the buffer has room.
bool TipFileReader::scanLine(std::string_view* line)
{
    longLine_.clear();
    std::size_t searched = 0; // bytes after begin_ known to hold no line break
    for (;;) {
        const char* start = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        const char* stop = firstBreak(start + searched, available - searched);
        // A CR as the last byte read may be the first half of a CR LF.
        if (stop && (*stop == '\n' || stop + 1 < start + available || eof_)) {
            const auto length = static_cast<std::size_t>(stop - start);
            if (line)
                *line = std::string_view(start, length);
            begin_ += length + 1;
            if (*stop == '\r' && begin_ < end_ && buffer_[begin_] == '\n')
                ++begin_;
            return true;
        }
        if (eof_) {
            // The file ends without a line break; a line that a failed read cut off is not handed on.
            if (available == 0 || error_ != 0)
                return false;
            if (line)
                *line = std::string_view(start, available);
            begin_ = end_;
            return true;
        }
        searched = stop ? static_cast<std::size_t>(stop - start) : available;
        if (available == capacity_)
            return readLongLine(line, position_ - available, position_ - available + searched);
        fill();
    }
}

// A line that fills the whole buffer without ending in it: measured first,
// then read into memory of its own.
bool TipFileReader::readLongLine(std::string_view* line, std::uint64_t lineStart, std::uint64_t searchFrom)
{
    begin_ = end_ = 0;
    const std::optional<std::uint64_t> lineEnd = findLineEnd(lineStart, searchFrom);
    if (!lineEnd)
        return false;
    if (line) {
        const std::uint64_t kept = std::min(*lineEnd - lineStart, kMaximumLineLength);
        if (!readRange(lineStart, lineStart + kept, longLine_)) {
            longLine_.clear();
            return false;
        }
        *line = longLine_;
    }
    position_ = *lineEnd;
    readSize_ = kFirstRead;
    skipLineBreak();
    return true;
}

// Where the line that reaches `searchFrom` ends: at its CR or LF, or where the file ends.
std::optional<std::uint64_t> TipFileReader::findLineEnd(std::uint64_t lineStart, std::uint64_t searchFrom)
{
    if (lastLine_ && lineStart >= *lastLine_)
        return lastLineEnd_;
    for (std::uint64_t from = searchFrom;;) {
        if (!keepGoing())
            return std::nullopt;
        const ReadResult read = file_->readAt(from, std::span(buffer_.get(), capacity_));
        // The bytes before a failure are good: the line may end among them.
        if (const char* stop = firstBreak(buffer_.get(), read.bytes))
            return from + static_cast<std::uint64_t>(stop - buffer_.get());
        if (failed(read))
            return std::nullopt;
        if (read.bytes == 0)
            return from;
        from += read.bytes;
    }
}

// Reads [from, to) into `into`, sized exactly once: its memory is first
// touched as it is read, a buffer's worth at a time.
bool TipFileReader::readRange(std::uint64_t from, std::uint64_t to, std::string& into)
{
    into.clear();
    into.reserve(static_cast<std::size_t>(to - from));
    while (from + into.size() < to) {
        if (!keepGoing())
            return false;
        const std::size_t done = into.size();
        const auto chunk = static_cast<std::size_t>(std::min<std::uint64_t>(capacity_, to - from - done));
        into.resize(done + chunk);
        const ReadResult read = file_->readAt(from + done, std::span(into.data() + done, chunk));
        into.resize(done + read.bytes);
        if (failed(read))
            return false;
        if (read.bytes == 0)
            break; // the file has shrunk since it was measured
    }
    return true;
}

// Reads past the CR LF, CR or LF at the read position.
void TipFileReader::skipLineBreak()
{
    if (begin_ == end_ && !fill())
        return;
    if (buffer_[begin_] == '\n') {
        ++begin_;
        return;
    }
    if (buffer_[begin_] != '\r')
        return;
    ++begin_;
    if (begin_ == end_ && !fill())
        return;
    if (buffer_[begin_] == '\n')
        ++begin_;
}

bool TipFileReader::keepGoing()
{
    if (!keepGoing_ || keepGoing_())
        return true;
    stopped_ = true;
    eof_ = true;
    begin_ = end_ = 0;
    return false;
}

bool TipFileReader::readBlock(std::uint64_t offset, std::vector<char>& block)
{
    const ReadResult read = file_->readAt(offset, block);
    return !failed(read) && read.bytes == block.size();
}

// A failed read ends the file where it failed; error() then tells why.
bool TipFileReader::failed(const ReadResult& read)
{
    if (read.error == 0)
        return false;
    error_ = read.error;
    eof_ = true;
    return true;
}

std::optional<std::uint64_t> TipFileReader::lastLineStart()
{
    if (!file_ || error_ != 0 || stopped_ || length_ == 0)
        return std::nullopt;
    if (lastLine_)
        return lastLine_;
    // The line break that ends the file belongs to the last line.
    std::uint64_t end = length_;
    std::vector<char> block(static_cast<std::size_t>(std::min<std::uint64_t>(2, length_)));
    if (!readBlock(length_ - block.size(), block))
        return std::nullopt;
    if (block.back() == '\n')
        --end;
    if (end > 0 && block[block.size() - 1 - (length_ - end)] == '\r')
        --end;
    const std::uint64_t textEnd = end;

    // The caller is asked only after a buffer's worth: a short last line is found at once.
    std::uint64_t searched = 0;
    while (end > 0) {
        if (searched >= capacity_) {
            searched = 0;
            if (!keepGoing())
                return std::nullopt;
        }
        const std::uint64_t start = end > kBackwardStep ? end - kBackwardStep : 0;
        searched += end - start;
        block.resize(static_cast<std::size_t>(end - start));
        if (!readBlock(start, block))
            return std::nullopt;
        if (const char* mark = lastBreak(block.data(), block.size())) {
            end = start + static_cast<std::uint64_t>(mark - block.data()) + 1;
            break;
        }
        end = start;
    }
    lastLine_ = end;
    lastLineEnd_ = textEnd;
    return lastLine_;
}

bool TipFileReader::nextLine(std::string_view& line)
{
    if (!file_ || stopped_)
        return false;
    return scanLine(&line);
}

bool TipFileReader::skipLine()
{
    if (!file_ || stopped_)
        return false;
    return scanLine(nullptr);
}

} // namespace velunor
