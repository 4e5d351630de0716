#pragma once
// The system's text for an errno value, for log lines ("Permission denied").

#include <string>

namespace velunor {

std::string errnoText(int error);

} // namespace velunor
