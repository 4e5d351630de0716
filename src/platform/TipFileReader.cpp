#include "platform/TipFileReader.h"

#include <algorithm>
#include <cstring>

namespace velunor {
namespace {

constexpr std::size_t kBufferSize = 1 << 20;
// The quick start reads a line or two after a seek: reading a whole buffer
// there would make a huge file slower to start than a small one.
constexpr std::size_t kFirstRead = 16 << 10;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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
    capacity_ = static_cast<std::size_t>(std::min<std::uint64_t>(kBufferSize, length_ + 1));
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
    spill_.clear();
    begin_ = end_ = 0;
    length_ = 0;
    position_ = 0;
    eof_ = true;
}

void TipFileReader::seek(std::uint64_t offset)
{
    if (!file_ || error_ != 0)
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
    if (read.error != 0)
        error_ = read.error;
    if (got < wanted || read.error != 0)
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

// Finds the next line in the buffer, refilling as needed. A line longer than
// the buffer is collected in spill_.
bool TipFileReader::scanLine(std::string_view* line)
{
    spill_.clear();
    bool any = false;
    for (;;) {
        if (begin_ == end_ && !fill()) {
            if (error_ != 0)
                return false;
            break;
        }
        const char* start = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        const char* lf = static_cast<const char*>(std::memchr(start, '\n', available));
        const std::size_t limit = lf ? static_cast<std::size_t>(lf - start) : available;
        const char* cr = static_cast<const char*>(std::memchr(start, '\r', limit));
        const char* stop = cr ? cr : lf;
        any = true;
        if (!stop) {
            if (line)
                spill_.append(start, available);
            begin_ = end_;
            continue;
        }
        const auto lineLength = static_cast<std::size_t>(stop - start);
        std::size_t consumed = lineLength + 1;
        if (*stop == '\r') {
            if (lineLength + 1 == available && !eof_) {
                // The CR is the last byte we have: look at the next one.
                if (line)
                    spill_.append(start, lineLength);
                begin_ = end_;
                if (fill() && buffer_[begin_] == '\n')
                    ++begin_;
                if (line)
                    *line = spill_;
                return true;
            }
            if (lineLength + 1 < available && stop[1] == '\n')
                ++consumed;
        }
        if (line) {
            if (spill_.empty()) {
                *line = std::string_view(start, lineLength);
            } else {
                spill_.append(start, lineLength);
                *line = spill_;
            }
        }
        begin_ += consumed;
        return true;
    }
    if (line)
        *line = spill_;
    return any;
}

bool TipFileReader::readBlock(std::uint64_t offset, std::vector<char>& block)
{
    const ReadResult read = file_->readAt(offset, block);
    if (read.error != 0) {
        error_ = read.error;
        eof_ = true;
    }
    return read.error == 0 && read.bytes == block.size();
}

std::optional<std::uint64_t> TipFileReader::lastLineStart()
{
    if (!file_ || error_ != 0 || length_ == 0)
        return std::nullopt;
    // The line break that ends the file belongs to the last line.
    std::uint64_t end = length_;
    std::vector<char> block(static_cast<std::size_t>(std::min<std::uint64_t>(2, length_)));
    if (!readBlock(length_ - block.size(), block))
        return std::nullopt;
    if (block.back() == '\n')
        --end;
    if (end > 0 && block[block.size() - 1 - (length_ - end)] == '\r')
        --end;

    constexpr std::uint64_t kStep = 64 * 1024;
    while (end > 0) {
        const std::uint64_t start = end > kStep ? end - kStep : 0;
        block.resize(static_cast<std::size_t>(end - start));
        if (!readBlock(start, block))
            return std::nullopt;
        std::size_t i = block.size();
        while (i > 0 && block[i - 1] != '\n' && block[i - 1] != '\r')
            --i;
        if (i > 0)
            return start + i;
        end = start;
    }
    return 0;
}

bool TipFileReader::seekToLastLine()
{
    const std::optional<std::uint64_t> start = lastLineStart();
    if (!start)
        return false;
    seek(*start);
    return true;
}

bool TipFileReader::nextLine(std::string_view& line)
{
    if (!file_)
        return false;
    return scanLine(&line);
}

bool TipFileReader::skipLine()
{
    if (!file_)
        return false;
    return scanLine(nullptr);
}

} // namespace velunor
