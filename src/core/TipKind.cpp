#include "core/TipKind.h"

#include "platform/FileSystem.h"
#include "sayings/SayingCollection.h"

#include <string>

namespace velunor {

TipKind kindOf(FileReading& files, std::string_view path, KindRule rule)
{
    const std::string extension = toLower(extensionName(path));
    switch (rule) {
    case KindRule::RtfPrefix:
        return extension.starts_with("rtf") ? TipKind::Rtf : TipKind::PlainText;
    case KindRule::WholeExtension:
        break;
    }
    if (extension == "txt")
        return TipKind::PlainText;
    if (extension == "rtf")
        return TipKind::Rtf;
    if (!extension.starts_with("rtf") && isSayingCollection(files, toPath(path)))
        return TipKind::Sayings;
    return TipKind::None;
}

} // namespace velunor
