#pragma once
// The entries of a file read once, kept as where each lies in the file and
// read when one is wanted, so that a full read holds a few bytes per entry.
//
// The file stays open. Before an entry is read, the identity taken at the
// read is compared with the open file's and with the file the path names
// now, and the open file's again after the read: an entry is never put
// together from bytes of another file or from a file changed meanwhile.
// A file deleted or renamed away is still read through the open file, whose
// bytes are those the offsets were taken from.

#include "reading/EntrySource.h"
#include "reading/OffsetIndex.h"
#include "services/FileReading.h"

#include <memory>
#include <optional>
#include <string>

namespace velunor {

class FileEntries final : public EntrySource {
public:
    enum class Layout {
        // Offset k is where line k+1 begins, the last one where the last
        // line ends with its break: an entry is a line without its break.
        Lines,
        // Offsets 2k and 2k+1 are where entry k+1's first line begins and
        // where the line after its last one begins: an entry is its lines
        // without the last one's break, the breaks within read as LF.
        Spans,
    };

    // A longer entry is cut here.
    static constexpr std::uint64_t kMaximumEntryBytes = std::uint64_t(1) << 30;

    FileEntries(FileReading& files, std::string path, std::unique_ptr<InputFile> file, Layout layout);

    // Where the entries lie; filled by whoever reads the file.
    OffsetIndex& offsets() { return offsets_; }

    std::size_t size() const override;
    EntryRead read(std::int64_t index, std::string& text) const override;

    // Where entry `index` (1-based) begins in the file, and where it ends:
    // after its last line's break.
    std::uint64_t begin(std::int64_t index) const;
    std::uint64_t end(std::int64_t index) const;
    // The file as it was when its entries were taken.
    const std::optional<FileIdentity>& identity() const { return identity_; }
    // The memory the offsets take.
    std::size_t offsetBytes() const { return offsets_.bytes(); }

private:
    bool unchanged() const;

    FileReading& files_;
    std::string path_;
    std::unique_ptr<InputFile> file_;
    std::optional<FileIdentity> identity_;
    Layout layout_;
    OffsetIndex offsets_;
};

} // namespace velunor
