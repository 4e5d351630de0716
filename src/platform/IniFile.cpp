#include "platform/IniFile.h"

#include <algorithm>

namespace velunor {
namespace {

std::string escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// A key that begins with '[' would read back as a section header when its
// value ends with ']'.
std::string escapeKey(std::string_view key)
{
    std::string text = escape(key);
    return !text.empty() && text.front() == '[' ? '\\' + text : text;
}

std::string unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

} // namespace

IniFile IniFile::parse(std::string_view text)
{
    IniFile file;
    IniSection* current = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            const std::string name = unescape(line.substr(1, line.size() - 2));
            current = file.section(name);
            if (!current) {
                file.sections_.push_back({name, {}});
                current = &file.sections_.back();
            }
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!current || equals == std::string_view::npos || equals == 0)
            continue;
        const std::string key = unescape(line.substr(0, equals));
        const std::string value = unescape(line.substr(equals + 1));
        auto existing = std::find_if(current->entries.begin(), current->entries.end(),
                                     [&](const auto& entry) { return entry.first == key; });
        if (existing != current->entries.end())
            existing->second = value;
        else
            current->entries.emplace_back(key, value);
    }
    return file;
}

std::string IniFile::serialize() const
{
    std::string text;
    for (const IniSection& s : sections_) {
        text += '[' + escape(s.name) + "]\n";
        for (const auto& [key, value] : s.entries)
            text += escapeKey(key) + '=' + escape(value) + '\n';
        text += '\n';
    }
    return text;
}

IniSection* IniFile::section(std::string_view name)
{
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const IniSection& s) { return s.name == name; });
    return it == sections_.end() ? nullptr : &*it;
}

const IniSection* IniFile::section(std::string_view name) const
{
    return const_cast<IniFile*>(this)->section(name);
}

const std::string* IniFile::find(std::string_view sectionName, std::string_view key) const
{
    const IniSection* s = section(sectionName);
    if (!s)
        return nullptr;
    for (const auto& [k, v] : s->entries)
        if (k == key)
            return &v;
    return nullptr;
}

void IniFile::set(std::string_view sectionName, std::string_view key, std::string_view value)
{
    IniSection* s = section(sectionName);
    if (!s) {
        sections_.push_back({std::string(sectionName), {}});
        s = &sections_.back();
    }
    for (auto& [k, v] : s->entries) {
        if (k == key) {
            v = value;
            return;
        }
    }
    s->entries.emplace_back(key, value);
}

bool IniFile::removeSection(std::string_view sectionName)
{
    return std::erase_if(sections_, [&](const IniSection& s) { return s.name == sectionName; }) > 0;
}

KeyValueList IniFile::entries(std::string_view sectionName) const
{
    const IniSection* s = section(sectionName);
    return s ? s->entries : KeyValueList{};
}

} // namespace velunor
