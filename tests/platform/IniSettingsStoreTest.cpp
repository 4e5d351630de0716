#include "platform/IniSettingsStore.h"
#include "platform/RegularFile.h"
#include "support/TempFolder.h"
#include "testing/RecordingLog.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velunor {
namespace {

using test::TempFolder;

class IniSettingsStoreTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / "Velunor_LE" / "Velunor_LE.ini"; }
    IniSettingsStore reportingStore(const std::filesystem::path& path)
    {
        return IniSettingsStore(path, log, [this](const std::string& message) { told.push_back(message); });
    }
    TempFolder folder;
    test::RecordingLog log;
    std::vector<std::string> told;
};

// What a path names, as far as a test needs to see that nothing touched it.
std::string describe(const std::filesystem::path& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return "nothing";
    if (S_ISLNK(info.st_mode))
        return "link to " + std::filesystem::read_symlink(path).string();
    if (S_ISDIR(info.st_mode))
        return "folder";
    if (S_ISFIFO(info.st_mode))
        return "fifo";
    return "file " + std::to_string(info.st_ino) + ": " + readRegularFile(path).content;
}

// A small tmpfs at `mountPoint`, filled up, in a mount namespace of this test
// process alone; false where the system does not allow it.
bool mountFullDisk(const std::filesystem::path& mountPoint, const std::string& settingsContent)
{
    static const bool ownNamespace =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    std::filesystem::create_directories(mountPoint);
    if (!ownNamespace || ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=256k") != 0)
        return false;
    std::ofstream(mountPoint / "Velunor_LE.ini", std::ios::binary) << settingsContent;
    const int fd = ::open((mountPoint / "Füllung").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {}
    ::close(fd);
    return true;
}

TEST_F(IniSettingsStoreTest, MissingFileGivesDefaultsAndTheFirstSaveCreatesIt)
{
    IniSettingsStore store(file());
    EXPECT_EQ(store.get("Optionen", "letzte Datei", "0"), "0");
    EXPECT_TRUE(store.getAll("Optionen").empty());

    ASSERT_TRUE(store.save("Optionen", "letzte Datei", "/home/u/Tipps.txt"));
    EXPECT_EQ(store.get("Optionen", "letzte Datei", "0"), "/home/u/Tipps.txt");
    EXPECT_TRUE(std::filesystem::exists(file()));
}

TEST_F(IniSettingsStoreTest, KeysAndValuesSurviveExactly)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Nur-Text Schriftgröße", "12"},
        {"Startdatei Ein/Aus", "1"},
        {"FensterPosHöhe", "5460"},
        {"Datei 1", "/home/u/Verse = Sprüche; #1.txt"},
        {"Datei 2", "   führende Blanks und ÄÖÜß €"},
        {"letzte Datei", "C:\\Texte\\a.txt"},
        {"Zeilen", "eins\nzwei\r\ndrei\\n"},
        {"leer", ""},
        {"[Klammer", "zu]"}, // must not read back as a section
    };
    {
        IniSettingsStore store(file());
        for (const auto& [key, value] : cases)
            ASSERT_TRUE(store.save("Optionen", key, value));
    }
    IniSettingsStore reopened(file());
    for (const auto& [key, value] : cases)
        EXPECT_EQ(reopened.get("Optionen", key, "<missing>"), value) << key;

    const KeyValueList all = reopened.getAll("Optionen");
    ASSERT_EQ(all.size(), std::size(cases));
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].first, cases[i].first) << "keys are listed in the order they were first saved";
}

TEST_F(IniSettingsStoreTest, ReplacingKeepsTheOrderAndDeletingASectionKeepsTheOther)
{
    IniSettingsStore store(file());
    store.save("Optionen", "Sekunden", "5");
    store.save("Merk_Liste", "Recent1", "/a.txt");
    store.save("Optionen", "SchalterDesign", "2");
    store.save("Optionen", "Sekunden", "30");

    const KeyValueList options = store.getAll("Optionen");
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0], (std::pair<std::string, std::string>{"Sekunden", "30"}));

    ASSERT_TRUE(store.deleteSection("Optionen"));
    EXPECT_TRUE(store.getAll("Optionen").empty());
    EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), "0");
    EXPECT_EQ(store.get("Merk_Liste", "Recent1", "1"), "/a.txt");
}

TEST_F(IniSettingsStoreTest, AnUnwritablePlaceFailsTheSaveAndLeavesNothingBroken)
{
    // Below a regular file nothing can be created, not even by root.
    const std::string blocker = folder.write("blocker", "x");
    IniSettingsStore store(std::filesystem::path(blocker) / "Velunor_LE.ini");
    EXPECT_FALSE(store.save("Optionen", "Sekunden", "10"));
    EXPECT_FALSE(store.deleteSection("Optionen"));
    EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), "0");
    EXPECT_EQ(test::readFile(blocker), "x");
}

