#include "support/ProcessMaps.h"

#include <fstream>
#include <iterator>
#include <string>

namespace velunor::test {

bool isMapped(std::string_view fragment)
{
    std::ifstream maps("/proc/self/maps");
    const std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return text.find(fragment) != std::string::npos;
}

} // namespace velunor::test
