#pragma once
// What the program copied into the user's folder at its last seeding: each
// file's name with its size and time of change right after the copy. A file
// that still carries them was never changed by the user, so the program may
// put a whole copy in its place when it turns out short.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace velunor {

struct SeededFile {
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    friend bool operator==(const SeededFile&, const SeededFile&) = default;
};

using SeedRecord = std::map<std::string, SeededFile, std::less<>>;

// A line is two numbers and a file name of at most 255 bytes, and the
// program ships a handful of files: a longer record is damaged, and is not
// read at all.
inline constexpr std::size_t kMaxSeedRecordBytes = 256 << 10;

// One line a file: size, time of change in nanoseconds, name. Lines that do
// not read so are left out: a damaged record costs a repair, nothing more.
SeedRecord parseSeedRecord(std::string_view text);
std::string seedRecordText(const SeedRecord& record);

} // namespace velunor