TEST_F(IniSettingsStoreTest, AFailedSaveKeepsTheOldFileWhole)
{
    IniSettingsStore store(file());
    ASSERT_TRUE(store.save("Optionen", "Sekunden", "10"));
    const std::string before = test::readFile(file());

    // A folder where the temporary file would go makes the write fail.
    std::filesystem::path temporary = file();
    temporary += ".tmp." + std::to_string(::getpid());
    std::filesystem::create_directories(temporary);
    EXPECT_FALSE(store.save("Optionen", "Sekunden", "60"));
    std::filesystem::remove_all(temporary);

    EXPECT_EQ(test::readFile(file()), before);
    EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), "10");
}

TEST_F(IniSettingsStoreTest, TwoStoresOnOneFileLoseNothing)
{
    IniSettingsStore first(file());
    IniSettingsStore second(file());
    for (int i = 0; i < 20; ++i) {
        first.save("Optionen", "erster " + std::to_string(i), std::to_string(i));
        second.save("Optionen", "zweiter " + std::to_string(i), std::to_string(i));
    }
    const KeyValueList all = IniSettingsStore(file()).getAll("Optionen");
    EXPECT_EQ(all.size(), 40u);
    EXPECT_EQ(first.get("Optionen", "zweiter 19", ""), "19");
    EXPECT_EQ(second.get("Optionen", "erster 19", ""), "19");
}

TEST_F(IniSettingsStoreTest, OddSettingsPathsNeitherStopNorBreakAnythingAndAreReported)
{
    const std::string stored = "; meine Einstellungen\n[Optionen]\nSekunden=5\n";
    const std::string fiftyMiB = "[Optionen]\nlang=" + std::string(50 << 20, 'x') + "\n";
    const struct {
        const char* name;
        std::function<std::filesystem::path(const std::filesystem::path&)>
            prepare;           // empty path: not available here
        bool saves;            // the change is stored, and the old content stays in the file
        bool readFailure;      // the first read is reported already
        const char* firstRead; // "Sekunden" as the first read finds it ("0": the default)
    } cases[] = {
        {"folder",
         [](auto& dir) {
             std::filesystem::create_directories(dir / "s.ini");
             return dir / "s.ini";
         },
         false, true, "0"},
        {"fifo",
         [](auto& dir) {
             ::mkfifo((dir / "s.ini").c_str(), 0600);
             return dir / "s.ini";
         },
         false, true, "0"},
        {"dangling link into a missing folder",
         [](auto& dir) {
             std::filesystem::create_symlink(dir / "fehlt" / "s.ini", dir / "s.ini");
             return dir / "s.ini";
         },
         false, false, "0"},
        {"below a regular file",
         [](auto& dir) {
             std::ofstream(dir / "datei") << "x";
             return dir / "datei" / "s.ini";
         },
         false, true, "0"},
        {"binary",
         [](auto& dir) {
             std::ofstream(dir / "s.ini", std::ios::binary) << std::string("\0\xff[\n=\x01]\r", 9);
             return dir / "s.ini";
         },
         true, false, "0"},
        {"full disk",
         [&](auto& dir) {
             return mountFullDisk(dir / "voll", stored) ? dir / "voll" / "Velunor_LE.ini"
                                                        : std::filesystem::path();
         },
         false, false, "5"},
        {"50 MiB",
         [&](auto& dir) {
             std::ofstream(dir / "s.ini", std::ios::binary) << fiftyMiB;
             return dir / "s.ini";
         },
         true, false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path dir = folder.path() / c.name;
        std::filesystem::create_directories(dir);
        const std::filesystem::path path = c.prepare(dir);
        if (path.empty()) {
            std::cout << "not available here, left out: " << c.name << "\n";
            continue;
        }
        log.failures.clear();
        told.clear();
        const std::string before = describe(path);
        const std::string oldContent = readRegularFile(path).content;
        IniSettingsStore store = reportingStore(path);

        EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), c.firstRead);
        EXPECT_EQ(told.size(), c.readFailure ? 1u : 0u);
        EXPECT_EQ(store.save("Optionen", "Sekunden", "10"), c.saves);

        if (c.saves) {
            EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), "10");
            EXPECT_TRUE(readRegularFile(path).content.starts_with(oldContent))
                << "what the store cannot parse stays";
            EXPECT_TRUE(told.empty());
        } else {
            EXPECT_EQ(describe(path), before);
            EXPECT_NE(store.get("Optionen", "Sekunden", "0"), "10");
            ASSERT_FALSE(told.empty());
            EXPECT_TRUE(told.back().starts_with("Die Einstellungen konnten nicht gespeichert werden: "))
                << told.back();
            EXPECT_FALSE(log.failures.empty());
        }
        if (std::string(c.name) == "full disk") {
            EXPECT_NE(told.back().find("Kein Speicherplatz"), std::string::npos) << told.back();
            ::umount2(path.parent_path().c_str(), MNT_DETACH);
        }
    }
}

