#include "platform/TipFileReader.h"

#include <cstring>
#include <system_error>

namespace velunor {
namespace {

constexpr std::size_t kBufferSize = 1 << 20;
// The quick start reads a line or two after a seek: reading a whole buffer
// there would make a huge file slower to start than a small one.
constexpr std::size_t kFirstRead = 16 << 10;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

bool TipFileReader::open(const std::filesystem::path& file)
{
    close();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    stream_.open(file, std::ios::binary);
    if (!stream_)
        return false;
    const auto size = std::filesystem::file_size(file, error);
    length_ = error ? 0 : size;
    capacity_ = static_cast<std::size_t>(std::min<std::uint64_t>(kBufferSize, length_ + 1));
    buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
    readSize_ = kFirstRead;
    begin_ = end_ = 0;
    eof_ = false;
    atFileStart_ = true;
    return true;
}

void TipFileReader::close()
{
    if (stream_.is_open())
        stream_.close();
    stream_.clear();
    buffer_.reset();
    capacity_ = 0;
    spill_.clear();
    begin_ = end_ = 0;
    length_ = 0;
    eof_ = true;
}

void TipFileReader::seek(std::uint64_t offset)
{
    if (!stream_.is_open())
        return;
    stream_.clear();
    stream_.seekg(static_cast<std::streamoff>(offset));
    begin_ = end_ = 0;
    readSize_ = kFirstRead;
    eof_ = !stream_;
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
    stream_.read(buffer_.get() + end_, static_cast<std::streamsize>(wanted));
    const auto got = static_cast<std::size_t>(stream_.gcount());
    end_ += got;
    if (got == 0 || !stream_)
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
    if (!stream_.is_open())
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
        if (begin_ == end_ && !fill())
            break;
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

bool TipFileReader::seekToLastLine()
{
    if (!stream_.is_open() || length_ == 0)
        return false;
    auto readBlock = [this](std::uint64_t start, std::vector<char>& block) {
        stream_.clear();
        stream_.seekg(static_cast<std::streamoff>(start));
        stream_.read(block.data(), static_cast<std::streamsize>(block.size()));
        return static_cast<std::size_t>(stream_.gcount()) == block.size();
    };

    // The line break that ends the file belongs to the last line.
    std::uint64_t end = length_;
    std::vector<char> block(static_cast<std::size_t>(std::min<std::uint64_t>(2, length_)));
    if (!readBlock(length_ - block.size(), block))
        return false;
    if (block.back() == '\n')
        --end;
    if (end > 0 && block[block.size() - 1 - (length_ - end)] == '\r')
        --end;

    constexpr std::uint64_t kStep = 64 * 1024;
    while (end > 0) {
        const std::uint64_t start = end > kStep ? end - kStep : 0;
        block.resize(static_cast<std::size_t>(end - start));
        if (!readBlock(start, block))
            return false;
        std::size_t i = block.size();
        while (i > 0 && block[i - 1] != '\n' && block[i - 1] != '\r')
            --i;
        if (i > 0) {
            seek(start + i);
            return true;
        }
        end = start;
    }
    seek(0);
    return true;
}

bool TipFileReader::nextLine(std::string_view& line)
{
    if (!stream_.is_open())
        return false;
    return scanLine(&line);
}

bool TipFileReader::skipLine()
{
    if (!stream_.is_open())
        return false;
    return scanLine(nullptr);
}

} // namespace velunor
