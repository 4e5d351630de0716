#pragma once
// The entries of a saying collection as a reader of its lines takes them, one
// line at a time: the yardstick the indexes, the full read and the draws are
// held to.

#include "plaintext/TipFileReader.h"
#include "platform/LocalFiles.h"
#include "sayings/SayingEntries.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunor::test {

// Nothing when the file does not open.
inline std::optional<std::vector<std::string>> sayingsByLine(const std::string& path)
{
    TipFileReader reader(localFiles());
    if (!reader.open(path))
        return std::nullopt;
    SayingSplitter splitter;
    std::vector<std::string> entries;
    std::string_view line;
    while (!reader.atEnd() && reader.nextLine(line)) {
        if (splitter.addLine(line))
            entries.push_back(splitter.entry());
    }
    if (splitter.finish())
        entries.push_back(splitter.entry());
    return entries;
}

} // namespace velunor::test
