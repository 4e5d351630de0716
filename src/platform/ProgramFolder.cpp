#include "platform/ProgramFolder.h"

#include "platform/AtomicFile.h"
#include "platform/FileFault.h"
#include "platform/FileSystem.h"
#include "platform/RegularFile.h"
#include "platform/SeedRecord.h"
#include "reading/FileContent.h"

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace velunor {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "Velunor_LE";
constexpr std::string_view kSeedRecordName = "seeded-files";

bool writable(std::string_view folder)
{
    return ::access(std::string(folder).c_str(), W_OK) == 0;
}

std::string seedRecordPath(const KnownFolders& folders)
{
    return folders.cache.empty() ? std::string() : joinPath(folders.cache, kSeedRecordName);
}

// A file the user never changed, cut short by an earlier copy.
bool needsRepair(const FileIdentity& present, std::uint64_t shippedSize, const SeedRecord& record,
                 std::string_view name)
{
    if (shippedSize == 0 || present.size >= shippedSize)
        return false;
    const auto seeded = record.find(name);
    if (seeded == record.end())
        return present.size == 0;
    return seeded->second == SeededFile{static_cast<std::int64_t>(present.size), present.modifiedNs};
}

class Seeding {
public:
    Seeding(FileReading& files, Log& log, SeedRecord record)
        : files_(files), log_(log), record_(std::move(record))
    {}

    // Copies one shipped file, when the folder lacks it or holds a cut-short copy.
    void seed(const fs::path& shipped, const fs::path& target)
    {
        const std::string name = target.filename().string();
        if (fs::symlink_status(target, ignored_).type() != fs::file_type::not_found) {
            const std::optional<FileIdentity> present = stampOf(target);
            const std::optional<std::uint64_t> shippedSize = fileLength(shipped.string());
            if (!present || !shippedSize || !needsRepair(*present, *shippedSize, record_, name))
                return;
        }
        FileContent content = readFileContent(files_, shipped.string());
        if (content.error != 0) {
            log_.failure("Cannot read " + shipped.string() + ": " + faultLogText({content.error}));
            fail({content.error});
            return;
        }
        if (const FileWrite written = replaceFileAtomically(target, content.bytes, log_); !written) {
            fail(written.fault);
            return;
        }
        if (const std::optional<FileIdentity> copy = stampOf(target))
            record_.insert_or_assign(name,
                                     SeededFile{static_cast<std::int64_t>(copy->size), copy->modifiedNs});
        changed_ = true;
    }

    void fail(const FileFault& fault)
    {
        if (problem_.empty())
            problem_ = "Die mitgelieferten Tippdateien konnten nicht kopiert werden: " + faultText(fault);
    }

    void forget()
    {
        record_.clear();
        changed_ = true;
    }

    const SeedRecord& record() const { return record_; }
    bool changed() const { return changed_; }
    const std::string& problem() const { return problem_; }

private:
    FileReading& files_;
    Log& log_;
    SeedRecord record_;
    bool changed_ = false;
    std::string problem_;
    std::error_code ignored_;
};

// Copies the shipped files that the folder lacks or holds cut short; a failed
// copy does not stop the others. Returns the first failure for the user.
std::string seed(std::string_view shared, std::string_view folder, const std::string& recordPath,
                 FileReading& files, Log& log)
{
    SeedRecord record;
    bool damaged = false;
    if (const OpenedFile opened = recordPath.empty() ? OpenedFile{} : files.open(recordPath); opened.file) {
        const std::optional<std::string> text = readFileRange(*opened.file, 0, kMaxSeedRecordBytes + 1);
        damaged = !text || text->size() > kMaxSeedRecordBytes;
        if (!damaged)
            record = parseSeedRecord(*text);
    }

    Seeding seeding(files, log, std::move(record));
    // A damaged record is written anew with what this seeding knows.
    if (damaged)
        seeding.forget();
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(shared), error)) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError))
            seeding.seed(entry.path(), fs::path(folder) / entry.path().filename());
    }
    if (error) {
        log.failure("Cannot read " + std::string(shared) + ": " + error.message());
        seeding.fail({error.value()});
    }
    // Only a cache: a record that cannot be written costs a repair, not a file.
    if (seeding.changed() && !recordPath.empty()) {
        std::error_code folderError;
        fs::create_directories(fs::path(recordPath).parent_path(), folderError);
        (void)replaceFileAtomically(recordPath, seedRecordText(seeding.record()), log);
    }
    return seeding.problem();
}

} // namespace

std::string sharedDataFolder(std::string_view executableFolder)
{
    const fs::path shared = fs::path(executableFolder) / ".." / "share" / kFolderName;
    return shared.lexically_normal().string();
}

PreparedFolder prepareProgramFolder(std::string_view executableFolder, const KnownFolders& folders,
                                    FileReading& files, Log& log)
{
    const std::string shared = sharedDataFolder(executableFolder);
    // Root may write to /usr/bin, and an install into ~/.local has a writable bin
    // folder too: the shared files beside it tell an installed program apart.
    std::error_code error;
    const bool installed = fs::is_directory(fs::path(shared), error);
    if (writable(executableFolder) && !installed)
        return {std::string(executableFolder), {}};

    const std::string& folder = folders.data;
    error.clear();
    if (!folder.empty()) {
        fs::create_directories(toPath(folder), error);
        if (!error && !fs::is_directory(toPath(folder), error) && !error)
            error = std::make_error_code(std::errc::not_a_directory);
    }
    if (folder.empty() || error) {
        const std::string reason = folder.empty() ? "HOME ist nicht gesetzt" : faultText({error.value()});
        log.failure("Cannot create the program folder " + (folder.empty() ? "(no HOME)" : folder) + ": " +
                    (folder.empty() ? "HOME is not set" : error.message()));
        // The shipped files can still be read where they lie.
        const std::string fallback = installed ? shared : std::string(executableFolder);
        return {fallback,
                "Der Ordner für die Tippdateien " + (folder.empty() ? std::string() : folder + " ") +
                    "kann nicht angelegt werden: " + reason + ". Gezeigt werden die " +
                    (installed ? "mitgelieferten Tippdateien." : "Tippdateien beim Programm.")};
    }
    if (!installed)
        return {folder, {}};
    return {folder, seed(shared, folder, seedRecordPath(folders), files, log)};
}

} // namespace velunor
