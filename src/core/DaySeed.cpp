#include "core/DaySeed.h"

#include "core/KeyedPermutation.h"

namespace velunor {

std::int64_t dayStamp(const LocalTime& time)
{
    return std::int64_t(time.year) * 10000 + time.month * 100 + time.day;
}

std::uint64_t daySeed(std::int64_t day, const FileIdentity& file)
{
    // Size and time of change stay out: an edit of the file keeps its day's
    // seed (the draw itself may then land elsewhere).
    return mixBits(mixBits(mixBits(static_cast<std::uint64_t>(day)) ^ file.device) ^ file.inode);
}

} // namespace velunor
