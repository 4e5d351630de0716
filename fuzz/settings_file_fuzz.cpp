// libFuzzer target for the settings file: any bytes must parse, and what is
// written back must read as the same sections, keys and values.

#include "platform/IniFile.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const velunor::IniFile first = velunor::IniFile::parse(text);
    const std::string written = first.serialize();
    const velunor::IniFile second = velunor::IniFile::parse(written);
    if (second.serialize() != written)
        __builtin_trap();
    return 0;
}