TEST_F(IniSettingsStoreTest, AFileThatCannotBeReadIsToldOnceAndNeverWritten)
{
    std::filesystem::create_directories(file());
    IniSettingsStore store = reportingStore(file());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), "0");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0],
              "Die Einstellungen können nicht gelesen werden: Der Pfad ist ein Ordner, keine gewöhnliche "
              "Datei (" +
                  file().string() +
                  "). Das Programm arbeitet mit den Standardwerten und lässt die "
                  "Datei unverändert.");
    ASSERT_EQ(log.failures.size(), 1u);
    EXPECT_NE(log.failures[0].find(file().string()), std::string::npos);

    EXPECT_FALSE(store.save("Optionen", "letzte Datei", "/a.txt"));
    EXPECT_FALSE(store.update([](SettingsStore& values) { values.save("Optionen", "Sekunden", "1"); }));
    EXPECT_FALSE(store.deleteSection("Optionen"));
    ASSERT_EQ(told.size(), 2u) << "the same refusal is told once";
    EXPECT_EQ(told[1],
              "Die Einstellungen konnten nicht gespeichert werden: Die Datei " + file().string() +
                  " kann nicht gelesen werden (Der Pfad ist ein Ordner, keine gewöhnliche Datei) und "
                  "bleibt, wie sie ist.");
    EXPECT_EQ(log.failures.size(), 4u) << "every refused change is logged";
    EXPECT_TRUE(std::filesystem::is_directory(file()));
    EXPECT_TRUE(std::filesystem::is_empty(file()));

    // Once the file can be read again, the store works and tells anew.
    std::filesystem::remove(file());
    EXPECT_TRUE(store.save("Optionen", "Sekunden", "5"));
    EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), "5");
}

TEST_F(IniSettingsStoreTest, TheUserIsToldOnlyOnceTheLockIsReleased)
{
    std::filesystem::create_directories(file());
    std::filesystem::path lockFile = file();
    lockFile += ".lock";
    bool lockFree = false;
    IniSettingsStore store(file(), log, [&](const std::string&) {
        // Another copy must not wait while the user reads the message.
        const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        lockFree = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
    });
    EXPECT_FALSE(store.save("Optionen", "Sekunden", "5"));
    EXPECT_TRUE(lockFree);
}

TEST_F(IniSettingsStoreTest, ALinkedFileIsWrittenThroughAndKeepsItsMode)
{
    const std::string target =
        folder.write("dotfiles/velunor.ini", "# aus den dotfiles\n[Optionen]\nSekunden=5\n");
    std::filesystem::permissions(target, std::filesystem::perms(0640));
    std::filesystem::create_directories(file().parent_path());
    std::filesystem::create_symlink("../dotfiles/velunor.ini", file());

    IniSettingsStore store(file());
    EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), "5");
    ASSERT_TRUE(store.save("Optionen", "Sekunden", "30"));

    EXPECT_TRUE(std::filesystem::is_symlink(file()));
    EXPECT_EQ(std::filesystem::read_symlink(file()), "../dotfiles/velunor.ini");
    EXPECT_EQ(test::readFile(target), "# aus den dotfiles\n[Optionen]\nSekunden=30\n");
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "dotfiles"),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left beside the target";
}

TEST_F(IniSettingsStoreTest, CommentsBlankAndOddLinesSurviveEveryKindOfChange)
{
    const std::string original = "; Kommentar\r\n\r\n[Optionen]\r\nSekunden=5\r\n# noch einer\r\nunlesbar\r\n"
                                 "[Merk_Liste]\r\nRecent1=/a.txt\r\n";
    folder.write("Velunor_LE/Velunor_LE.ini", original);
    IniSettingsStore store(file());
    ASSERT_TRUE(store.save("Optionen", "Sekunden", "60"));
    ASSERT_TRUE(store.update([](SettingsStore& values) { values.save("Merk_Liste", "Recent2", "/b.txt"); }));
    ASSERT_TRUE(store.deleteSection("Optionen"));
    EXPECT_EQ(test::readFile(file()),
              "; Kommentar\r\n\r\n# noch einer\r\nunlesbar\r\n"
              "[Merk_Liste]\r\nRecent1=/a.txt\r\nRecent2=/b.txt\n");
}

