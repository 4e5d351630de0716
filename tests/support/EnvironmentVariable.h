#pragma once
// Setting this process's environment the same way on every system.

#include <cstdlib>
#include <optional>
#include <string>

namespace velunor::test {

// The variable's value; nothing when it is not set.
inline std::optional<std::string> environmentVariable(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Sets the variable, or removes it for nothing.
inline void setEnvironmentVariable(const std::string& name, const std::optional<std::string>& value)
{
#ifdef _WIN32
    // An empty value removes the variable.
    ::_putenv_s(name.c_str(), value ? value->c_str() : "");
#else
    value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
#endif
}

} // namespace velunor::test
