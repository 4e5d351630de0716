#include "platform/LocalFiles.h"
#include "reading/FileContent.h"
#include "support/TempFolder.h"
#include "testing/FaultyFileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>

namespace velunor {
namespace {

TEST(LocalFiles, OnlyRegularFilesOpenAndNothingBlocks)
{
    test::TempFolder folder;
    const std::string file = folder.write("tipps.txt", "Inhalt");
    std::filesystem::create_directory(folder.path() / "ordner.txt");
    ASSERT_EQ(::mkfifo((folder.path() / "fifo.txt").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder.path() / "null.txt");
    std::filesystem::create_symlink(file, folder.path() / "verweis.txt");
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {file, 0},
        {folder.string() + "/verweis.txt", 0},
        {folder.string() + "/ordner.txt", EISDIR},
        {folder.string() + "/fifo.txt", EINVAL}, // a FIFO without a writer would block a plain open
        {folder.string() + "/null.txt", EINVAL}, // endless
        {folder.string() + "/fehlt.txt", ENOENT},
        {file + "/darunter.txt", ENOTDIR},
        {"", ENOENT},
    };
    for (const auto& c : cases) {
        const OpenedFile opened = localFiles().open(c.path);
        EXPECT_EQ(opened.error, c.error) << c.path;
        EXPECT_EQ(opened.file != nullptr, c.error == 0) << c.path;
    }
}

TEST(LocalFiles, AWholeReadKeepsWhatCameBeforeAFailure)
{
    test::TempFolder folder;
    const std::string bytes(3 << 20, 'x');
    const std::string file = folder.write("gross.rtf", bytes);
    test::FaultyFileSystem files;

    FileContent content = readFileContent(files, file);
    EXPECT_EQ(content.error, 0);
    EXPECT_EQ(content.bytes, bytes);

    files.failAt = (1 << 20) + 5;
    content = readFileContent(files, file);
    EXPECT_EQ(content.error, EIO);
    EXPECT_EQ(content.bytes, bytes.substr(0, files.failAt));

    content = readFileContent(files, folder.string());
    EXPECT_EQ(content.error, EISDIR);
    EXPECT_TRUE(content.bytes.empty());
}

} // namespace
} // namespace velunor
