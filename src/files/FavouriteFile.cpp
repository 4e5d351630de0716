#include "files/FavouriteFile.h"

#include "files/FavouriteEntries.h"
#include "platform/AtomicFile.h"
#include "reading/FileContent.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velunor {
namespace {

using Outcome = KeepResult::Outcome;

// An RTF document whose tables do not fit is rewritten whole instead.
constexpr std::size_t kMaxHeaderBytes = 64 << 10;
constexpr std::size_t kMaxNoteBytes = 96;

// How long the file was before a keeper began to write, and what it ended in.
struct Note {
    std::uint64_t inode = 0;
    std::uint64_t cut = 0;   // where the added bytes begin
    std::uint64_t whole = 0; // the file's size once they are all written
    bool closingBrace = false;
};

std::string noteText(const Note& note)
{
    return std::to_string(note.inode) + ' ' + std::to_string(note.cut) + ' ' + std::to_string(note.whole) +
        (note.closingBrace ? " }\n" : " -\n");
}

std::optional<Note> parseNote(std::string_view text)
{
    Note note;
    for (std::uint64_t* number : {&note.inode, &note.cut, &note.whole}) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *number);
        if (error != std::errc{} || end == text.data() + text.size() || *end != ' ')
            return std::nullopt;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    }
    if (text != "}\n" && text != "-\n")
        return std::nullopt;
    note.closingBrace = text.front() == '}';
    return note;
}

void reach(const FavouriteKeeping& keeping, KeepStep step)
{
    if (keeping.reached)
        keeping.reached(step);
}

KeepResult failed(Outcome outcome, FileFault fault)
{
    return {outcome, fault};
}

int writeAll(int fd, std::string_view bytes, std::uint64_t offset)
{
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0 ? EIO : errno;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += static_cast<std::uint64_t>(n);
    }
    return 0;
}

// Puts the end back as the note says it was; 0 or the errno.
int restoreEnd(int fd, const Note& note)
{
    if (::ftruncate(fd, static_cast<off_t>(note.cut)) != 0)
        return errno;
    if (int error = note.closingBrace ? writeAll(fd, "}", note.cut) : 0; error != 0)
        return error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// A keeper that died while it wrote left its note: the torn end it wrote is
// cut off. A file that was replaced or cut since is not the one the note means.
int repairTornEnd(const std::filesystem::path& file, Log& log)
{
    const std::filesystem::path noteFile = favouritesNoteFile(file);
    const int noteFd = ::open(noteFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (noteFd < 0)
        return 0;
    char text[kMaxNoteBytes + 1];
    const ssize_t length = ::read(noteFd, text, sizeof text);
    ::close(noteFd);
    // Anything longer than a note is no note of this program's.
    const std::optional<Note> note = length > 0 && static_cast<std::size_t>(length) <= kMaxNoteBytes
        ? parseNote(std::string_view(text, static_cast<std::size_t>(length)))
        : std::nullopt;
    if (note) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat info {};
        if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_ino == note->inode &&
            static_cast<std::uint64_t>(info.st_size) != note->whole &&
            static_cast<std::uint64_t>(info.st_size) >= note->cut) {
            log.failure("Cutting off the torn end of " + file.string());
            if (const int error = restoreEnd(fd, *note); error != 0) {
                ::close(fd);
                return error;
            }
        }
        if (fd >= 0)
            ::close(fd);
    }
    ::unlink(noteFile.c_str());
    return 0;
}

// Overwrites the file from `cut` on with `bytes`, under a note that lets the
// next keeper undo a torn write.
KeepResult addAtEnd(const std::filesystem::path& file, std::uint64_t cut, std::string_view bytes,
                    bool closingBrace, const FavouriteKeeping& keeping)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return failed(Outcome::Unwritable, {errno});
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(Outcome::Unwritable, {error});
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return failed(Outcome::Unwritable, {0, fileTypeOf(info.st_mode)});
    }
    const Note note{static_cast<std::uint64_t>(info.st_ino), cut, cut + bytes.size(), closingBrace};
    if (const FileWrite noted = replaceFileAtomically(favouritesNoteFile(file), noteText(note), keeping.log);
        !noted) {
        ::close(fd);
        return failed(Outcome::Unwritable, noted.fault);
    }
    reach(keeping, KeepStep::Noted);
    const std::size_t half = bytes.size() / 2;
    int error = writeAll(fd, bytes.substr(0, half), cut);
    if (error == 0) {
        reach(keeping, KeepStep::HalfWritten);
        error = writeAll(fd, bytes.substr(half), cut + half);
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (error != 0) {
        keeping.log.failure("Cannot write " + file.string() + ": " + faultLogText({error}));
        // What is left after a failed undo waits for the next keeper, with the note.
        if (restoreEnd(fd, note) == 0)
            ::unlink(favouritesNoteFile(file).c_str());
        ::close(fd);
        return failed(Outcome::Unwritable, {error});
    }
    reach(keeping, KeepStep::Written);
    ::close(fd);
    ::unlink(favouritesNoteFile(file).c_str());
    return {};
}

KeepResult replaceWhole(const std::filesystem::path& file, std::string_view content,
                        const FavouriteKeeping& keeping)
{
    if (const FileWrite written = replaceFileAtomically(file, content, keeping.log); !written)
        return failed(Outcome::Unwritable, written.fault);
    return {};
}

// Hands the file from `offset` on to `take` in pieces, a size that a search
// passes in a blink, so that the window answers between them; 0 or the errno
// of a failed read.
int readPieces(InputFile& input, std::uint64_t offset, const std::function<void(std::string_view)>& take,
               const FavouriteKeeping& keeping)
{
    PieceReader pieces(input, offset);
    std::string piece;
    for (bool more = true; more;) {
        piece.clear();
        more = pieces.appendNext(piece);
        if (pieces.error() != 0)
            return pieces.error();
        take(piece);
        if (more && keeping.yield)
            keeping.yield();
    }
    return 0;
}

