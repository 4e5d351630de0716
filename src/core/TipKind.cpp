#include "core/TipKind.h"

#include "platform/FileSystem.h"
#include "sayings/SayingCollection.h"

#include <string>

namespace velunor {

TipKind kindOf(FileReading& files, std::string_view path)
{
    const std::string extension = toLower(extensionName(path));
    if (extension == "txt")
        return TipKind::PlainText;
    if (extension == "rtf")
        return TipKind::Rtf;
    if (!extension.starts_with("rtf") && isSayingCollection(files, toPath(path)))
        return TipKind::Sayings;
    return TipKind::None;
}

bool namesRtf(std::string_view path)
{
    return toLower(extensionName(path)).starts_with("rtf");
}

} // namespace velunor
