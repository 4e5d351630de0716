#include "files/FavouriteFile.h"

#include "faults/FaultTexts.h"
#include "files/FavouriteEntries.h"
#include "paths/PathText.h"
#include "reading/FileContent.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string>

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

// Puts the end back as the note says it was; 0 or the errno.
int restoreEnd(UpdatableFile& file, const Note& note)
{
    if (const int error = file.truncate(note.cut); error != 0)
        return error;
    if (const int error = note.closingBrace ? file.writeAt(note.cut, "}") : 0; error != 0)
        return error;
    return file.flush();
}

// A keeper that died while it wrote left its note: the torn end it wrote is
// cut off. A file that was replaced or cut since is not the one the note means.
int repairTornEnd(std::string_view file, const FavouriteKeeping& keeping)
{
    const std::string noteFile = favouritesNoteFile(file);
    const OpenedFile noteOpened = keeping.files.open(noteFile);
    if (!noteOpened.file)
        return 0;
    // Anything longer than a note is no note of this program's.
    const std::optional<std::string> text = readFileRange(*noteOpened.file, 0, kMaxNoteBytes + 1);
    const std::optional<Note> note =
        text && !text->empty() && text->size() <= kMaxNoteBytes ? parseNote(*text) : std::nullopt;
    if (note) {
        const OpenedForUpdate opened = keeping.files.openForUpdate(file);
        const std::optional<FileIdentity> now = opened.file ? opened.file->identity() : std::nullopt;
        if (now && now->inode == note->inode && now->size != note->whole && now->size >= note->cut) {
            keeping.log.failure("Cutting off the torn end of " + std::string(file));
            if (const int error = restoreEnd(*opened.file, *note); error != 0)
                return error;
        }
    }
    (void)keeping.files.removeFile(noteFile);
    return 0;
}

// Overwrites the file from `cut` on (its end when none) with `bytes`, under a
// note that lets the next keeper undo a torn write.
KeepResult addAtEnd(std::string_view file, std::optional<std::uint64_t> cut, std::string_view bytes,
                    bool closingBrace, const FavouriteKeeping& keeping)
{
    const OpenedForUpdate opened = keeping.files.openForUpdate(file);
    if (!opened.file)
        return failed(Outcome::Unwritable, opened.fault);
    UpdatableFile& target = *opened.file;
    const std::optional<FileIdentity> identity = target.identity();
    if (!identity)
        return failed(Outcome::Unwritable, {EIO});
    const std::uint64_t from = cut.value_or(identity->size);
    const Note note{identity->inode, from, from + bytes.size(), closingBrace};
    const std::string noteFile = favouritesNoteFile(file);
    if (const FileWrite noted = keeping.files.replaceAtomically(noteFile, noteText(note)); !noted)
        return failed(Outcome::Unwritable, noted.fault);
    reach(keeping, KeepStep::Noted);
    const std::size_t half = bytes.size() / 2;
    int error = target.writeAt(from, bytes.substr(0, half));
    if (error == 0) {
        reach(keeping, KeepStep::HalfWritten);
        error = target.writeAt(from + half, bytes.substr(half));
    }
    if (error == 0)
        error = target.flush();
    if (error != 0) {
        keeping.log.failure("Cannot write " + std::string(file) + ": " + faultLogText({error}));
        // What is left after a failed undo waits for the next keeper, with the note.
        if (restoreEnd(target, note) == 0)
            (void)keeping.files.removeFile(noteFile);
        return failed(Outcome::Unwritable, {error});
    }
    reach(keeping, KeepStep::Written);
    (void)keeping.files.removeFile(noteFile);
    return {};
}

KeepResult replaceWhole(std::string_view file, std::string_view content, const FavouriteKeeping& keeping)
{
    if (const FileWrite written = keeping.files.replaceAtomically(file, content); !written)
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

KeepResult keepText(std::string_view file, InputFile& input, std::string_view entry,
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
    return addAtEnd(file, std::nullopt, scan.separator() + textFavouriteRecord(entry), false, keeping);
}

KeepResult keepRtfWhole(std::string_view file, std::string_view entry, const FavouriteKeeping& keeping)
{
    const FileContent existing = readFileContent(keeping.files, file);
    if (existing.error != 0)
        return failed(Outcome::Unreadable, {existing.error});
    const KeptFavourite kept = keepRtfFavourite(existing.bytes, entry);
    reach(keeping, KeepStep::Checked);
    if (kept.alreadyKept)
        return {Outcome::AlreadyKept, {}};
    return replaceWhole(file, kept.content, keeping);
}

KeepResult keepRtf(std::string_view file, InputFile& input, std::string_view entry,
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
        const FileContent existing = readFileContent(keeping.files, file);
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

std::string besideHidden(std::string_view file, std::string_view suffix)
{
    const std::string name = fileName(file);
    return std::string(file.substr(0, file.size() - name.size())) + "." + name + std::string(suffix);
}

} // namespace

std::string favouritesLockFile(std::string_view file)
{
    return besideHidden(file, ".lock");
}

std::string favouritesNoteFile(std::string_view file)
{
    return besideHidden(file, ".note");
}

KeepResult keepFavourite(std::string_view file, FavouriteKind kind, std::string_view entry,
                         const FavouriteKeeping& keeping)
{
    // Read, checked and added in one locked step: an entry that another
    // running copy keeps meanwhile is neither lost nor kept twice.
    const std::unique_ptr<FileLockHold> lock = keeping.files.lock(favouritesLockFile(file));
    if (!lock->locked())
        return failed(Outcome::Unwritable, {lock->error()});
    reach(keeping, KeepStep::Locked);
    if (const int error = repairTornEnd(file, keeping); error != 0)
        return failed(Outcome::Unwritable, {error});

    KeepResult result;
    const OpenedFile opened = keeping.files.open(file);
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
