// Replacing a file on Windows, where a file that is open may not simply be
// renamed over, and locking it against a second copy of the program.

#include "paths/PathText.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "platform/LocalFiles.h"
#include "platform/windows/DeepFolder.h"
#include "platform/windows/WideText.h"
#include "reading/FileContent.h"
#include "support/TempFolder.h"
#include "testing/RecordingLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include <windows.h>

namespace velunor {
namespace {

using namespace std::chrono_literals;

class AtomicFileWindows : public testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / "Velunor_LE.ini"; }
    std::string content() const { return readFileContent(localFiles(), pathText(file())).bytes; }
    // What the folder holds besides the file itself: no temporary file may stay.
    std::vector<std::string> others() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path() != file())
                names.push_back(pathText(entry.path().filename()));
        return names;
    }
    // Opens the file as another program might: `share` says what it lets others do meanwhile.
    HANDLE holdOpen(DWORD share) const
    {
        return ::CreateFileW(widePath(pathText(file())).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                             0, nullptr);
    }

    test::TempFolder folder;
};

TEST_F(AtomicFileWindows, ANewOrOldFileGetsTheWholeContentAndNothingIsLeftBeside)
{
    ASSERT_TRUE(replaceFileAtomically(file(), "[Optionen]\r\n"));
    EXPECT_EQ(content(), "[Optionen]\r\n");
    ASSERT_TRUE(replaceFileAtomically(file(), "", noLog(), Durability::Unflushed));
    EXPECT_EQ(content(), "");
    EXPECT_TRUE(others().empty()) << testing::PrintToString(others());
}

TEST_F(AtomicFileWindows, AFileThatOthersReadIsReplacedWhileTheyKeepReadingTheOld)
{
    ASSERT_TRUE(replaceFileAtomically(file(), "alt"));
    // Our own readers share the removal, as do editors that keep a file open.
    OpenedFile reader = localFiles().open(pathText(file()));
    ASSERT_TRUE(reader.file);
    const HANDLE other = holdOpen(FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);

    ASSERT_TRUE(replaceFileAtomically(file(), "neu"));
    EXPECT_EQ(content(), "neu");
    EXPECT_EQ(readFileRange(*reader.file, 0, 10), "alt");
    ASSERT_TRUE(replaceFileAtomically(file(), "neuer"));
    EXPECT_EQ(content(), "neuer");

    // The old file goes once the last reader lets go.
    ::CloseHandle(other);
    reader.file.reset();
    EXPECT_TRUE(others().empty()) << testing::PrintToString(others());
}

TEST_F(AtomicFileWindows, AHolderThatSharesNoRemovalIsWaitedForBriefly)
{
    ASSERT_TRUE(replaceFileAtomically(file(), "alt"));
    const HANDLE scanner = holdOpen(FILE_SHARE_READ);
    ASSERT_NE(scanner, INVALID_HANDLE_VALUE);
    std::thread letGo([scanner] {
        std::this_thread::sleep_for(200ms);
        ::CloseHandle(scanner);
    });
    const FileWrite written = replaceFileAtomically(file(), "neu");
    letGo.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(content(), "neu");
}

TEST_F(AtomicFileWindows, AHolderThatNeverLetsGoFailsTheReplaceAndTheOldFileStays)
{
    ASSERT_TRUE(replaceFileAtomically(file(), "alt"));
    const HANDLE holder = holdOpen(FILE_SHARE_READ);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    test::RecordingLog log;
    const FileWrite written = replaceFileAtomically(file(), "neu", log);
    ::CloseHandle(holder);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.fault.error, EBUSY);
    EXPECT_EQ(content(), "alt");
    EXPECT_TRUE(others().empty()) << testing::PrintToString(others());
    ASSERT_EQ(log.failures.size(), 1u);
    EXPECT_NE(log.failures[0].find(pathText(file())), std::string::npos) << log.failures[0];
}

TEST_F(AtomicFileWindows, WhatIsNoRegularFileOrMayNotBeWrittenIsLeftAlone)
{
    std::filesystem::create_directory(file());
    EXPECT_EQ(replaceFileAtomically(file(), "x").fault.type, FileType::Directory);
    EXPECT_TRUE(std::filesystem::is_directory(file()));
    EXPECT_EQ(replaceFileAtomically("NUL", "x").fault.type, FileType::Device);
    EXPECT_EQ(replaceFileAtomically(folder.path() / "fehlt" / "a.ini", "x").fault.error, ENOENT);
    std::filesystem::remove(file());

    ASSERT_TRUE(replaceFileAtomically(file(), "alt"));
    const std::wstring wide = widePath(pathText(file()));
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(replaceFileAtomically(file(), "neu").fault.error, EACCES);
    EXPECT_EQ(content(), "alt");
    EXPECT_TRUE(others().empty()) << testing::PrintToString(others());
    ::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(AtomicFileWindows, AHiddenFileStaysHidden)
{
    ASSERT_TRUE(replaceFileAtomically(file(), "alt"));
    const std::wstring wide = widePath(pathText(file()));
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(replaceFileAtomically(file(), "neu"));
    EXPECT_TRUE(::GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(AtomicFileWindows, TemporaryFilesOfEndedWritersAreRemoved)
{
    // Process ids are multiples of four: 3 is no running process.
    folder.write("Velunor_LE.ini.tmp.3", "halb");
    const std::string running = "Velunor_LE.ini.tmp." + std::to_string(::GetCurrentProcessId());
    folder.write("Velunor_LE.ini.tmp.x", "fremd");
    ASSERT_TRUE(replaceFileAtomically(file(), "neu"));
    EXPECT_EQ(others(), std::vector<std::string>{"Velunor_LE.ini.tmp.x"});
}

TEST_F(AtomicFileWindows, LongAndUmlautPathsAreWritten)
{
    const test::DeepFolder deep(folder.string(), "Tägliche Sprüche und Grüße aus dem Ordner");
    const std::filesystem::path target = toPath(deep.path() + "\\Einstellungen für Jürgen.ini");
    ASSERT_TRUE(replaceFileAtomically(target, "alt"));
    ASSERT_TRUE(replaceFileAtomically(target, "Grüße"));
    EXPECT_EQ(readFileContent(localFiles(), pathText(target)).bytes, "Grüße");
}

TEST(FileLockWindows, ASecondLockWaitsUntilTheFirstIsReleased)
{
    test::TempFolder folder;
    const std::filesystem::path lockFile = folder.path() / u8"Velunor_LE.ini.lock";
    auto first = std::make_unique<FileLock>(lockFile);
    ASSERT_TRUE(first->locked());

    std::atomic<bool> secondLocked = false;
    std::thread second([&] {
        const FileLock lock(lockFile);
        secondLocked = lock.locked();
    });
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(secondLocked);
    first.reset();
    second.join();
    EXPECT_TRUE(secondLocked);

    const FileLock belowAFile(std::filesystem::path(folder.write("datei", "x")) / "x.lock");
    EXPECT_FALSE(belowAFile.locked());
    EXPECT_EQ(belowAFile.error(), ENOENT);
}

} // namespace
} // namespace velunor
