#pragma once
// The seed of the draw that gives a file's word of the day: the local date
// and the file's device and inode, so that the word stays all day, in every
// running copy and after a rename, and changes with the date.

#include "services/FileReading.h"
#include "services/Services.h"

#include <cstdint>

namespace velunor {

// The local date as the number yyyymmdd.
std::int64_t dayStamp(const LocalTime& time);

std::uint64_t daySeed(std::int64_t day, const FileIdentity& file);

} // namespace velunor
