// Which file a path names while a file opened from it is still open: what
// the entries of a file read once check before each entry. Asked of the open
// file where the system can, the answer must be the one the path gives.

#include "paths/PathText.h"
#include "platform/LocalFiles.h"
#include "support/NamedRows.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace velunor {
namespace {

namespace fs = std::filesystem;

enum class Named { TheOpenFile, Nothing, AnotherFile };

struct ChangeRow {
    const char* name;
    std::function<void(const fs::path& file)> change;
    Named named;
};

void writeFile(const fs::path& file, const char* bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

class OpenedFileIdentity : public testing::TestWithParam<ChangeRow> {};

TEST_P(OpenedFileIdentity, IsWhatThePathNamesNow)
{
    const test::TempFolder folder;
    const fs::path file = folder.path() / "Verse.txt";
    writeFile(file, "eins\nzwei\n");
    FileReading& files = localFiles();
    const OpenedFile opened = files.open(pathText(file));
    ASSERT_TRUE(opened.file);
    const std::optional<FileIdentity> atOpen = opened.file->identity();

    GetParam().change(file);
    const std::optional<FileIdentity> named = files.identifyOpened(pathText(file), *opened.file);
    EXPECT_EQ(named, files.identify(pathText(file)));
    switch (GetParam().named) {
    case Named::TheOpenFile:
        EXPECT_EQ(named, opened.file->identity());
        break;
    case Named::Nothing:
        EXPECT_EQ(named, std::nullopt);
        break;
    case Named::AnotherFile:
        ASSERT_TRUE(named);
        EXPECT_NE(named->inode, atOpen->inode);
        break;
    }
}

const ChangeRow kChanges[] = {
    {"untouched", [](const fs::path&) {}, Named::TheOpenFile},
    {"appended to", [](const fs::path& file) { std::ofstream(file, std::ios::app) << "drei\n"; },
     Named::TheOpenFile},
    {"deleted", [](const fs::path& file) { fs::remove(file); }, Named::Nothing},
    {"renamed away", [](const fs::path& file) { fs::rename(file, file.string() + ".alt"); }, Named::Nothing},
    {"replaced by rename",
     [](const fs::path& file) {
         writeFile(file.string() + ".neu", "neu\n");
         test::renameOver(file.string() + ".neu", file);
     },
     Named::AnotherFile},
    {"renamed away, another put in its place",
     [](const fs::path& file) {
         fs::rename(file, file.string() + ".alt");
         writeFile(file, "neu\n");
     },
     Named::AnotherFile},
    {"its folder renamed, another put in its place",
     [](const fs::path& file) {
         const fs::path moved = file.parent_path().string() + "-alt";
         fs::rename(file.parent_path(), moved);
         fs::create_directory(file.parent_path());
         writeFile(file, "neu\n");
         fs::rename(moved, file.parent_path() / "alt"); // removed with the folder
     },
     Named::AnotherFile},
};
INSTANTIATE_TEST_SUITE_P(LocalFiles, OpenedFileIdentity, testing::ValuesIn(kChanges), test::RowName{});

} // namespace
} // namespace velunor
