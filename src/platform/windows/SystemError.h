#pragma once
// The errno value for a Windows error code. The program's texts for file
// faults know errno values; mapping at the door lets the same texts serve
// Windows.

#include <string>

namespace velunor {

int errnoFromWindows(unsigned long code);

// The errno value for GetLastError() of the call that just failed.
int lastErrno();

// For the log: the text of an errno value ("No such file or directory").
std::string errnoLogText(int error);

} // namespace velunor
