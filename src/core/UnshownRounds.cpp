#include "core/UnshownRounds.h"

#include "core/KeyedPermutation.h"
#include "paths/PathHash.h"
#include "paths/PathText.h"
#include "reading/FileContent.h"

#include <charconv>
#include <cstdio>

namespace velunor {
namespace {

// The second form: the first named its file after device and inode, whose
// states are never looked for again.
constexpr std::string_view kMagic = "Runde2";
// Ten numbers of at most 20 digits: a longer state is a damaged one.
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

// The entry at `position` of the round; the sum of position and shift may not fit 64 bits.
std::uint64_t entryAt(const RoundState& round, std::uint64_t position)
{
    const std::uint64_t untilWrap = round.count - round.shift;
    return KeyedPermutation(round.key, round.count)
        .at(position >= untilWrap ? position - untilWrap : position + round.shift);
}

} // namespace

std::string roundStateText(const RoundState& s)
{
    std::string text(kMagic);
    for (const std::uint64_t number : {s.key, s.count, s.position, s.shift, s.device, s.inode, s.size})
        text += ' ' + std::to_string(number);
    for (const std::int64_t number : {s.modifiedNs, s.day})
        text += ' ' + std::to_string(number);
    return text + ' ' + std::to_string(s.dayEntry) + '\n';
}

std::optional<RoundState> parseRoundState(std::string_view text)
{
    if (!text.starts_with(kMagic))
        return std::nullopt;
    text.remove_prefix(kMagic.size());
    RoundState s;
    if (!readNumber(text, s.key) || !readNumber(text, s.count) || !readNumber(text, s.position) ||
        !readNumber(text, s.shift) || !readNumber(text, s.device) || !readNumber(text, s.inode) ||
        !readNumber(text, s.size) || !readNumber(text, s.modifiedNs) || !readNumber(text, s.day) ||
        !readNumber(text, s.dayEntry))
        return std::nullopt;
    if (text != "\n" || s.count == 0 || s.position > s.count || s.shift >= s.count || s.dayEntry >= s.count)
        return std::nullopt;
    return s;
}

std::string UnshownRounds::statePath(std::string_view path) const
{
    char name[32];
    std::snprintf(name, sizeof name, "runde-%016llx",
                  static_cast<unsigned long long>(pathHash(toPath(path))));
    return joinPath(folder_, name);
}

std::optional<std::uint64_t> UnshownRounds::nextUnshown(std::string_view path, const FileIdentity& identity,
                                                        std::uint64_t count, std::uint64_t freshKey)
{
    return advance(path, identity, count, freshKey, std::nullopt);
}

std::optional<std::uint64_t> UnshownRounds::dayStep(std::string_view path, const FileIdentity& identity,
                                                    std::uint64_t count, std::int64_t day,
                                                    std::uint64_t freshKey)
{
    return advance(path, identity, count, freshKey, day);
}

std::optional<std::uint64_t> UnshownRounds::advance(std::string_view path, const FileIdentity& identity,
                                                    std::uint64_t count, std::uint64_t freshKey,
                                                    std::optional<std::int64_t> day)
{
    if (count == 0 || folder_.empty() || !files_.createFolders(folder_))
        return std::nullopt;
    // Two running copies step one after the other, so neither shows what the other just showed.
    const std::unique_ptr<FileLockHold> lock = files_.lock(joinPath(folder_, "Runden.lock"));
    const std::string statePath = this->statePath(path);
    std::optional<RoundState> state;
    if (const OpenedFile kept = files_.open(statePath); kept.file)
        if (const std::optional<std::string> text = readFileRange(*kept.file, 0, kMaxStateBytes))
            state = parseRoundState(*text);

    const bool sameFile = state && state->count == count && state->device == identity.device &&
        state->inode == identity.inode && state->size == identity.size &&
        state->modifiedNs == identity.modifiedNs;
    if (day && sameFile && state->day == *day)
        return state->dayEntry;
    if (!sameFile || state->position >= count) {
        // A completed round of the same file keeps its day's step, so that it lasts the day.
        const RoundState before = sameFile ? *state : RoundState{};
        RoundState fresh{.key = freshKey,
                         .count = count,
                         .device = identity.device,
                         .inode = identity.inode,
                         .size = identity.size,
                         .modifiedNs = identity.modifiedNs,
                         .day = before.day,
                         .dayEntry = before.dayEntry};
        // The new round begins one step further into its key's order when the
        // key's first entry is the one the last round ended with.
        if (sameFile && count > 1 &&
            KeyedPermutation(freshKey, count).at(0) == entryAt(before, before.count - 1))
            fresh.shift = 1;
        state = fresh;
    }
    const std::uint64_t entry = entryAt(*state, state->position++);
    if (day) {
        state->day = *day;
        state->dayEntry = entry;
    }
    // A state that cannot be kept, or that a crash loses, costs a new round, nothing more.
    (void)files_.replaceAtomically(statePath, roundStateText(*state), Durability::Unflushed);
    return entry;
}

} // namespace velunor
