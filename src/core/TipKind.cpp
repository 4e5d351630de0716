#include "core/TipKind.h"

#include "core/ProductName.h"
#include "paths/PathText.h"
#include "sayings/SayingCollection.h"

#include <string>

namespace velunor {

TipKind kindOf(FileReading& files, std::string_view path)
{
    const std::string extension = toLower(extensionName(path));
    // The user's favourites keep sayings with their line breaks, so the
    // favourites file is a collection once it holds a '%' line.
    if (extension == "txt")
        return toLower(fileName(path)) == toLower(kFavouritesTextFile) &&
                isSayingCollection(files, toPath(path))
            ? TipKind::Sayings
            : TipKind::PlainText;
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
