#pragma once
// Shortcuts as the Windows shell keeps them, shell links (.lnk files): a
// symbol on the desktop, or an entry of the Startup folder run at log-on.

#include "services/FileSystem.h"
#include "services/Log.h"
#include "services/ShortcutFiles.h"

namespace velunor {

// Shortcuts as "<name>.lnk" files, made by the shell and written through the file system.
class ShellLinkFiles final : public ShortcutFiles {
public:
    // A link the shell cannot make is logged; the file system logs a failed write.
    explicit ShellLinkFiles(FileSystem& files, Log& log = noLog()) : files_(files), log_(log) {}

    std::string fileName(std::string_view name) const override;
    FileWrite write(std::string_view path, const Shortcut& shortcut) override;

private:
    FileSystem& files_;
    Log& log_;
};

} // namespace velunor
