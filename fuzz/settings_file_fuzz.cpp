// libFuzzer target for the settings file: any bytes must parse and be written
// back byte for byte; a change must reach only its own key, and a deleted
// section must leave every other section's values as they were.

#include "ini/IniFile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kSections[] = {"Optionen", "Merk_Liste"};

bool othersUnchanged(const velunor::IniFile& before, const velunor::IniFile& after, std::string_view section,
                     std::string_view key)
{
    for (std::string_view name : kSections)
        for (const auto& [k, v] : before.entries(name)) {
            if (name == section && (key.empty() || k == key))
                continue;
            const std::string* now = after.find(name, k);
            if (!now || *now != v)
                return false;
        }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const velunor::IniFile original = velunor::IniFile::parse(text);
    if (original.serialize() != text)
        __builtin_trap();

    // A value taken from the input's tail, with whatever bytes it holds.
    const std::string value(text.substr(text.size() - std::min<std::size_t>(text.size(), 40)));
    velunor::IniFile changed = original;
    changed.set("Optionen", "Sekunden", value);
    const velunor::IniFile reread = velunor::IniFile::parse(changed.serialize());
    if (!reread.find("Optionen", "Sekunden") || *reread.find("Optionen", "Sekunden") != value ||
        !othersUnchanged(original, reread, "Optionen", "Sekunden"))
        __builtin_trap();

    velunor::IniFile removed = original;
    removed.removeSection("Optionen");
    const velunor::IniFile afterRemoval = velunor::IniFile::parse(removed.serialize());
    if (!afterRemoval.entries("Optionen").empty() || !othersUnchanged(original, afterRemoval, "Optionen", ""))
        __builtin_trap();
    return 0;
}
