#include "testing/FaultyFiles.h"

#include "platform/LocalFiles.h"

#include <algorithm>

namespace velunor::test {
namespace {

class FaultyFile final : public InputFile {
public:
    FaultyFile(std::unique_ptr<InputFile> file, const FaultyFiles& faults)
        : file_(std::move(file)), faults_(faults)
    {}

    std::uint64_t size() const override { return file_->size(); }
    std::optional<FileIdentity> identity() const override { return file_->identity(); }

    ReadResult readAt(std::uint64_t offset, std::span<char> buffer) override
    {
        if (faults_.beforeRead)
            faults_.beforeRead();
        faults_.largestRead = std::max(faults_.largestRead, buffer.size());
        // A file that ends before byte failAt has no such byte to fail at.
        if (file_->size() <= faults_.failAt)
            return countedRead(offset, buffer);
        if (offset >= faults_.failAt)
            return {0, faults_.error};
        const bool fails = buffer.size() > faults_.failAt - offset;
        ReadResult result = countedRead(offset, fails ? buffer.first(faults_.failAt - offset) : buffer);
        if (fails && result.error == 0)
            result.error = faults_.error;
        return result;
    }

private:
    ReadResult countedRead(std::uint64_t offset, std::span<char> buffer)
    {
        ReadResult result = file_->readAt(offset, buffer);
        faults_.bytesRead += result.bytes;
        return result;
    }

    std::unique_ptr<InputFile> file_;
    const FaultyFiles& faults_;
};

} // namespace

OpenedFile FaultyFiles::open(std::string_view path)
{
    if (openError != 0)
        return {nullptr, openError};
    OpenedFile opened = localFiles().open(path);
    if (opened.file)
        opened.file = std::make_unique<FaultyFile>(std::move(opened.file), *this);
    return opened;
}

} // namespace velunor::test