TEST_F(IniSettingsStoreTest, AChangeByAnotherToolIsSeenEvenAtTheSameSize)
{
    folder.write("Velunor_LE/Velunor_LE.ini", "[Optionen]\nSekunden=5\n");
    IniSettingsStore store(file());
    EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), "5");
    std::ofstream(file(), std::ios::binary) << "[Optionen]\nSekunden=7\n"; // same inode, same size
    EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), "7");
}

TEST_F(IniSettingsStoreTest, ASaveRemovesTemporaryFilesOfWritersThatNoLongerRun)
{
    IniSettingsStore store(file());
    ASSERT_TRUE(store.save("Optionen", "Sekunden", "5"));
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = folder.write("Velunor_LE/Velunor_LE.ini.tmp." + std::to_string(child), "halb");
    const std::string live =
        folder.write("Velunor_LE/Velunor_LE.ini.tmp." + std::to_string(::getppid()), "halb");
    const std::string other = folder.write("Velunor_LE/Anderes.ini.tmp." + std::to_string(child), "fremd");

    ASSERT_TRUE(store.save("Optionen", "Sekunden", "6"));
    EXPECT_FALSE(std::filesystem::exists(dead));
    EXPECT_TRUE(std::filesystem::exists(live));
    EXPECT_TRUE(std::filesystem::exists(other));
}

TEST_F(IniSettingsStoreTest, TwoStoresInterleavingReadAddSaveLoseNoCount)
{
    // Each step: which store, and whether it only reads (filling its parse) or adds one.
    const struct {
        const char* name;
        std::string steps; // 'a'/'b': that store reads; 'A'/'B': that store adds one
    } cases[] = {
        {"alternating", "ABABAB"},
        {"both read, then both add", "abAB"},
        {"one adds while the other holds a stale read", "aBBBA"},
        {"runs", "AAAbBBBaA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file());
        IniSettingsStore a(file());
        IniSettingsStore b(file());
        int adds = 0;
        for (char step : c.steps) {
            IniSettingsStore& store = (step == 'a' || step == 'A') ? a : b;
            if (step == 'a' || step == 'b') {
                store.get("Optionen", "Zähler", "0");
                continue;
            }
            ++adds;
            ASSERT_TRUE(store.update([](SettingsStore& values) {
                const int count = std::stoi(values.get("Optionen", "Zähler", "0"));
                values.save("Optionen", "Zähler", std::to_string(count + 1));
            }));
        }
        EXPECT_EQ(a.get("Optionen", "Zähler", "0"), std::to_string(adds));
        EXPECT_EQ(b.get("Optionen", "Zähler", "0"), std::to_string(adds));
    }
}

TEST_F(IniSettingsStoreTest, TwoStoresCountingAtTheSameTimeLoseNothing)
{
    constexpr int kRounds = 200;
    auto count = [this] {
        IniSettingsStore store(file());
        for (int i = 0; i < kRounds; ++i)
            store.update([](SettingsStore& values) {
                values.save("Optionen", "Zähler",
                            std::to_string(std::stoi(values.get("Optionen", "Zähler", "0")) + 1));
            });
    };
    std::thread first(count);
    std::thread second(count);
    first.join();
    second.join();
    EXPECT_EQ(IniSettingsStore(file()).get("Optionen", "Zähler", "0"), std::to_string(2 * kRounds));
}

TEST(IniSettingsStorePath, IsTheFileInTheSettingsFolderAndNoneWithoutOne)
{
    EXPECT_EQ(IniSettingsStore::fileIn("/home/nutzer/.config/Velunor_LE"),
              "/home/nutzer/.config/Velunor_LE/Velunor_LE.ini");
    EXPECT_EQ(IniSettingsStore::fileIn(""), "");
}

TEST_F(IniSettingsStoreTest, WithoutAFileTheValuesLiveInMemoryAndTheFirstChangeTellsSo)
{
    IniSettingsStore store = reportingStore({});
    EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), "0");
    EXPECT_TRUE(told.empty()) << "reading the defaults is nothing to tell";

    EXPECT_TRUE(store.save("Optionen", "Sekunden", "5"));
    EXPECT_TRUE(store.update([](SettingsStore& values) { values.save("Merk_Liste", "1", "Vers"); }));
    EXPECT_TRUE(store.deleteSection("Optionen"));
    EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), "0");
    EXPECT_EQ(store.getAll("Merk_Liste"), (KeyValueList{{"1", "Vers"}}));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0],
              "Die Einstellungen können nicht gespeichert werden: Es ist kein Ordner für sie bekannt "
              "(HOME ist nicht gesetzt). Sie gelten, bis das Programm endet.");
    EXPECT_EQ(log.failures.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "nothing is written anywhere";
}

} // namespace
} // namespace velunor
