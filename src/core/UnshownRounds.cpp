#include "core/UnshownRounds.h"

#include "core/KeyedPermutation.h"
#include "platform/AtomicFile.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "reading/FileContent.h"

#include <charconv>
#include <cstdio>

namespace velunor {
namespace {

constexpr std::string_view kMagic = "Runde1";
// Eight numbers of at most 20 digits: a longer state is a damaged one.
constexpr std::size_t kMaxStateBytes = 256;

template <class Number> bool readNumber(std::string_view& text, Number& value)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data())
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

} // namespace

std::string roundStateText(const RoundState& s)
{
    return std::string(kMagic) + ' ' + std::to_string(s.key) + ' ' + std::to_string(s.count) + ' ' +
        std::to_string(s.position) + ' ' + std::to_string(s.size) + ' ' + std::to_string(s.modifiedNs) + ' ' +
        std::to_string(s.day) + ' ' + std::to_string(s.dayEntry) + '\n';
}

std::optional<RoundState> parseRoundState(std::string_view text)
{
    if (!text.starts_with(kMagic))
        return std::nullopt;
    text.remove_prefix(kMagic.size());
    RoundState s;
    if (!readNumber(text, s.key) || !readNumber(text, s.count) || !readNumber(text, s.position) ||
        !readNumber(text, s.size) || !readNumber(text, s.modifiedNs) || !readNumber(text, s.day) ||
        !readNumber(text, s.dayEntry))
        return std::nullopt;
    if (text != "\n" || s.count == 0 || s.position > s.count || s.dayEntry >= s.count)
        return std::nullopt;
    return s;
}

std::string UnshownRounds::statePath(const FileIdentity& file) const
{
    char name[48];
    std::snprintf(name, sizeof name, "%llx-%llx", static_cast<unsigned long long>(file.device),
                  static_cast<unsigned long long>(file.inode));
    return joinPath(folder_, name);
}

std::optional<std::uint64_t> UnshownRounds::nextUnshown(const FileIdentity& file, std::uint64_t count,
                                                        std::uint64_t freshKey)
{
    return advance(file, count, freshKey, std::nullopt);
}

std::optional<std::uint64_t> UnshownRounds::dayStep(const FileIdentity& file, std::uint64_t count,
                                                    std::int64_t day, std::uint64_t freshKey)
{
    return advance(file, count, freshKey, day);
}

std::optional<std::uint64_t> UnshownRounds::advance(const FileIdentity& file, std::uint64_t count,
                                                    std::uint64_t freshKey, std::optional<std::int64_t> day)
{
    if (count == 0 || folder_.empty() || !createFolders(folder_, log_))
        return std::nullopt;
    // Two running copies step one after the other, so neither shows what the other just showed.
    const FileLock lock(toPath(joinPath(folder_, "Runden.lock")));
    const std::string path = statePath(file);
    std::optional<RoundState> state;
    if (const OpenedFile kept = files_.open(path); kept.file)
        if (const std::optional<std::string> text = readFileRange(*kept.file, 0, kMaxStateBytes))
            state = parseRoundState(*text);

    const bool sameFile =
        state && state->count == count && state->size == file.size && state->modifiedNs == file.modifiedNs;
    if (day && sameFile && state->day == *day)
        return state->dayEntry;
    if (!sameFile || state->position >= count) {
        // A completed round of the same file keeps its day's step, so that it lasts the day.
        const RoundState before = sameFile ? *state : RoundState{};
        state = RoundState{freshKey, count, 0, file.size, file.modifiedNs, before.day, before.dayEntry};
    }
    const std::uint64_t entry = KeyedPermutation(state->key, count).at(state->position++);
    if (day) {
        state->day = *day;
        state->dayEntry = entry;
    }
    // A state that cannot be kept, or that a crash loses, costs a new round, nothing more.
    (void)replaceFileAtomically(toPath(path), roundStateText(*state), log_, Durability::Unflushed);
    return entry;
}

} // namespace velunor
