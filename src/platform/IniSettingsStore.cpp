#include "platform/IniSettingsStore.h"

#include "platform/AtomicFile.h"
#include "platform/IniFile.h"

#include <cstdlib>
#include <system_error>

namespace velunor {

IniSettingsStore::IniSettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path IniSettingsStore::defaultPath()
{
    std::filesystem::path base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        base = config;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".config";
    else
        base = std::filesystem::temp_directory_path();
    return base / "Velunor_LE" / "Velunor_LE.ini";
}

std::string IniSettingsStore::get(std::string_view section, std::string_view key,
                                  std::string_view defaultValue) const
{
    const IniFile ini = IniFile::parse(readWholeFile(file_).value_or(std::string{}));
    const std::string* value = ini.find(section, key);
    return value ? *value : std::string(defaultValue);
}

KeyValueList IniSettingsStore::getAll(std::string_view section) const
{
    return IniFile::parse(readWholeFile(file_).value_or(std::string{})).entries(section);
}

template <typename Change>
bool IniSettingsStore::modify(Change change)
{
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    std::filesystem::path lockFile = file_;
    lockFile += ".lock";
    const FileLock lock(lockFile);
    if (!lock.locked())
        return false;
    IniFile ini = IniFile::parse(readWholeFile(file_).value_or(std::string{}));
    if (!change(ini))
        return true;
    return replaceFileAtomically(file_, ini.serialize());
}

bool IniSettingsStore::save(std::string_view section, std::string_view key, std::string_view value)
{
    return modify([&](IniFile& ini) {
        ini.set(section, key, value);
        return true;
    });
}

bool IniSettingsStore::deleteSection(std::string_view section)
{
    return modify([&](IniFile& ini) { return ini.removeSection(section); });
}

} // namespace velunor
