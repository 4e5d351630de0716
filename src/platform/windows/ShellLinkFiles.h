#pragma once
// Shortcuts as the Windows shell keeps them, shell links (.lnk files): a
// symbol on the desktop, or an entry of the Startup folder run at log-on.

#include "services/Log.h"
#include "services/ShortcutFiles.h"

namespace velunor {

class ShellLinkFiles final : public ShortcutFiles {
public:
    // A shortcut that cannot be written is logged.
    explicit ShellLinkFiles(Log& log = noLog()) : log_(log) {}

    std::string fileName(std::string_view name) const override;
    FileWrite write(std::string_view path, const Shortcut& shortcut) override;

private:
    Log& log_;
};

} // namespace velunor
