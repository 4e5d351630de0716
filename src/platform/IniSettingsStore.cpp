#include "platform/IniSettingsStore.h"

#include "faults/FaultTexts.h"
#include "paths/PathText.h"
#include "platform/AtomicFile.h"

#include <string_view>
#include <system_error>

namespace velunor {
namespace {

// A settings file larger than this is no settings file the program could use.
constexpr std::size_t kMaxFileSize = std::size_t{256} << 20;

// Why no folder is known for the settings: what the known-folder lookup missed.
#ifdef _WIN32
constexpr std::string_view kNoFolderReason = "Windows nennt keinen Ordner für Anwendungsdaten";
constexpr std::string_view kNoFolderLog = "the shell names no roaming application data folder";
#else
constexpr std::string_view kNoFolderReason = "HOME ist nicht gesetzt";
constexpr std::string_view kNoFolderLog = "neither XDG_CONFIG_HOME nor HOME is an absolute path";
#endif

// The values of one locked change: reads and writes go to the parsed file,
// which is written back once the change is done.
class LockedValues final : public SettingsStore {
public:
    explicit LockedValues(IniFile& ini) : ini_(ini) {}

    std::string get(std::string_view section, std::string_view key,
                    std::string_view defaultValue) const override
    {
        const std::string* value = ini_.find(section, key);
        return value ? *value : std::string(defaultValue);
    }
    bool save(std::string_view section, std::string_view key, std::string_view value) override
    {
        changed_ = ini_.set(section, key, value) || changed_;
        return true;
    }
    bool deleteSection(std::string_view section) override
    {
        changed_ = ini_.removeSection(section) || changed_;
        return true;
    }
    KeyValueList getAll(std::string_view section) const override { return ini_.entries(section); }
    bool update(const std::function<void(SettingsStore&)>& change) override
    {
        change(*this);
        return true;
    }

    bool changed() const { return changed_; }

private:
    IniFile& ini_;
    bool changed_ = false;
};

std::string location(const std::filesystem::path& file)
{
    return " (" + file.string() + ")";
}

} // namespace

IniSettingsStore::IniSettingsStore(std::filesystem::path file, Log& log, TellUser tellUser)
    : file_(std::move(file)), log_(log), tellUser_(std::move(tellUser))
{}

std::filesystem::path IniSettingsStore::fileIn(std::string_view settingsFolder)
{
    return settingsFolder.empty() ? std::filesystem::path() : toPath(settingsFolder) / "Velunor_LE.ini";
}

const IniFile* IniSettingsStore::read(FileFault& fault) const
{
    if (file_.empty())
        return &parsed_;
    RegularFileRead read = readRegularFile(file_, stamp_, kMaxFileSize);
    switch (read.status) {
    case RegularFileRead::Status::Missing:
        parsed_ = IniFile{};
        stamp_.reset();
        break;
    case RegularFileRead::Status::Read:
        parsed_ = IniFile::parse(read.content);
        stamp_ = read.stamp;
        break;
    case RegularFileRead::Status::Unchanged:
        break;
    case RegularFileRead::Status::Failed:
        fault = read.fault;
        return nullptr;
    }
    return &parsed_;
}

const IniFile* IniSettingsStore::current() const
{
    FileFault fault;
    const IniFile* ini = read(fault);
    if (ini) {
        reportedReadFault_.clear();
        return ini;
    }
    const std::string message = "Die Einstellungen können nicht gelesen werden: " + faultText(fault) +
        location(file_) + ". Das Programm arbeitet mit den Standardwerten und lässt die Datei unverändert.";
    // Reads happen every second: one report per cause, not one per read.
    if (message != reportedReadFault_) {
        reportedReadFault_ = message;
        log_.failure("settings file " + file_.string() + ": cannot read: " + faultLogText(fault));
        if (tellUser_)
            tellUser_(message);
    }
    return nullptr;
}

std::string IniSettingsStore::get(std::string_view section, std::string_view key,
                                  std::string_view defaultValue) const
{
    const IniFile* ini = current();
    const std::string* value = ini ? ini->find(section, key) : nullptr;
    return value ? *value : std::string(defaultValue);
}

KeyValueList IniSettingsStore::getAll(std::string_view section) const
{
    const IniFile* ini = current();
    return ini ? ini->entries(section) : KeyValueList{};
}

std::optional<IniSettingsStore::Failure> IniSettingsStore::changeLocked(
    const std::function<bool(IniFile&)>& change)
{
    const std::string notSaved = "Die Einstellungen konnten nicht gespeichert werden: ";
    const std::string logPrefix = "settings file " + file_.string() + ": ";
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    std::filesystem::path lockFile = file_;
    lockFile += ".lock";
    const FileLock lock(lockFile);
    if (!lock.locked())
        return Failure{notSaved + faultText({lock.error()}) + location(lockFile),
                       logPrefix + "cannot lock " + lockFile.string() + ": " + errnoText(lock.error())};

    FileFault readFault;
    const IniFile* stored = read(readFault);
    if (!stored)
        return Failure{notSaved + "Die Datei " + file_.string() + " kann nicht gelesen werden (" +
                           faultText(readFault) + ") und bleibt, wie sie ist.",
                       logPrefix + "change refused, the file cannot be read: " + faultLogText(readFault)};
    IniFile edited = *stored;
    if (!change(edited))
        return std::nullopt;
    if (const FileWrite written = replaceFileAtomically(file_, edited.serialize()); !written)
        return Failure{notSaved + faultText(written.fault) + location(file_),
                       logPrefix + "cannot save: " + faultLogText(written.fault)};
    parsed_ = std::move(edited);
    stamp_ = stampOf(file_);
    return std::nullopt;
}

bool IniSettingsStore::modify(const std::function<bool(IniFile&)>& change)
{
    if (file_.empty())
        return changeInMemory(change);
    // Told only once the lock is released: another copy must not wait for the user.
    const std::optional<Failure> failure = changeLocked(change);
    if (!failure) {
        toldChangeFault_.clear();
        return true;
    }
    log_.failure(failure->logLine);
    if (failure->message != toldChangeFault_ && tellUser_)
        tellUser_(failure->message);
    toldChangeFault_ = failure->message;
    return false;
}

// A shared folder such as the temporary one would let other users read the
// values and put theirs in place; so without a folder of the user's own
// nothing is written.
bool IniSettingsStore::changeInMemory(const std::function<bool(IniFile&)>& change)
{
    const std::string message = "Die Einstellungen können nicht gespeichert werden: Es ist kein Ordner für "
                                "sie bekannt (" +
        std::string(kNoFolderReason) + "). Sie gelten, bis das Programm endet.";
    if (change(parsed_) && message != toldChangeFault_) {
        toldChangeFault_ = message;
        log_.failure("settings: no folder for the settings file (" + std::string(kNoFolderLog) +
                     "), changes are kept in memory only");
        if (tellUser_)
            tellUser_(message);
    }
    return true;
}

bool IniSettingsStore::save(std::string_view section, std::string_view key, std::string_view value)
{
    return modify([&](IniFile& ini) { return ini.set(section, key, value); });
}

bool IniSettingsStore::deleteSection(std::string_view section)
{
    return modify([&](IniFile& ini) { return ini.removeSection(section); });
}

bool IniSettingsStore::update(const std::function<void(SettingsStore&)>& change)
{
    return modify([&](IniFile& ini) {
        LockedValues values(ini);
        change(values);
        return values.changed();
    });
}

} // namespace velunor
