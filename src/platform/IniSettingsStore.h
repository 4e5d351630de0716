#pragma once
// The settings store as one INI file. Every read looks at the file, so two
// running copies see each other's changes; the parsed file is kept while the
// file's stamp (inode, size, modification time) stays the same. Every change
// is a read-modify-write under an exclusive lock that replaces the file
// atomically (write, flush, rename), so neither a second copy nor a crash
// can lose or tear it. A file that exists but cannot be read counts as empty
// and is never overwritten. Failures are logged and told to the user once.
// Where no folder for the file is known, the values live in memory for this
// run only, and the first change tells the user so.

#include "ini/IniFile.h"
#include "platform/RegularFile.h"
#include "services/Log.h"
#include "services/SettingsStore.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace velunor {

class IniSettingsStore final : public SettingsStore {
public:
    // Shows a German message to the user.
    using TellUser = std::function<void(const std::string& message)>;

    // An empty path: no file, the values are kept in memory.
    explicit IniSettingsStore(std::filesystem::path file, Log& log = noLog(), TellUser tellUser = {});

    // The settings file in the settings folder; empty when the folder is not known.
    static std::filesystem::path fileIn(std::string_view settingsFolder);

    std::string get(std::string_view section, std::string_view key,
                    std::string_view defaultValue) const override;
    bool save(std::string_view section, std::string_view key, std::string_view value) override;
    bool deleteSection(std::string_view section) override;
    KeyValueList getAll(std::string_view section) const override;
    bool update(const std::function<void(SettingsStore&)>& change) override;

    const std::filesystem::path& path() const { return file_; }

private:
    struct Failure {
        std::string message; // for the user
        std::string logLine;
    };

    // The values as the file holds them now; nothing when it cannot be read.
    const IniFile* read(FileFault& fault) const;
    // As read, and a failure is reported once per cause.
    const IniFile* current() const;
    // `change` returns whether it changed anything worth writing.
    bool modify(const std::function<bool(IniFile&)>& change);
    bool changeInMemory(const std::function<bool(IniFile&)>& change);
    std::optional<Failure> changeLocked(const std::function<bool(IniFile&)>& change);

    std::filesystem::path file_;
    Log& log_;
    TellUser tellUser_;
    mutable IniFile parsed_;
    mutable std::optional<FileIdentity> stamp_;
    mutable std::string reportedReadFault_;
    std::string toldChangeFault_;
};

} // namespace velunor
