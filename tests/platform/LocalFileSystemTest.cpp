#include "platform/LocalFileSystem.h"
#include "support/TempFolder.h"
#include "testing/Fakes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include <sys/stat.h>

namespace velunor {
namespace {

TEST(LocalFileSystem, TellsWhatAPathNames)
{
    test::TempFolder folder;
    const std::string file = folder.write("a.txt", "x");
    ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder.path() / "fehlt", folder.path() / "verwaist");
    const struct {
        std::string path;
        FileSystem::Kind kind;
    } cases[] = {
        {file, FileSystem::Kind::Regular},
        {folder.string(), FileSystem::Kind::Folder},
        {folder.string() + "/fifo", FileSystem::Kind::Other},
        {folder.string() + "/verwaist", FileSystem::Kind::None},
        {folder.string() + "/fehlt", FileSystem::Kind::None},
        {"", FileSystem::Kind::None},
    };
    LocalFileSystem files;
    for (const auto& c : cases)
        EXPECT_EQ(files.kind(c.path), c.kind) << c.path;
}

TEST(LocalFileSystem, OpensOnlyExistingRegularFilesForUpdate)
{
    test::TempFolder folder;
    ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
    const struct {
        std::string path;
        FileFault fault;
    } cases[] = {
        {folder.string() + "/fifo", {ENXIO}}, // no reader: refused at once instead of waiting for one
        {folder.string() + "/fehlt", {ENOENT}},
        {folder.string(), {EISDIR}},
    };
    LocalFileSystem files;
    for (const auto& c : cases) {
        const OpenedForUpdate opened = files.openForUpdate(c.path);
        EXPECT_FALSE(opened.file) << c.path;
        EXPECT_EQ(opened.fault.error, c.fault.error) << c.path;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "fehlt")) << "never created";
}

TEST(LocalFileSystem, ChangesAFileInPlace)
{
    test::TempFolder folder;
    const std::string file = folder.write("a.txt", "Anfang}");
    LocalFileSystem files;
    const OpenedForUpdate opened = files.openForUpdate(file);
    ASSERT_TRUE(opened.file);
    const FileIdentity before = opened.file->identity().value();
    EXPECT_EQ(before, files.identify(file));
    EXPECT_EQ(opened.file->writeAt(6, " und Ende}"), 0);
    EXPECT_EQ(opened.file->flush(), 0);
    EXPECT_EQ(test::readFile(file), "Anfang und Ende}");
    EXPECT_EQ(opened.file->truncate(6), 0);
    EXPECT_EQ(test::readFile(file), "Anfang");
    EXPECT_EQ(opened.file->identity()->inode, before.inode);
}

TEST(LocalFileSystem, RemovesOnlyAnEmptyFolder)
{
    test::TempFolder folder;
    const std::string file = folder.write("voll/a.txt", "x");
    std::filesystem::create_directory(folder.path() / "leer");
    test::RecordingLog log;
    LocalFileSystem files(log);
    EXPECT_FALSE(files.removeEmptyFolder(folder.string() + "/voll"));
    EXPECT_FALSE(files.removeEmptyFolder(file));
    EXPECT_FALSE(files.removeEmptyFolder(folder.string() + "/fehlt"));
    EXPECT_TRUE(files.removeEmptyFolder(folder.string() + "/leer"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "leer"));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(log.failures.empty()) << "none of these is a failure of the system";
}

TEST(LocalFileSystem, ChangesLogWhatFailed)
{
    test::TempFolder folder;
    const std::string blocker = folder.write("Datei", "");
    test::RecordingLog log;
    LocalFileSystem files(log);
    EXPECT_FALSE(files.createFolders(blocker + "/Ordner"));
    EXPECT_FALSE(files.replaceAtomically(blocker + "/Ordner/a.txt", "x"));
    EXPECT_FALSE(files.copyFile(blocker + "/fehlt", folder.string() + "/b"));
    EXPECT_EQ(log.failures.size(), 3u);
    for (const std::string& line : log.failures)
        EXPECT_NE(line.find(blocker), std::string::npos) << line;
}

TEST(LocalFileSystem, ASecondLockWaitsUntilTheFirstHoldEnds)
{
    test::TempFolder folder;
    LocalFileSystem files;
    const std::string lockFile = folder.string() + "/.lock";
    auto first = files.lock(lockFile);
    ASSERT_TRUE(first->locked());
    std::atomic<bool> taken = false;
    std::thread second([&] {
        const std::unique_ptr<FileLockHold> hold = files.lock(lockFile);
        taken = hold->locked();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(taken) << "taken while the first hold lived";
    first.reset();
    second.join();
    EXPECT_TRUE(taken);

    const std::unique_ptr<FileLockHold> missingFolder = files.lock(folder.string() + "/fehlt/.lock");
    EXPECT_FALSE(missingFolder->locked());
    EXPECT_EQ(missingFolder->error(), ENOENT);
}

} // namespace
} // namespace velunor
