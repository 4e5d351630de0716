#pragma once
// The text form of the settings file: sections of key=value lines. Values are
// kept exactly (leading blanks, '=', ';', '#', any UTF-8); the three characters
// that would break a line (backslash, CR, LF) are written as \\, \r and \n.

#include "services/SettingsStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace velunor {

struct IniSection {
    std::string name;
    KeyValueList entries;
};

class IniFile {
public:
    // Lenient: lines that are neither a section header nor key=value are dropped.
    static IniFile parse(std::string_view text);
    std::string serialize() const;

    const std::string* find(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, std::string_view value);
    bool removeSection(std::string_view section);
    KeyValueList entries(std::string_view section) const;

private:
    IniSection* section(std::string_view name);
    const IniSection* section(std::string_view name) const;

    std::vector<IniSection> sections_;
};

} // namespace velunor
