#include "platform/SeedRecord.h"

#include <charconv>

namespace velunor {
namespace {

// The number at the start of `text` and the blank after it, taken off the text.
bool takeNumber(std::string_view& text, std::int64_t& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end == text.data() + text.size() || *end != ' ')
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return true;
}

} // namespace

SeedRecord parseSeedRecord(std::string_view text)
{
    SeedRecord record;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        SeededFile file;
        if (takeNumber(line, file.size) && takeNumber(line, file.modifiedNs) && !line.empty())
            record.insert_or_assign(std::string(line), file);
    }
    return record;
}

std::string seedRecordText(const SeedRecord& record)
{
    std::string text;
    for (const auto& [name, file] : record)
        text += std::to_string(file.size) + ' ' + std::to_string(file.modifiedNs) + ' ' + name + '\n';
    return text;
}

} // namespace velunor
