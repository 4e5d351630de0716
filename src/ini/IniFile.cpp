#include "ini/IniFile.h"

#include <algorithm>
#include <unordered_set>

namespace velunor {
namespace {

std::string escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Runs without a character to escape are copied whole: a value may be megabytes long.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t special = std::min(text.find_first_of("\\\n\r", start), text.size());
        out.append(text, start, special - start);
        if (special == text.size())
            break;
        out += text[special] == '\\' ? "\\\\" : text[special] == '\n' ? "\\n" : "\\r";
        start = special + 1;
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
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t backslash = std::min(text.find('\\', start), text.size());
        out.append(text, start, backslash - start);
        if (backslash + 1 >= text.size()) {
            out.append(text.substr(backslash)); // a lone backslash at the end stays
            break;
        }
        const char next = text[backslash + 1];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        start = backslash + 2;
    }
    return out;
}

std::string_view withoutLineBreak(std::string_view raw)
{
    if (!raw.empty() && raw.back() == '\n')
        raw.remove_suffix(1);
    if (!raw.empty() && raw.back() == '\r')
        raw.remove_suffix(1);
    return raw;
}

std::string_view lineBreakOf(std::string_view raw)
{
    return raw.substr(withoutLineBreak(raw).size());
}

} // namespace

IniFile IniFile::parse(std::string_view text)
{
    IniFile file;
    std::size_t current = 0;
    bool inSection = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        Line line{.raw = std::string(text.substr(0, length))};
        text.remove_prefix(length);
        const std::string_view content = withoutLineBreak(line.raw);

        const std::size_t equals = content.find('=');
        if (content.size() >= 2 && content.front() == '[' && content.back() == ']') {
            line.kind = Kind::Header;
            line.section = file.sectionNumber(unescape(content.substr(1, content.size() - 2)));
            current = line.section;
            inSection = true;
        } else if (inSection && equals != std::string_view::npos && equals != 0) {
            line.kind = Kind::Entry;
            line.section = current;
            line.key = unescape(content.substr(0, equals));
            line.value = unescape(content.substr(equals + 1));
        }
        file.lines_.push_back(std::move(line));
    }
    file.rebuildIndex();
    return file;
}

std::string IniFile::serialize() const
{
    std::size_t size = 0;
    for (const Line& line : lines_)
        size += line.raw.size();
    std::string text;
    text.reserve(size);
    for (const Line& line : lines_)
        text += line.raw;
    return text;
}

std::size_t IniFile::sectionNumber(std::string_view name)
{
    if (const std::size_t* known = knownSection(name))
        return *known;
    const std::size_t number = sectionNumbers_.size();
    sectionNumbers_.emplace(name, number);
    return number;
}

const std::size_t* IniFile::knownSection(std::string_view name) const
{
    const auto it = sectionNumbers_.find(std::string(name));
    return it == sectionNumbers_.end() ? nullptr : &it->second;
}

std::string IniFile::indexKey(std::size_t section, std::string_view key)
{
    std::string joined = std::to_string(section);
    joined.append(1, ':').append(key);
    return joined;
}

const std::string* IniFile::find(std::string_view section, std::string_view key) const
{
    const std::size_t* number = knownSection(section);
    if (!number)
        return nullptr;
    const auto it = index_.find(indexKey(*number, key));
    return it == index_.end() ? nullptr : &lines_[it->second].value;
}

IniFile::Line IniFile::entryLine(std::size_t section, std::string_view key, std::string_view value,
                                 std::string_view lineBreak)
{
    return {escapeKey(key) + '=' + escape(value) + std::string(lineBreak), Kind::Entry, section,
            std::string(key), std::string(value)};
}

bool IniFile::set(std::string_view sectionName, std::string_view key, std::string_view value)
{
    const std::size_t section = sectionNumber(sectionName);
    if (const auto it = index_.find(indexKey(section, key)); it != index_.end()) {
        Line& line = lines_[it->second];
        if (line.value == value)
            return false;
        line = entryLine(section, key, value, lineBreakOf(line.raw));
        return true;
    }
    // A new key goes below the section's last key; a new section to the end.
    std::size_t last = lines_.size();
    for (std::size_t i = lines_.size(); i-- > 0;) {
        if (lines_[i].kind != Kind::Other && lines_[i].section == section) {
            last = i;
            break;
        }
    }
    if (last == lines_.size()) {
        if (!lines_.empty() && !withoutLineBreak(lines_.back().raw).empty())
            insert(lines_.size(), Line{.raw = "\n"});
        insert(lines_.size(),
               Line{.raw = '[' + escape(sectionName) + "]\n", .kind = Kind::Header, .section = section});
        last = lines_.size() - 1;
    }
    insert(last + 1, entryLine(section, key, value, "\n"));
    return true;
}

void IniFile::insert(std::size_t position, Line line)
{
    // The line before must end, or the new one would run into it.
    if (position > 0 && !lines_[position - 1].raw.ends_with('\n'))
        lines_[position - 1].raw += '\n';
    for (auto& [name, index] : index_)
        if (index >= position)
            ++index;
    if (line.kind == Kind::Entry)
        index_[indexKey(line.section, line.key)] = position;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(position), std::move(line));
}

bool IniFile::removeSection(std::string_view sectionName)
{
    const std::size_t* known = knownSection(sectionName);
    if (!known)
        return false;
    const std::size_t section = *known;
    bool inRemoved = false;
    bool removed = false;
    std::erase_if(lines_, [&](const Line& line) {
        if (line.kind == Kind::Header)
            inRemoved = line.section == section;
        const bool drop = inRemoved && (line.kind != Kind::Other || withoutLineBreak(line.raw).empty());
        removed = removed || drop;
        return drop;
    });
    if (removed)
        rebuildIndex();
    return removed;
}

KeyValueList IniFile::entries(std::string_view sectionName) const
{
    KeyValueList list;
    const std::size_t* section = knownSection(sectionName);
    if (!section)
        return list;
    std::unordered_set<std::string_view> listed;
    for (const Line& line : lines_)
        if (line.kind == Kind::Entry && line.section == *section && listed.insert(line.key).second)
            list.emplace_back(line.key, lines_[index_.at(indexKey(*section, line.key))].value);
    return list;
}

void IniFile::rebuildIndex()
{
    index_.clear();
    index_.reserve(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Entry)
            index_[indexKey(lines_[i].section, lines_[i].key)] = i;
}

} // namespace velunor
