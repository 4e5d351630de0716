#pragma once
// The text form of the settings file: sections of key=value lines. Values are
// kept exactly (leading blanks, '=', ';', '#', any UTF-8); the three characters
// that would break a line (backslash, CR, LF) are written as \\, \r and \n.
// Lines nobody changes are written back byte for byte, so comments, blank
// lines and lines that are no key=value stay where the user put them.

#include "services/SettingsStore.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velunor {

class IniFile {
public:
    // Lenient: lines that are neither a section header nor key=value are kept
    // as they are and mean nothing.
    static IniFile parse(std::string_view text);
    std::string serialize() const;

    // The value of the key's last line in the section.
    const std::string* find(std::string_view section, std::string_view key) const;
    // False when the key already held this value: nothing to write then.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    // Removes the section's headers, keys and blank lines; its other lines stay.
    bool removeSection(std::string_view section);
    // Each key once, at its first place, with the value that find gives.
    KeyValueList entries(std::string_view section) const;

private:
    enum class Kind { Other, Header, Entry };
    struct Line {
        std::string raw; // as read, with its line break
        Kind kind = Kind::Other;
        // A header's section, or the one an entry stands in. A number, not the
        // name: a long name over many lines must not be copied into each.
        std::size_t section = 0;
        std::string key;
        std::string value;
    };

    static Line entryLine(std::size_t section, std::string_view key, std::string_view value,
                          std::string_view lineBreak);
    // The number of a section's name, made on first use.
    std::size_t sectionNumber(std::string_view name);
    const std::size_t* knownSection(std::string_view name) const;
    void insert(std::size_t position, Line line);
    void rebuildIndex();

    // The key of the index: the section's number and the key, so that no two
    // pairs join to the same text whatever characters they hold.
    static std::string indexKey(std::size_t section, std::string_view key);

    std::vector<Line> lines_;
    std::unordered_map<std::string, std::size_t> sectionNumbers_;
    // (section, key) -> index of the key's last line. Hashed: a settings file
    // of another tool's 100 000 keys is indexed anew at every read.
    std::unordered_map<std::string, std::size_t> index_;
};

} // namespace velunor
