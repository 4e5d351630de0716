#include "sayings/SayingCollection.h"

#include "sayings/SayingEntries.h"
#include "sayings/StrfileIndex.h"

#include "paths/PathText.h"
#include "reading/FileContent.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace velunor {
namespace {

constexpr std::size_t kProbeSize = 64 << 10;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A whole line of the probe that holds only the delimiter; a line cut off
// by the end of the probe does not count unless the file ends there.
bool hasDelimiterLine(std::string_view probe, bool probeEndsFile)
{
    std::size_t start = 0;
    while (start < probe.size()) {
        const std::size_t stop = probe.find_first_of("\r\n", start);
        if (stop == std::string_view::npos)
            return probeEndsFile && isSayingDelimiter(probe.substr(start));
        if (isSayingDelimiter(probe.substr(start, stop - start)))
            return true;
        start = stop + 1;
    }
    return false;
}

} // namespace

bool isSayingCollection(FileReading& files, const std::filesystem::path& file)
{
    const OpenedFile opened = files.open(pathText(file));
    if (!opened.file)
        return false;
    const std::uint64_t length = opened.file->size();

    // A probe that cannot be read tells nothing; the index may still tell.
    if (std::optional<std::string> probe = readFileRange(
            *opened.file, 0, static_cast<std::size_t>(std::min<std::uint64_t>(length, kProbeSize)))) {
        const bool wholeFile = probe->size() == length;
        if (probe->starts_with(kByteOrderMark))
            probe->erase(0, kByteOrderMark.size());
        if (probe->starts_with("{\\rtf"))
            return false;
        if (hasDelimiterLine(*probe, wholeFile))
            return true;
    }
    return StrfileIndex::open(files, StrfileIndex::besides(file), *opened.file).has_value();
}

bool isCollectionCompanion(FileReading& files, const std::filesystem::path& file)
{
    const std::filesystem::path extension = file.extension();
    if (extension != ".dat" && extension != ".u8")
        return false;
    std::filesystem::path collection = file;
    collection.replace_extension();
    return isSayingCollection(files, collection);
}

} // namespace velunor
