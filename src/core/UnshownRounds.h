#pragma once
// Rounds through the entries of tip files in which no entry comes again until
// every entry came once. A round is the order of a keyed permutation, so what
// is kept of it is a few numbers: the key and how far the round got. Each file
// has its state in a small file of its own, named after the file's path; the
// state also holds the device, inode, size and time of change of the file as
// the round began, and a file changed or replaced since begins a new round.
// A new round never begins with the entry that ended the one before.

#include "services/FileSystem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velunor {

struct RoundState {
    std::uint64_t key = 0;
    std::uint64_t count = 0;    // entries in the round
    std::uint64_t position = 0; // entries of the round shown so far
    std::uint64_t shift = 0;    // the round's order is the key's, begun this far into it
    std::uint64_t device = 0;   // the file as the round began
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t day = 0; // the day of the day's step as yyyymmdd, 0 for none
    std::uint64_t dayEntry = 0;
    friend bool operator==(const RoundState&, const RoundState&) = default;
};

std::string roundStateText(const RoundState& state);
// None for a text that does not read as a state: such a state begins a new round.
std::optional<RoundState> parseRoundState(std::string_view text);

class UnshownRounds {
public:
    // The states lie in `folder`; with an empty one nothing is kept and nothing drawn.
    UnshownRounds(FileSystem& files, std::string folder) : files_(files), folder_(std::move(folder)) {}

    // The next entry (from 0) of the round over `count` entries of the file
    // at `path`, which is now as `identity` tells. A new round, in the order
    // `freshKey` gives, begins when none is kept, the file changed or the
    // round is complete. None without a count or a folder.
    std::optional<std::uint64_t> nextUnshown(std::string_view path, const FileIdentity& identity,
                                             std::uint64_t count, std::uint64_t freshKey);
    // The day's step of the round: on a day (yyyymmdd) that had none yet the
    // round's next entry, after that the same entry all day.
    std::optional<std::uint64_t> dayStep(std::string_view path, const FileIdentity& identity,
                                         std::uint64_t count, std::int64_t day, std::uint64_t freshKey);

    // The file that keeps the state of the file at `path`.
    std::string statePath(std::string_view path) const;

private:
    std::optional<std::uint64_t> advance(std::string_view path, const FileIdentity& identity,
                                         std::uint64_t count, std::uint64_t freshKey,
                                         std::optional<std::int64_t> day);

    FileSystem& files_;
    std::string folder_;
};

} // namespace velunor
