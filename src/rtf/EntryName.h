#pragma once
// Names in the font table and the stylesheet, as the writers leave them.

#include <string>

namespace velunor::rtf {

// Removes the blanks that writers put around a name.
void trimBlanks(std::string& name);

} // namespace velunor::rtf
