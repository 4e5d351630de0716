#pragma once
// The program's one door to files and folders: everything above the file
// formats reads, writes, copies, locks and looks at files only through this
// service. Paths are UTF-8 text; every failure is returned, never thrown, and
// the changes log what failed, with the path and the system's reason.
// The program passes the local file system of the system it runs on; tests
// pass it too, or a fake that fails where a write, rename or full disk matters.

#include "services/FileFault.h"
#include "services/FileReading.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

// A file that can be made again (a cache) may skip the flush to disk: after a
// crash it then holds the old content, the new one, or nothing.
enum class Durability { Flushed, Unflushed };

// The outcome of a change: true, or false with the reason.
struct FileWrite {
    FileFault fault{};
    bool done = false;
    explicit operator bool() const { return done; }
};

// A regular file opened for changes in place, at offsets: appending to a file
// that others read, and cutting a torn end off again.
class UpdatableFile {
public:
    virtual ~UpdatableFile() = default;
    // The identity of the opened file as it is now; nothing when it cannot be told.
    virtual std::optional<FileIdentity> identity() const = 0;
    // Writes all of `bytes` at `offset`; the errno of a failed write, else 0.
    virtual int writeAt(std::uint64_t offset, std::string_view bytes) = 0;
    // Cuts the file to `size` bytes; errno or 0.
    virtual int truncate(std::uint64_t size) = 0;
    // Flushes what was written to the disk; errno or 0.
    virtual int flush() = 0;
};

struct OpenedForUpdate {
    std::unique_ptr<UpdatableFile> file; // none when the open failed
    FileFault fault{};                   // why not; a folder, FIFO or device is never opened
};

// An exclusive lock on a lock file, held while the object lives. Other copies
// of the program that ask for the same lock file wait until it is released.
class FileLockHold {
public:
    virtual ~FileLockHold() = default;
    virtual bool locked() const = 0;
    virtual int error() const = 0; // errno when not locked
};

class FileSystem : public FileReading {
public:
    // What the path names: nothing, a regular file, a folder, or anything else.
    enum class Kind { None, Regular, Folder, Other };
    virtual Kind kind(std::string_view path) const = 0;
    bool isFile(std::string_view path) const { return kind(path) == Kind::Regular; }
    bool isFolder(std::string_view path) const { return kind(path) == Kind::Folder; }

    virtual std::optional<std::uint64_t> size(std::string_view path) const = 0;
    virtual std::optional<std::chrono::system_clock::time_point> lastModified(
        std::string_view path) const = 0;

    // A folder that exists and holds nothing.
    virtual bool folderIsEmpty(std::string_view path) const = 0;
    // The name of the first regular file in the folder whose name matches the
    // pattern of '*' and '?' (ASCII case ignored), in name order; empty when none does.
    virtual std::string firstMatchingFile(std::string_view folder, std::string_view pattern) const = 0;
    // The names of everything in the folder but its subfolders (files, links
    // to files, broken links, FIFOs ...), sorted by their bytes; empty when
    // the folder cannot be listed.
    virtual std::vector<std::string> namesInFolder(std::string_view folder) const = 0;

    // Creates the folder and any missing folders above it; true when it exists afterwards.
    [[nodiscard]] virtual bool createFolders(std::string_view path) = 0;
    // Creates the one folder; false when it could not be made or was there already.
    [[nodiscard]] virtual bool createFolder(std::string_view path) = 0;
    // Makes `to` a copy of `from`, replacing an earlier copy.
    [[nodiscard]] virtual bool copyFile(std::string_view from, std::string_view to) = 0;
    // Copies every regular file of `source`, no subfolders, into
    // `destination`, replacing files of the same name there. A file that
    // cannot be copied does not stop the others; true when every file was copied.
    [[nodiscard]] virtual bool copyFilesOfFolder(std::string_view source, std::string_view destination) = 0;
    // Removes a file; false when there was none to remove or it could not be removed.
    [[nodiscard]] virtual bool removeFile(std::string_view path) = 0;
    // Removes a folder that holds nothing; false when there was none, it is
    // not empty, or it could not be removed.
    [[nodiscard]] virtual bool removeEmptyFolder(std::string_view path) = 0;
    // Lets the desktop run the file as a launcher, where the system asks for that.
    [[nodiscard]] virtual bool makeExecutable(std::string_view path) = 0;

    // Replaces the whole file so that readers see the old or the new content,
    // never a mix, also after a crash: a temporary file beside the target,
    // flushed, then renamed over it, also while another program holds the
    // target open. A link is followed, so the file it points to is replaced;
    // the file keeps its permissions; anything but a regular file is left alone.
    [[nodiscard]] virtual FileWrite replaceAtomically(std::string_view path, std::string_view content,
                                                      Durability durability = Durability::Flushed) = 0;
    // Opens an existing regular file for changes in place, never creating it.
    virtual OpenedForUpdate openForUpdate(std::string_view path) = 0;
    // Waits for the exclusive lock on the lock file, creating it when missing.
    virtual std::unique_ptr<FileLockHold> lock(std::string_view lockFile) = 0;
};

} // namespace velunor
