#pragma once
// The settings store as one INI file. Every read goes to the file, so two
// running copies see each other's changes; every change is a read-modify-write
// under an exclusive lock that replaces the file atomically (write, flush,
// rename), so neither a second copy nor a crash can lose or tear the file.

#include "services/SettingsStore.h"

#include <filesystem>

namespace velunor {

class IniSettingsStore final : public SettingsStore {
public:
    explicit IniSettingsStore(std::filesystem::path file);

    // $XDG_CONFIG_HOME/Velunor_LE/Velunor_LE.ini, with ~/.config as the default.
    static std::filesystem::path defaultPath();

    std::string get(std::string_view section, std::string_view key,
                    std::string_view defaultValue) const override;
    bool save(std::string_view section, std::string_view key, std::string_view value) override;
    bool deleteSection(std::string_view section) override;
    KeyValueList getAll(std::string_view section) const override;

    const std::filesystem::path& path() const { return file_; }

private:
    template <typename Change>
    bool modify(Change change);

    std::filesystem::path file_;
};

} // namespace velunor
