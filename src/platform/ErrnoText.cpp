#include "platform/ErrnoText.h"

#include <cstring>

namespace velunor {

std::string errnoText(int error)
{
    char buffer[256];
    // The GNU strerror_r returns the text, which may or may not be `buffer`.
    return ::strerror_r(error, buffer, sizeof buffer);
}

} // namespace velunor
