// Reading files on Windows: only regular files open, at any offset, under any
// name the file system allows, and without keeping others from saving them.

#include "platform/AtomicFile.h"
#include "platform/FileOperations.h"
#include "platform/LocalFiles.h"
#include "platform/RegularFile.h"
#include "platform/windows/DeepFolder.h"
#include "platform/windows/WideText.h"
#include "reading/FileContent.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <windows.h>

namespace velunor {
namespace {

TEST(LocalFilesWindows, OnlyRegularFilesOpenWhateverTheirName)
{
    test::TempFolder folder;
    const std::string file = folder.write("tipps.txt", "Inhalt");
    const std::string umlauts = folder.write("Sprüche für heute – Grüße.txt", "Inhalt");
    const test::DeepFolder deep(folder.string(), "Ein recht langer Ordnername mit Umlauten äöü");
    ASSERT_TRUE(::CopyFileW(widePath(file).c_str(), widePath(deep.path() + "\\tipps.txt").c_str(), FALSE));
    ASSERT_TRUE(createFolders(folder.string() + "\\ordner.txt"));
    const struct {
        std::string path;
        int error;
    } rows[] = {
        {file, 0},
        {umlauts, 0},
        {deep.path() + "\\tipps.txt", 0},
        {folder.string() + "/tipps.txt", 0}, // either separator
        {folder.string() + "\\ordner.txt", EISDIR},
        {"NUL", EINVAL}, // a device never ends
        {R"(\\.\pipe\velunor-gibt-es-nicht)", ENOENT},
        {folder.string() + "\\fehlt.txt", ENOENT},
        {file + "\\darunter.txt", ENOENT},
        {"", ENOENT},
        {folder.string() + "\\" + std::string(256, 'l') + ".txt", ENAMETOOLONG}, // no file system keeps it
        {folder.string() + "\\" + std::string(251, 'l') + ".txt", ENOENT},
    };
    for (const auto& row : rows) {
        const OpenedFile opened = localFiles().open(row.path);
        EXPECT_EQ(opened.error, row.error) << row.path;
        EXPECT_EQ(opened.file != nullptr, row.error == 0) << row.path;
        if (opened.file) {
            EXPECT_EQ(readFileContent(localFiles(), row.path).bytes, "Inhalt") << row.path;
        }
    }
}

TEST(LocalFilesWindows, ReadsStartWhereTheyAreAskedToAndEndWithTheFile)
{
    test::TempFolder folder;
    const std::string file = folder.write("a.txt", "0123456789");
    const OpenedFile opened = localFiles().open(file);
    ASSERT_TRUE(opened.file);
    EXPECT_EQ(opened.file->size(), 10u);
    char buffer[4];
    const struct {
        std::uint64_t offset;
        std::string bytes;
    } rows[] = {{0, "0123"}, {7, "789"}, {3, "3456"}, {10, ""}, {4'294'967'300, ""}};
    for (const auto& row : rows) {
        const ReadResult read = opened.file->readAt(row.offset, buffer);
        EXPECT_EQ(read.error, 0) << row.offset;
        EXPECT_EQ(std::string(buffer, read.bytes), row.bytes) << row.offset;
    }
}

TEST(LocalFilesWindows, AnIdentityTellsFilesAndTheirVersionsApart)
{
    test::TempFolder folder;
    const std::string file = folder.write("a.txt", "eins");
    const std::string other = folder.write("b.txt", "eins");
    const std::optional<FileIdentity> first = localFiles().identify(file);
    ASSERT_TRUE(first);
    EXPECT_NE(first->device, 0u);
    EXPECT_EQ(first->size, 4u);
    EXPECT_EQ(localFiles().identify(folder.string() + "/a.txt"), first);
    EXPECT_NE(localFiles().identify(other), first);
    EXPECT_EQ(localFiles().identify(folder.string() + "\\fehlt.txt"), std::nullopt);

    // The modification time is the file's, in nanoseconds since 1970.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    EXPECT_LT(std::abs(first->modifiedNs - std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
              std::int64_t{60'000'000'000});

    ASSERT_TRUE(replaceFileAtomically(folder.path() / "a.txt", "zwei"));
    EXPECT_NE(localFiles().identify(file), first);
}

TEST(LocalFilesWindows, AWholeReadTellsAFolderFromAMissingFile)
{
    test::TempFolder folder;
    const std::string file = folder.write("einstellungen.ini", "[Optionen]\n");
    ASSERT_TRUE(createFolders(folder.string() + "\\ordner.ini"));

    RegularFileRead read = readRegularFile(file);
    ASSERT_EQ(read.status, RegularFileRead::Status::Read);
    EXPECT_EQ(read.content, "[Optionen]\n");
    EXPECT_EQ(readRegularFile(file, read.stamp).status, RegularFileRead::Status::Unchanged);
    EXPECT_EQ(stampOf(file), read.stamp);
    EXPECT_EQ(readRegularFile(file, {}, 5).fault.error, EFBIG);

    EXPECT_EQ(readRegularFile(folder.path() / "fehlt.ini").status, RegularFileRead::Status::Missing);
    read = readRegularFile(folder.path() / "ordner.ini");
    EXPECT_EQ(read.status, RegularFileRead::Status::Failed);
    EXPECT_EQ(read.fault.type, FileType::Directory);
    EXPECT_EQ(stampOf(folder.path() / "ordner.ini"), std::nullopt);
}

} // namespace
} // namespace velunor
