#include "reading/FileEntries.h"

#include <algorithm>

namespace velunor {
namespace {

void dropLineBreak(std::string& line)
{
    if (line.ends_with("\r\n"))
        line.resize(line.size() - 2);
    else if (line.ends_with('\n') || line.ends_with('\r'))
        line.pop_back();
}

// CR LF and a lone CR become LF, as lines joined by LF.
void joinLinesByLf(std::string& text)
{
    if (text.find('\r') == std::string::npos)
        return;
    std::size_t kept = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r') {
            text[kept++] = '\n';
            if (at + 1 < text.size() && text[at + 1] == '\n')
                ++at;
        } else {
            text[kept++] = text[at];
        }
    }
    text.resize(kept);
}

} // namespace

FileEntries::FileEntries(FileReading& files, std::string path, std::unique_ptr<InputFile> file, Layout layout)
    : files_(files),
      path_(std::move(path)),
      file_(std::move(file)),
      identity_(file_->identity()),
      layout_(layout)
{}

std::size_t FileEntries::size() const
{
    if (layout_ == Layout::Spans)
        return offsets_.size() / 2;
    return offsets_.empty() ? 0 : offsets_.size() - 1;
}

std::uint64_t FileEntries::begin(std::int64_t index) const
{
    const auto k = static_cast<std::size_t>(index - 1);
    return offsets_[layout_ == Layout::Spans ? 2 * k : k];
}

std::uint64_t FileEntries::end(std::int64_t index) const
{
    const auto k = static_cast<std::size_t>(index - 1);
    return offsets_[layout_ == Layout::Spans ? 2 * k + 1 : k + 1];
}

bool FileEntries::unchanged() const
{
    return file_->identity() == identity_;
}

EntryRead FileEntries::read(std::int64_t index, std::string& text) const
{
    text.clear();
    if (!contains(index))
        return EntryRead::Done;
    // A path that names no file now leaves the open file to read.
    if (const auto named = files_.identify(path_); named && named != identity_)
        return EntryRead::FileChanged;
    if (!unchanged())
        return EntryRead::FileChanged;
    const std::uint64_t from = begin(index);
    const std::uint64_t length = end(index) - from;
    const bool cut = length > kMaximumEntryBytes;
    text.resize(static_cast<std::size_t>(std::min(length, kMaximumEntryBytes)));
    const ReadResult result = file_->readAt(from, text);
    // Checked again: a writer may have changed the file while it was read.
    if (!unchanged() || (result.error == 0 && result.bytes < text.size())) {
        text.clear();
        return EntryRead::FileChanged;
    }
    if (result.error != 0) {
        text.clear();
        return EntryRead::Failed;
    }
    if (!cut)
        dropLineBreak(text);
    if (layout_ == Layout::Spans)
        joinLinesByLf(text);
    return EntryRead::Done;
}

} // namespace velunor
