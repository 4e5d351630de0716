#include "search/EntryBounds.h"

namespace velunor {

std::int64_t EntryBounds::entryAt(std::uint64_t offset) const
{
    // The last entry that begins at or before the offset.
    std::int64_t low = 1;
    std::int64_t high = static_cast<std::int64_t>(count());
    std::int64_t found = 0;
    while (low <= high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (begin(middle) <= offset) {
            found = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return found != 0 && offset < end(found) ? found : 0;
}

} // namespace velunor
