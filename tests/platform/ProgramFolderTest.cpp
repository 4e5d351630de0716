#include "platform/ProgramFolder.h"
#include "platform/RegularFile.h"
#include "platform/SeedRecord.h"
#include "support/NamedRows.h"
#include "support/TempFolder.h"
#include "testing/FaultyFileSystem.h"
#include "testing/RecordingLog.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velunor::test {
namespace {

namespace fs = std::filesystem;

// An installed program below a temporary prefix, and a home of its own.
class ProgramFolder : public ::testing::Test {
protected:
    ProgramFolder()
    {
        fs::create_directories(root.path() / "prefix/bin");
        fs::create_directories(root.path() / "home");
    }

    std::string bin() const { return (root.path() / "prefix/bin").string(); }
    fs::path share() const { return root.path() / "prefix/share/Velunor_LE"; }
    fs::path userFolder() const { return root.path() / "home/.local/share/Velunor_LE"; }

    void ship(const std::string& name, std::string_view bytes) const
    {
        root.write("prefix/share/Velunor_LE/" + name, bytes);
    }

    std::string prepare() { return prepareFolder().path; }
    PreparedFolder prepareFolder() { return prepareProgramFolder(bin(), folders, files, log); }

    TempFolder root;
    FaultyFileSystem files;
    KnownFolders folders{.data = userFolder().string(),
                         .cache = (root.path() / "home/.cache/Velunor_LE").string()};
    RecordingLog log;
};

TEST_F(ProgramFolder, AWritableFolderWithoutSharedFilesStaysTheProgramFolder)
{
    const PreparedFolder folder = prepareFolder();
    EXPECT_EQ(folder.path, bin());
    EXPECT_EQ(folder.shippedFolder, bin());
    EXPECT_FALSE(folder.installed);
    EXPECT_FALSE(fs::exists(userFolder()));
}

TEST_F(ProgramFolder, AFirstStartCopiesOnlyTheTipFilesAndReadsThePagesAndTheIconWhereInstalled)
{
    const struct {
        std::string name;
        bool copied;
    } shipped[] = {
        {"TIPP_DES_TAGES.TXT", true}, {"TIPP_DES_TAGES.RTF", true},       {"eigene.txt", true},
        {"Hilfe.htm", false},         {"kleiner katechismus.htm", false}, {"Velunor_LE.svg", false},
    };
    for (const auto& file : shipped)
        ship(file.name, "Inhalt von " + file.name);
    fs::create_directories(share() / "unterordner");

    const PreparedFolder folder = prepareFolder();
    EXPECT_EQ(folder.path, userFolder().string());
    EXPECT_EQ(folder.shippedFolder, share().string());
    EXPECT_TRUE(folder.installed);
    for (const auto& file : shipped) {
        SCOPED_TRACE(file.name);
        EXPECT_EQ(fs::exists(userFolder() / file.name), file.copied);
        if (file.copied)
            EXPECT_EQ(readFile(userFolder() / file.name), "Inhalt von " + file.name);
    }
    EXPECT_FALSE(fs::exists(userFolder() / "unterordner"));
    EXPECT_TRUE(log.failures.empty());
}

TEST_F(ProgramFolder, SeedingAddsWhatIsMissingAndKeepsWhatTheUserChanged)
{
    ship("TIPP_DES_TAGES.TXT", "ausgeliefert");
    ship("TIPP_DES_TAGES.RTF", "{\\rtf1 neu}");
    root.write("home/.local/share/Velunor_LE/TIPP_DES_TAGES.TXT", "mein eigener Vers");

    EXPECT_EQ(prepare(), userFolder().string());
    EXPECT_EQ(readFile(userFolder() / "TIPP_DES_TAGES.TXT"), "mein eigener Vers");
    EXPECT_EQ(readFile(userFolder() / "TIPP_DES_TAGES.RTF"), "{\\rtf1 neu}");
}

TEST_F(ProgramFolder, AnUnwritableFolderWithoutSharedFilesGivesAnEmptyUsersFolder)
{
    // Below a regular file nothing can be written, not even by root.
    const std::string blocked = root.write("datei", "") + "/bin";
    EXPECT_EQ(prepareProgramFolder(blocked, folders, files, log).path, userFolder().string());
    EXPECT_TRUE(fs::is_directory(userFolder()));
    EXPECT_TRUE(fs::is_empty(userFolder()));
}

TEST_F(ProgramFolder, WithoutAUsersFolderTheShippedFilesAreReadWhereTheyLieAndTheUserIsTold)
{
    ship("TIPP_DES_TAGES.TXT", "x");
    const struct {
        std::string data;
        std::string problem;
    } cases[] = {
        {"",
         "Der Ordner für die Tippdateien kann nicht angelegt werden: HOME ist nicht gesetzt. Gezeigt werden "
         "die mitgelieferten Tippdateien."},
        // Below a regular file nothing can be made, not even by root.
        {(root.path() / "datei/Velunor_LE").string(),
         "Der Ordner für die Tippdateien " + (root.path() / "datei/Velunor_LE").string() +
             " kann nicht angelegt werden: Ein Teil des Pfades ist kein Ordner. Gezeigt werden die "
             "mitgelieferten Tippdateien."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        root.write("datei", "");
        folders.data = c.data;
        log.failures.clear();
        const PreparedFolder folder = prepareFolder();
        EXPECT_EQ(folder.path, share().string());
        EXPECT_EQ(folder.shippedFolder, share().string());
        EXPECT_EQ(folder.problem, c.problem);
        ASSERT_EQ(log.failures.size(), 1u);
        EXPECT_NE(log.failures[0].find("Cannot create the program folder"), std::string::npos);
    }
}

TEST_F(ProgramFolder, ACopyThatFailsLeavesNoFileAndTellsTheUser)
{
    ship("TIPP_DES_TAGES.TXT", std::string(100'000, 'v'));
    ship("TIPP_DES_TAGES.RTF", "{\\rtf1 kurz}");
    files.failAt = 50'000; // a bad sector halfway through the longer file
    files.error = EIO;
    const PreparedFolder folder = prepareFolder();
    EXPECT_EQ(folder.path, userFolder().string());
    EXPECT_FALSE(fs::exists(userFolder() / "TIPP_DES_TAGES.TXT")) << "whole or not at all";
    EXPECT_EQ(readFile(userFolder() / "TIPP_DES_TAGES.RTF"), "{\\rtf1 kurz}") << "the others are copied";
    EXPECT_EQ(folder.problem,
              "Die mitgelieferten Tippdateien konnten nicht kopiert werden: Ein-/Ausgabefehler "
              "beim Zugriff auf den Datenträger");

    files.failAt = UINT64_MAX;
    const PreparedFolder next = prepareFolder();
    EXPECT_EQ(next.problem, "");
    EXPECT_EQ(readFile(userFolder() / "TIPP_DES_TAGES.TXT"), std::string(100'000, 'v'))
        << "the next start copies it";
}

// A copy cut short (by an older version on a full disk) is written again, but
// only while it is as the program left it: the user's own edits stay.
struct RepairRow {
    const char* name;
    std::string present;
    bool recorded;      // the record names the present file with its size and time
    bool changedByUser; // changed after the record was written
    bool repaired;
};

class SeedRepair : public ProgramFolder, public testing::WithParamInterface<RepairRow> {};

TEST_P(SeedRepair, ACutShortCopyIsWrittenAgainOnlyWhileUnchanged)
{
    const RepairRow& c = GetParam();
    const std::string shipped = "Ein Vers\r\nNoch ein Vers\r\n";
    ship("TIPP_DES_TAGES.TXT", shipped);
    const fs::path target = userFolder() / "TIPP_DES_TAGES.TXT";
    root.write("home/.local/share/Velunor_LE/TIPP_DES_TAGES.TXT", c.present);
    if (c.recorded) {
        const auto stamp = *stampOf(target);
        root.write("home/.cache/Velunor_LE/seeded-files",
                   std::to_string(stamp.size) + " " + std::to_string(stamp.modifiedNs) +
                       " TIPP_DES_TAGES.TXT\n");
    }
    if (c.changedByUser)
        fs::last_write_time(target, fs::last_write_time(target) + std::chrono::seconds(5));
    EXPECT_EQ(prepareFolder().problem, "");
    EXPECT_EQ(readFile(target), c.repaired ? shipped : c.present);
}

const RepairRow kRepairs[] = {
    {"empty without record", "", false, false, true},
    {"short without record", "Ein Vers", false, false, false},
    {"short as recorded", "Ein Vers", true, false, true},
    {"short and changed since", "Ein Vers", true, true, false},
    {"empty and changed since", "", true, true, false},
    {"longer as recorded", "Ein Vers\r\nNoch ein Vers\r\nMein Vers\r\n", true, false, false},
};
INSTANTIATE_TEST_SUITE_P(ProgramFolder, SeedRepair, testing::ValuesIn(kRepairs), RowName{});

TEST_F(ProgramFolder, TheRecordKeepsWhatWasCopied)
{
    ship("TIPP_DES_TAGES.TXT", "Ein Vers");
    EXPECT_EQ(prepareFolder().problem, "");
    const SeedRecord record = parseSeedRecord(readFile(root.path() / "home/.cache/Velunor_LE/seeded-files"));
    const auto stamp = *stampOf(userFolder() / "TIPP_DES_TAGES.TXT");
    ASSERT_TRUE(record.contains("TIPP_DES_TAGES.TXT"));
    EXPECT_EQ(record.at("TIPP_DES_TAGES.TXT"),
              (SeededFile{static_cast<std::int64_t>(stamp.size), stamp.modifiedNs}));
    EXPECT_EQ(parseSeedRecord("8 17 a b.txt\nkaputt\n-1\n3 x\n"), (SeedRecord{{"a b.txt", {8, 17}}}));
}

TEST_F(ProgramFolder, ARecordLargerThanOneCanBeIsNotReadAndIsWrittenAnew)
{
    ship("TIPP_DES_TAGES.TXT", "Ein Vers");
    const fs::path recordFile = root.write("home/.cache/Velunor_LE/seeded-files", "");
    // Sparse: 200 MiB that take no room on the disk.
    fs::resize_file(recordFile, 200u << 20);
    EXPECT_EQ(prepareFolder().problem, "");
    EXPECT_LT(files.bytesRead, 1u << 20);
    EXPECT_LE(fs::file_size(recordFile), kMaxSeedRecordBytes);
    EXPECT_EQ(readFile(userFolder() / "TIPP_DES_TAGES.TXT"), "Ein Vers");
}

TEST(SharedDataFolder, LiesBesideTheExecutablesFolder)
{
    EXPECT_EQ(sharedDataFolder("/opt/velunor/bin"), "/opt/velunor/share/Velunor_LE");
    EXPECT_EQ(sharedDataFolder("/tmp/ziel/usr/bin"), "/tmp/ziel/usr/share/Velunor_LE");
}

} // namespace
} // namespace velunor::test
