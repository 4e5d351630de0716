#pragma once
// Whether a test runs under Wine, whose Windows differs from the real one in a few places.

#ifdef _WIN32
#include <windows.h>
#endif

namespace velunor::test {

inline bool runsUnderWine()
{
#ifdef _WIN32
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

} // namespace velunor::test
