#include "rtf/EntryName.h"

namespace velunor::rtf {

void trimBlanks(std::string& name)
{
    const auto first = name.find_first_not_of(' ');
    name.erase(0, first == std::string::npos ? name.size() : first);
    name.erase(name.find_last_not_of(' ') + 1);
}

} // namespace velunor::rtf
