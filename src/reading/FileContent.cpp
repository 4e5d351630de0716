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

std::optional<FileContent> readInPieces(InputFile& file, const std::function<bool()>& keepReading)
{
    FileContent content;
    content.bytes.resize(static_cast<std::size_t>(file.size()));
    std::size_t filled = 0;
    while (filled < content.bytes.size()) {
        if (filled > 0 && !keepReading())
            return std::nullopt;
        const std::size_t wanted = std::min(kReadPieceBytes, content.bytes.size() - filled);
        const ReadResult read = file.readAt(filled, std::span(content.bytes).subspan(filled, wanted));
        filled += read.bytes;
        if (read.error != 0) {
            content.error = read.error;
            break;
        }
        if (read.bytes == 0)
            break;
    }
    content.bytes.resize(filled);
    return content;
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
