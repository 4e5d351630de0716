#include "reading/FileContent.h"

#include <algorithm>

namespace velunor {

FileContent readFileContent(FileReading& files, std::string_view path)
{
    FileContent content;
    OpenedFile opened = files.open(path);
    if (!opened.file) {
        content.error = opened.error;
        return content;
    }
    constexpr std::size_t kChunk = 1 << 20;
    content.bytes.reserve(static_cast<std::size_t>(opened.file->size()));
    // Read to the end rather than to the size seen at the open: the file may have grown.
    for (;;) {
        const std::size_t offset = content.bytes.size();
        const std::size_t wanted = std::max(kChunk, content.bytes.capacity() - offset);
        content.bytes.resize(offset + wanted);
        const ReadResult read = opened.file->readAt(offset, std::span(content.bytes).subspan(offset));
        content.bytes.resize(offset + read.bytes);
        if (read.error != 0) {
            content.error = read.error;
            return content;
        }
        if (read.bytes < wanted)
            return content;
    }
}

bool PieceReader::appendNext(std::string& buffer)
{
    if (error_ != 0 || next_ >= size_)
        return false;
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(kReadPieceBytes, size_ - next_));
    const std::size_t start = buffer.size();
    buffer.resize(start + wanted);
    const ReadResult read = file_.readAt(next_, std::span(buffer).subspan(start, wanted));
    buffer.resize(start + read.bytes);
    next_ += read.bytes;
    error_ = read.error;
    return error_ == 0 && read.bytes > 0 && next_ < size_;
}

std::optional<std::string> readFileRange(InputFile& file, std::uint64_t offset, std::size_t length)
{
    std::string bytes(length, '\0');
    const ReadResult read = readFully(file, offset, bytes);
    if (read.error != 0)
        return std::nullopt;
    bytes.resize(read.bytes);
    return bytes;
}

} // namespace velunor
