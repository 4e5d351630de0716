#include "platform/UpdatableLocalFile.h"

#include "platform/windows/FileHandle.h"
#include "platform/windows/SystemError.h"

#include <algorithm>

namespace velunor {
namespace {

class UpdatableLocalFile final : public UpdatableFile {
public:
    explicit UpdatableLocalFile(FileHandle handle) : handle_(std::move(handle)) {}

    std::optional<FileIdentity> identity() const override { return identityOf(handle_.get()); }

    int writeAt(std::uint64_t offset, std::string_view bytes) override
    {
        while (!bytes.empty()) {
            // The offset goes with each write, so that no file pointer is shared between writes.
            OVERLAPPED position{};
            position.Offset = static_cast<DWORD>(offset);
            position.OffsetHigh = static_cast<DWORD>(offset >> 32);
            const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            DWORD written = 0;
            if (!::WriteFile(handle_.get(), bytes.data(), wanted, &written, &position))
                return lastErrno();
            bytes.remove_prefix(written);
            offset += written;
        }
        return 0;
    }

    int truncate(std::uint64_t size) override
    {
        FILE_END_OF_FILE_INFO end{};
        end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
        return ::SetFileInformationByHandle(handle_.get(), FileEndOfFileInfo, &end, sizeof end) ? 0
                                                                                                : lastErrno();
    }

    int flush() override { return ::FlushFileBuffers(handle_.get()) ? 0 : lastErrno(); }

private:
    FileHandle handle_;
};

} // namespace

OpenedForUpdate openLocalFileForUpdate(std::string_view path)
{
    // Reading its attributes tells the file's identity.
    OpenedHandle opened = openRegularFile(path, GENERIC_WRITE | FILE_READ_ATTRIBUTES);
    if (!opened.handle)
        return {nullptr, opened.fault};
    return {std::make_unique<UpdatableLocalFile>(std::move(opened.handle)), {}};
}

} // namespace velunor