KeepResult keepText(const std::filesystem::path& file, InputFile& input, std::string_view entry,
                    const FavouriteKeeping& keeping)
{
    TextFavouriteScan scan(entry);
    if (const int error = readPieces(
            input, 0, [&](std::string_view piece) { scan.add(piece); }, keeping))
        return failed(Outcome::Unreadable, {error});
    scan.finish();
    reach(keeping, KeepStep::Checked);
    if (scan.found())
        return {Outcome::AlreadyKept, {}};
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        return failed(Outcome::Unwritable, {errno});
    return addAtEnd(file, static_cast<std::uint64_t>(info.st_size),
                    scan.separator() + textFavouriteRecord(entry), false, keeping);
}

KeepResult keepRtfWhole(const std::filesystem::path& file, std::string_view entry,
                        const FavouriteKeeping& keeping)
{
    const FileContent existing = readFileContent(keeping.files, file.native());
    if (existing.error != 0)
        return failed(Outcome::Unreadable, {existing.error});
    const KeptFavourite kept = keepRtfFavourite(existing.bytes, entry);
    reach(keeping, KeepStep::Checked);
    if (kept.alreadyKept)
        return {Outcome::AlreadyKept, {}};
    return replaceWhole(file, kept.content, keeping);
}

KeepResult keepRtf(const std::filesystem::path& file, InputFile& input, std::string_view entry,
                   const FavouriteKeeping& keeping)
{
    const std::uint64_t size = input.size();
    const std::optional<std::string> head =
        readFileRange(input, 0, static_cast<std::size_t>(std::min<std::uint64_t>(size, kMaxHeaderBytes)));
    const std::optional<std::string> last = size > 0 ? readFileRange(input, size - 1, 1) : std::nullopt;
    if (!head || (size > 0 && !last))
        return failed(Outcome::Unreadable, {EIO});
    const std::optional<rtf::Tables> tables = last == "}" ? rtf::tablesOf(*head) : std::nullopt;
    rtf::Tables grown = tables.value_or(rtf::Tables{});
    const std::optional<std::string> body = tables ? rtfFavouriteBody(entry, grown) : std::nullopt;
    // A document of another writer, or one that cannot take the entry as it is, is written anew.
    if (!body)
        return keepRtfWhole(file, entry, keeping);
    const std::size_t headerSize = rtf::header(*tables).size();
    if (grown != *tables) {
        // The entry uses a font or colour the document lacks, so it is no
        // entry of the document: the new tables go in front of the old paragraphs.
        reach(keeping, KeepStep::Checked);
        const FileContent existing = readFileContent(keeping.files, file.native());
        if (existing.error != 0 || existing.bytes.size() != size)
            return failed(Outcome::Unreadable, {existing.error != 0 ? existing.error : EAGAIN});
        std::string content = rtf::header(grown);
        content.append(std::string_view(existing.bytes).substr(headerSize, size - 1 - headerSize));
        content += *body;
        content += '}';
        return replaceWhole(file, content, keeping);
    }
    // Each paragraph begins on a line of its own, and a line break is found nowhere else.
    PieceSearch inside(*body + "\n");
    PieceSearch atEnd(*body + "}");
    const int error = readPieces(
        input, headerSize,
        [&](std::string_view piece) {
            inside.add(piece);
            atEnd.add(piece);
        },
        keeping);
    if (error != 0)
        return failed(Outcome::Unreadable, {error});
    reach(keeping, KeepStep::Checked);
    if (inside.found() || atEnd.found())
        return {Outcome::AlreadyKept, {}};
    return addAtEnd(file, size - 1, *body + "}", true, keeping);
}

std::filesystem::path besideHidden(const std::filesystem::path& file, std::string_view suffix)
{
    return file.parent_path() / ("." + file.filename().string() + std::string(suffix));
}

} // namespace

std::filesystem::path favouritesLockFile(const std::filesystem::path& file)
{
    return besideHidden(file, ".lock");
}

std::filesystem::path favouritesNoteFile(const std::filesystem::path& file)
{
    return besideHidden(file, ".note");
}

KeepResult keepFavourite(const std::filesystem::path& file, FavouriteKind kind, std::string_view entry,
                         const FavouriteKeeping& keeping)
{
    // Read, checked and added in one locked step: an entry that another
    // running copy keeps meanwhile is neither lost nor kept twice.
    const FileLock lock(favouritesLockFile(file));
    if (!lock.locked())
        return failed(Outcome::Unwritable, {lock.error()});
    reach(keeping, KeepStep::Locked);
    if (const int error = repairTornEnd(file, keeping.log); error != 0)
        return failed(Outcome::Unwritable, {error});

    KeepResult result;
    const OpenedFile opened = keeping.files.open(file.native());
    if (opened.file) {
        result = kind == FavouriteKind::Rtf ? keepRtf(file, *opened.file, entry, keeping)
                                            : keepText(file, *opened.file, entry, keeping);
    } else if (opened.error == ENOENT || opened.error == ENOTDIR) {
        // A new file appears whole or not at all.
        reach(keeping, KeepStep::Checked);
        result = replaceWhole(file,
                              kind == FavouriteKind::Rtf ? keepRtfFavourite({}, entry).content
                                                         : textFavouriteRecord(entry),
                              keeping);
    } else {
        result = failed(Outcome::Unreadable, {opened.error});
    }
    if (result.outcome == Outcome::Kept)
        reach(keeping, KeepStep::Done);
    return result;
}

} // namespace velunor
