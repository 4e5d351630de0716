#include "platform/ShippedFiles.h"

#include "faults/FaultTexts.h"
#include "paths/PathText.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "platform/RegularFile.h"
#include "platform/SeedRecord.h"
#include "reading/FileContent.h"

#include <filesystem>
#include <system_error>

namespace velunor {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSeedRecordName = "seeded-files";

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
        const std::string name = pathText(target.filename());
        if (fs::symlink_status(target, ignored_).type() != fs::file_type::not_found) {
            const std::optional<FileIdentity> present = stampOf(target);
            const std::optional<std::uint64_t> shippedSize = fileLength(pathText(shipped));
            if (!present || !shippedSize || !needsRepair(*present, *shippedSize, record_, name))
                return;
        }
        FileContent content = readFileContent(files_, pathText(shipped));
        if (content.error != 0) {
            log_.failure("Cannot read " + pathText(shipped) + ": " + faultLogText({content.error}));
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

} // namespace

bool isShippedTipFile(std::string_view name)
{
    const std::string extension = toLower(extensionName(name));
    return extension == "txt" || extension == "rtf";
}

std::string seedShippedFiles(std::string_view shared, std::string_view folder, std::string_view cacheFolder,
                             const std::function<bool(std::string_view name)>& isShipped, FileReading& files,
                             Log& log)
{
    const std::string recordPath =
        cacheFolder.empty() ? std::string() : joinPath(cacheFolder, kSeedRecordName);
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
    for (const fs::directory_entry& entry : fs::directory_iterator(toPath(shared), error)) {
        std::error_code typeError;
        const fs::path name = entry.path().filename();
        if (entry.is_regular_file(typeError) && isShipped(pathText(name)))
            seeding.seed(entry.path(), toPath(folder) / name);
    }
    if (error) {
        log.failure("Cannot read " + std::string(shared) + ": " + error.message());
        seeding.fail({error.value()});
    }
    // Only a cache: a record that cannot be written costs a repair, not a file.
    if (seeding.changed() && !recordPath.empty()) {
        std::error_code folderError;
        fs::create_directories(toPath(cacheFolder), folderError);
        (void)replaceFileAtomically(toPath(recordPath), seedRecordText(seeding.record()), log);
    }
    return seeding.problem();
}

} // namespace velunor
