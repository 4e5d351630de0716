#pragma once
// The Linux form of a shortcut file: a freedesktop desktop entry, which the
// desktop shows as a launcher and the session starts at log-on.

#include "services/FileSystem.h"
#include "services/ShortcutFiles.h"

#include <string>
#include <string_view>

namespace velunor {

// An argument of the Exec key: in double quotes when it holds a reserved
// character, with '"', '`', '$' and '\' escaped inside them, and '%' doubled.
std::string execArgument(std::string_view argument);

// A string value as a desktop entry writes it: '\' doubled, tab, line
// breaks and a leading blank escaped.
std::string entryValue(std::string_view value);

// The whole file, UTF-8, each line ended by LF. Without an icon file of the
// program's own, the entry names a themed icon of a text program.
std::string desktopEntryText(const Shortcut& shortcut);

// Shortcuts as "<name>.desktop" files, written through the file system.
class DesktopEntryFiles final : public ShortcutFiles {
public:
    explicit DesktopEntryFiles(FileSystem& files) : files_(files) {}

    std::string fileName(std::string_view name) const override;
    FileWrite write(std::string_view path, const Shortcut& shortcut) override;

private:
    FileSystem& files_;
};

} // namespace velunor
