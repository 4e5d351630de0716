#include "core/SourceFiles.h"

#include "core/ProductName.h"
#include "faults/FaultTexts.h"
#include "paths/PathText.h"
#include "sayings/SayingCollection.h"

namespace velunor {
namespace {

// Files the program writes or ships beside the tip files: its scratch copies
// ("Velunor_LE.rtf"), dated backups, the help pages and the rounds' record.
bool isProgramFile(std::string_view name)
{
    const std::string lower = toLower(name);
    const std::string extension = toLower(extensionName(name));
    return lower.starts_with(toLower(kProductName) + ".") ||
        lower.find("_sicherungskopie ") != std::string::npos || extension == "htm" || extension == "html" ||
        extension == "chm" || lower == "runden";
}

// The tip files of the folder; with `firstOnly`, at most the first one.
std::vector<SourceFile> findSourceFiles(FileSystem& files, Log& log, std::string_view folder, bool firstOnly)
{
    std::vector<SourceFile> found;
    for (const std::string& name : files.namesInFolder(folder)) {
        if (firstOnly && !found.empty())
            break;
        const std::string path = joinPath(folder, name);
        if (isProgramFile(name))
            continue;
        if (!files.isFile(path)) {
            log.failure("Not a readable file, left out of the source: " + path);
            continue;
        }
        if (toLower(extensionName(name)) == "dat" || isCollectionCompanion(files, toPath(path)))
            continue;
        if (const int error = files.open(path).error; error != 0) {
            log.failure("Cannot read " + path + ", left out of the source: " + errnoText(error));
            continue;
        }
        if (const TipKind kind = kindOf(files, path); kind != TipKind::None)
            found.push_back({path, kind});
    }
    return found;
}

} // namespace

std::vector<SourceFile> sourceFiles(FileSystem& files, Log& log, std::string_view folder)
{
    return findSourceFiles(files, log, folder, false);
}

bool holdsTipFiles(FileSystem& files, std::string_view folder)
{
    return files.isFolder(folder) && !findSourceFiles(files, noLog(), folder, true).empty();
}

} // namespace velunor
