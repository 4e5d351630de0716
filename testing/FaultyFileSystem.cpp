#include "testing/FaultyFileSystem.h"

#include "faults/FaultTexts.h"

#include <algorithm>

namespace velunor::test {
namespace {

class FaultyFile final : public InputFile {
public:
    FaultyFile(std::unique_ptr<InputFile> file, const FaultyFileSystem& faults)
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
    const FaultyFileSystem& faults_;
};

class FaultyUpdatableFile final : public UpdatableFile {
public:
    FaultyUpdatableFile(std::unique_ptr<UpdatableFile> file, FaultyFileSystem& faults)
        : file_(std::move(file)), faults_(faults)
    {}

    std::optional<FileIdentity> identity() const override { return file_->identity(); }

    int writeAt(std::uint64_t offset, std::string_view bytes) override
    {
        const bool fits = bytes.size() <= faults_.writableBytes;
        const std::string_view written = fits ? bytes : bytes.substr(0, faults_.writableBytes);
        if (const int error = file_->writeAt(offset, written); error != 0)
            return error;
        if (faults_.writableBytes != UINT64_MAX)
            faults_.writableBytes -= written.size();
        return fits ? 0 : faults_.writeError;
    }

    int truncate(std::uint64_t size) override
    {
        if (faults_.truncateError != 0)
            return faults_.truncateError;
        const std::optional<FileIdentity> before = file_->identity();
        if (const int error = file_->truncate(size); error != 0)
            return error;
        // What is cut off is room on the disk again.
        if (faults_.writableBytes != UINT64_MAX && before && before->size > size)
            faults_.writableBytes += before->size - size;
        return 0;
    }

    int flush() override { return file_->flush(); }

private:
    std::unique_ptr<UpdatableFile> file_;
    FaultyFileSystem& faults_;
};

class FailedLock final : public FileLockHold {
public:
    explicit FailedLock(int error) : error_(error) {}
    bool locked() const override { return false; }
    int error() const override { return error_; }

private:
    int error_;
};

} // namespace

OpenedFile FaultyFileSystem::open(std::string_view path)
{
    if (openError != 0)
        return {nullptr, openError};
    OpenedFile opened = local_.open(path);
    if (opened.file)
        opened.file = std::make_unique<FaultyFile>(std::move(opened.file), *this);
    return opened;
}

FileWrite FaultyFileSystem::replaceAtomically(std::string_view path, std::string_view content,
                                              Durability durability)
{
    if (replaceError == 0)
        return local_.replaceAtomically(path, content, durability);
    log_.failure("Cannot write " + std::string(path) + ": " + faultLogText({replaceError}));
    return {{replaceError}, false};
}

OpenedForUpdate FaultyFileSystem::openForUpdate(std::string_view path)
{
    if (openForUpdateError != 0)
        return {nullptr, {openForUpdateError}};
    OpenedForUpdate opened = local_.openForUpdate(path);
    if (opened.file)
        opened.file = std::make_unique<FaultyUpdatableFile>(std::move(opened.file), *this);
    return opened;
}

std::unique_ptr<FileLockHold> FaultyFileSystem::lock(std::string_view lockFile)
{
    if (lockError != 0)
        return std::make_unique<FailedLock>(lockError);
    return local_.lock(lockFile);
}

} // namespace velunor::test
