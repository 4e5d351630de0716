#include "platform/RegularFile.h"

#include "paths/PathText.h"
#include "platform/windows/FileHandle.h"
#include "platform/windows/SystemError.h"
#include "platform/windows/WideText.h"

#include <algorithm>
#include <cerrno>

namespace velunor {
namespace {

RegularFileRead failed(int error, FileType type = FileType::Regular)
{
    RegularFileRead result;
    result.status = RegularFileRead::Status::Failed;
    result.fault = {error, type};
    return result;
}

// Reads to the end, whatever the size said: the file may grow or shrink
// meanwhile. The errno of a failed read, else 0.
int readAll(HANDLE file, std::size_t expected, std::size_t maxSize, std::string& content)
{
    content.resize(expected + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled > maxSize)
            return EFBIG;
        if (filled == content.size())
            content.resize(std::min(content.size() * 2, maxSize + 1));
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(content.size() - filled, 1u << 30));
        DWORD read = 0;
        if (!::ReadFile(file, content.data() + filled, wanted, &read, nullptr))
            return lastErrno();
        if (read == 0)
            break;
        filled += read;
    }
    content.resize(filled);
    return 0;
}

} // namespace

RegularFileRead readRegularFile(const std::filesystem::path& file, const std::optional<FileIdentity>& known,
                                std::size_t maxSize)
{
    const OpenedHandle opened = openRegularFile(pathText(file), GENERIC_READ);
    if (!opened.handle) {
        if (opened.fault.error == ENOENT)
            return {};
        return failed(opened.fault.error, opened.fault.type);
    }
    const std::optional<FileIdentity> stamp = identityOf(opened.handle.get());
    if (!stamp)
        return failed(lastErrno());
    RegularFileRead result;
    result.stamp = *stamp;
    if (known && *known == result.stamp) {
        result.status = RegularFileRead::Status::Unchanged;
    } else if (stamp->size > maxSize) {
        result = failed(EFBIG);
    } else if (const int error = readAll(opened.handle.get(), static_cast<std::size_t>(stamp->size), maxSize,
                                         result.content);
               error != 0) {
        result = failed(error);
    } else {
        result.status = RegularFileRead::Status::Read;
    }
    return result;
}

std::optional<FileIdentity> stampOf(const std::filesystem::path& file)
{
    const OpenedHandle opened = openRegularFile(pathText(file), FILE_READ_ATTRIBUTES);
    return opened.handle ? identityOf(opened.handle.get()) : std::nullopt;
}

} // namespace velunor
