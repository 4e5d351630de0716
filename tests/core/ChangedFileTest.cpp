#include "core/StatusTexts.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"
#include "support/Wine.h"

#include <chrono>
#include <fstream>
#include <utility>

namespace velunor::test {
namespace {

using Entries = std::vector<std::string>;

// Writes over the file's first bytes and gives it a later time, as a save a
// moment after the read would: the file system keeps a change's time in
// steps of a few milliseconds, which a test outruns.
void rewriteInPlace(const std::string& path, const std::string& bytes)
{
    const auto time = std::filesystem::last_write_time(path);
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.write(bytes.data(), std::streamsize(bytes.size()));
    }
    std::filesystem::last_write_time(path, time + std::chrono::seconds(1));
}

void replaceByRename(const std::string& path, const std::string& bytes)
{
    const std::string fresh = path + ".neu";
    std::ofstream(fresh, std::ios::binary) << bytes;
    renameOver(fresh, path);
}

void append(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
}

const std::string kLines = "alt eins\nalt zwei\nalt drei\nalt vier\n";
const Entries kOldLines = {"alt eins", "alt zwei", "alt drei", "alt vier"};
const std::string kSayings = "alt eins\n%\nalt zwei\n%\nalt drei\n%\nalt vier\n";

struct ChangeRow {
    const char* name;
    bool sayings;
    // Changes the file at `path` after the read, now or through `files` later.
    std::function<void(const std::string& path, FaultyFileSystem& files)> change;
    Entries after; // the entries of the file as it is now; none: the old ones still show
    bool renamesTheOpenFile = false;
};

class ChangedFile : public FormFixture, public testing::WithParamInterface<ChangeRow> {};

// Stepping on after the change shows either the right entry of the file read
// again, said so in panel 1, or the old entry through the file still open;
// never bytes of the new file at old offsets, nor a mix of both.
TEST_P(ChangedFile, ShowsAWholeEntryOfTheFileAsItIsOrOfTheFileThatWasRead)
{
    const ChangeRow& row = GetParam();
    if (row.renamesTheOpenFile && runsUnderWine())
        GTEST_SKIP() << "Wine forgets the volume's serial number of an open file renamed, so the file "
                        "looks changed";
    const std::string path =
        folder.write(row.sayings ? "sammlung" : "t.txt", row.sayings ? kSayings : kLines);
    FormScene::loadMode(*form, LoadMode::WholeFile);
    random.fallback = 0.0;
    form->openFile(path);
    ASSERT_EQ(form->model().Text1.text(), "alt eins");

    row.change(path, files);
    random.fallback = 0.6; // the draw after a read again
    form->CommandVor_Click();
    files.beforeRead = nullptr;

    if (row.after.empty()) {
        EXPECT_EQ(form->model().Text1.text(), "alt zwei");
        EXPECT_EQ(form->model().panel2.text, "2/4");
        return;
    }
    const std::size_t drawn = std::size_t(0.6 * double(row.after.size())) + 1;
    EXPECT_EQ(form->model().panel2.text, std::to_string(drawn) + "/" + std::to_string(row.after.size()));
    EXPECT_EQ(form->model().Text1.text(), row.after[drawn - 1]);
    EXPECT_EQ(form->model().panel1.text, status::kFileChangedReread);
    EXPECT_EQ(form->lines().size(), row.after.size());
}

const ChangeRow kChanges[] = {
    {"replaced by rename",
     false,
     [](const std::string& path, FaultyFileSystem&) {
         replaceByRename(path, "neu 1\r\nneu zwei\r\nneu drei lang\r\n");
     },
     {"neu 1", "neu zwei", "neu drei lang"}},
    {"cut short in a line",
     false,
     [](const std::string& path, FaultyFileSystem&) {
         std::filesystem::resize_file(path, kLines.find("zwei") + 2);
     },
     {"alt eins", "alt zw"}},
    {"appended to",
     false,
     [](const std::string& path, FaultyFileSystem&) { append(path, "neu fünf\n"); },
     {"alt eins", "alt zwei", "alt drei", "alt vier", "neu fünf"}},
    // Same size, other line lengths: the old offsets would cut across lines.
    {"edited in place",
     false,
     [](const std::string& path, FaultyFileSystem&) { rewriteInPlace(path, "A\nBB\nneu CCC\nDDDD\n"); },
     {"A", "BB", "neu CCC", "DDDD", "alt drei", "alt vier"}},
    {"edited while the entry is read",
     false,
     [](const std::string& path, FaultyFileSystem& files) {
         files.beforeRead = [path, done = false]() mutable {
             if (!std::exchange(done, true))
                 rewriteInPlace(path, "alt\nzwei\nneu drei\n");
         };
     },
     {"alt", "zwei", "neu drei", "alt drei", "alt vier"}},
    {"deleted", false, [](const std::string& path, FaultyFileSystem&) { std::filesystem::remove(path); }, {}},
    {"renamed away",
     false,
     [](const std::string& path, FaultyFileSystem&) { std::filesystem::rename(path, path + ".alt"); },
     {},
     true},
    {"sayings replaced by rename",
     true,
     [](const std::string& path, FaultyFileSystem&) { replaceByRename(path, "neu 1\n%\nneu zwei\n"); },
     {"neu 1", "neu zwei"}},
    {"sayings edited in place",
     true,
     [](const std::string& path, FaultyFileSystem&) { rewriteInPlace(path, "%\nA\n%\nBB\n%\n"); },
     {"A", "BB", "alt zwei", "alt drei", "alt vier"}},
    {"sayings deleted",
     true,
     [](const std::string& path, FaultyFileSystem&) { std::filesystem::remove(path); },
     {}},
};
INSTANTIATE_TEST_SUITE_P(ChangedFile, ChangedFile, testing::ValuesIn(kChanges), RowName{});

// A file written to all the while is read again once; then the window says
// so instead of reading on and on.
TEST_F(ChangedFile, AFileThatKeepsChangingIsReadAgainOnceAndLeftToTheUser)
{
    const std::string path = folder.write("t.txt", kLines);
    FormScene::loadMode(*form, LoadMode::WholeFile);
    random.fallback = 0.0;
    form->openFile(path);
    int reads = 0;
    files.beforeRead = [&] {
        ++reads;
        append(path, "mehr\n");
    };
    form->CommandVor_Click();
    files.beforeRead = nullptr;
    EXPECT_EQ(form->model().Text1.text(), status::kFileChanging);
    EXPECT_EQ(form->model().panel1.text, status::kFileChanging);
    EXPECT_LT(reads, 10);
    EXPECT_FALSE(form->model().busy);
}

TEST_F(ChangedFile, AnEntryThatCannotBeReadSaysSo)
{
    const std::string path = folder.write("t.txt", kLines);
    FormScene::loadMode(*form, LoadMode::WholeFile);
    random.fallback = 0.0;
    form->openFile(path);
    files.failAt = kLines.find("zwei");
    form->CommandVor_Click();
    EXPECT_EQ(form->model().panel1.text, "Lesefehler: " + path);
    EXPECT_EQ(form->model().Text1.text(), "Lesefehler: " + path);
    EXPECT_EQ(form->model().panel2.text, "2/4");
}

} // namespace
} // namespace velunor::test
