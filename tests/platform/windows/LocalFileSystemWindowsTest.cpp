// The file-system service on Windows, where it stands on the Windows side of
// platform/: what a path names, and changes of a file in place.

#include "platform/LocalFileSystem.h"
#include "support/TempFolder.h"
#include "testing/RecordingLog.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace velunor {
namespace {

TEST(LocalFileSystemWindows, TellsWhatAPathNames)
{
    test::TempFolder folder;
    const std::string file = folder.write("Grüße.txt", "x");
    const struct {
        std::string path;
        FileSystem::Kind kind;
    } rows[] = {
        {file, FileSystem::Kind::Regular},
        {folder.string(), FileSystem::Kind::Folder},
        {folder.string() + "/", FileSystem::Kind::Folder},
        {folder.string() + "\\fehlt", FileSystem::Kind::None},
        {file + "\\darunter", FileSystem::Kind::None},
        {"", FileSystem::Kind::None},
    };
    LocalFileSystem files;
    for (const auto& row : rows)
        EXPECT_EQ(files.kind(row.path), row.kind) << row.path;
    EXPECT_EQ(files.size(file), 1u);
    EXPECT_EQ(files.size(folder.string() + "\\fehlt"), std::nullopt);
}

TEST(LocalFileSystemWindows, FindsTheFirstMatchingFileByItsLongName)
{
    test::TempFolder folder;
    folder.write("z_entpacken.exe", "");
    folder.write("Psalmen_Entpacken.EXE", "");
    folder.write("unter/a_entpacken.exe", "");
    LocalFileSystem files;
    EXPECT_EQ(files.firstMatchingFile(folder.string(), "*entpacken*.exe"), "Psalmen_Entpacken.EXE");
    // Windows' own wildcards would also match the short name "LANGER~1.TXT".
    folder.write("langer Dateiname.txt", "");
    EXPECT_EQ(files.firstMatchingFile(folder.string(), "*~1*"), "");
    EXPECT_EQ(files.firstMatchingFile(folder.string() + "\\fehlt", "*"), "");
}

TEST(LocalFileSystemWindows, OpensOnlyExistingRegularFilesForUpdate)
{
    test::TempFolder folder;
    const struct {
        std::string path;
        FileFault fault;
    } rows[] = {
        {folder.string() + "\\fehlt", {ENOENT}},
        {folder.string(), {0, FileType::Directory}},
        {"NUL", {0, FileType::Device}},
    };
    LocalFileSystem files;
    for (const auto& row : rows) {
        const OpenedForUpdate opened = files.openForUpdate(row.path);
        EXPECT_FALSE(opened.file) << row.path;
        EXPECT_EQ(opened.fault.error, row.fault.error) << row.path;
        EXPECT_EQ(opened.fault.type, row.fault.type) << row.path;
    }
    EXPECT_EQ(files.kind(folder.string() + "\\fehlt"), FileSystem::Kind::None) << "never created";
}

TEST(LocalFileSystemWindows, ChangesAFileInPlaceWhileOthersReadIt)
{
    test::TempFolder folder;
    const std::string file = folder.write("Merkliste.txt", "Anfang}");
    LocalFileSystem files;
    const OpenedFile reader = files.open(file);
    ASSERT_TRUE(reader.file);
    const OpenedForUpdate opened = files.openForUpdate(file);
    ASSERT_TRUE(opened.file);
    const FileIdentity before = opened.file->identity().value();
    EXPECT_EQ(before, files.identify(file));
    EXPECT_EQ(opened.file->writeAt(6, " und Ende}"), 0);
    EXPECT_EQ(opened.file->flush(), 0);
    EXPECT_EQ(test::readFile(folder.path() / "Merkliste.txt"), "Anfang und Ende}");
    EXPECT_EQ(opened.file->truncate(6), 0);
    EXPECT_EQ(test::readFile(folder.path() / "Merkliste.txt"), "Anfang");
    EXPECT_EQ(opened.file->identity()->inode, before.inode);
    EXPECT_EQ(opened.file->identity()->size, 6u);
}

TEST(LocalFileSystemWindows, RemovesOnlyAnEmptyFolder)
{
    test::TempFolder folder;
    const std::string file = folder.write("voll/a.txt", "x");
    folder.write("leer/x", "");
    test::RecordingLog log;
    LocalFileSystem files(log);
    ASSERT_TRUE(files.removeFile(folder.string() + "\\leer\\x"));
    EXPECT_FALSE(files.removeEmptyFolder(folder.string() + "\\voll"));
    EXPECT_FALSE(files.removeEmptyFolder(file));
    EXPECT_FALSE(files.removeEmptyFolder(folder.string() + "\\fehlt"));
    EXPECT_TRUE(files.removeEmptyFolder(folder.string() + "\\leer"));
    EXPECT_EQ(files.kind(folder.string() + "\\leer"), FileSystem::Kind::None);
    EXPECT_TRUE(files.isFile(file));
    EXPECT_TRUE(log.failures.empty()) << "none of these is a failure of the system";
}

} // namespace
} // namespace velunor
