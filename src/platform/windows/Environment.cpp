#include "platform/Environment.h"

#include "platform/windows/WideText.h"

#include <windows.h>

namespace velunor {

EnvironmentLookup processEnvironment()
{
    return [](std::string_view name) -> std::optional<std::string> {
        const std::wstring variable = wideText(name);
        std::wstring value(64, L'\0');
        for (;;) {
            ::SetLastError(ERROR_SUCCESS);
            const DWORD length =
                ::GetEnvironmentVariableW(variable.c_str(), value.data(), static_cast<DWORD>(value.size()));
            if (length == 0 && ::GetLastError() == ERROR_ENVVAR_NOT_FOUND)
                return std::nullopt;
            if (length < value.size()) {
                value.resize(length);
                return utf8Text(value);
            }
            value.resize(length); // the size it needs, with its terminating zero
        }
    };
}

} // namespace velunor
