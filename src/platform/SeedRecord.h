#pragma once
// What the program copied into the user's folder at its last seeding: each
// file's name with its size and time of change right after the copy. A file
// that still carries them was never changed by the user, so the program may
// put a whole copy in its place when it turns out short.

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

// One line a file: size, time of change in nanoseconds, name. Lines that do
// not read so are left out: a damaged record costs a repair, nothing more.
SeedRecord parseSeedRecord(std::string_view text);
std::string seedRecordText(const SeedRecord& record);

} // namespace velunor
