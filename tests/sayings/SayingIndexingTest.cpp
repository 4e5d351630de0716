#include "sayings/SayingIndexing.h"
#include "plaintext/TipFileReader.h"
#include "sayings/SayingEntries.h"
#include "support/NamedRows.h"
#include "support/TempFolder.h"
#include "testing/FaultyFileSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace velunor {
namespace {

using test::RowName;
using Sayings = std::vector<std::string>;

// The sayings as the splitter gathers them from the reader's lines.
Sayings splitSayings(FileReading& files, const std::string& file)
{
    TipFileReader reader(files);
    EXPECT_TRUE(reader.open(file));
    SayingSplitter splitter;
    Sayings sayings;
    std::string_view line;
    while (!reader.atEnd() && reader.nextLine(line))
        if (splitter.addLine(line))
            sayings.push_back(splitter.takeEntry());
    if (reader.error() == 0 && splitter.finish())
        sayings.push_back(splitter.takeEntry());
    return sayings;
}

Sayings indexedSayings(FileReading& files, const std::string& file, std::size_t pieceBytes)
{
    const IndexedFile read = indexSayings(
        files, file, [](std::size_t) { return true; }, pieceBytes);
    Sayings sayings;
    for (std::int64_t i = 1; i <= std::int64_t(read.entries->size()); ++i)
        sayings.push_back(read.entries->at(i));
    return sayings;
}

struct CollectionRow {
    const char* name;
    std::string bytes;
};

class SayingIndexing : public testing::TestWithParam<CollectionRow> {};

TEST_P(SayingIndexing, FindsTheSayingsTheSplitterFindsWhereverThePiecesEnd)
{
    test::TempFolder folder;
    const std::string file = folder.write("sammlung", GetParam().bytes);
    test::FaultyFileSystem files;
    const Sayings expected = splitSayings(files, file);
    for (const std::size_t piece :
         {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(7), LineScanner::kPieceBytes})
        EXPECT_EQ(indexedSayings(files, file, piece), expected) << piece;
}

const CollectionRow kCollections[] = {
    {"empty", ""},
    {"one saying without percent", "Zuletzt."},
    {"lines joined", "eins\nzwei\n\t-- Autor\n%\ndrei\n"},
    {"cr lf and lone cr", "eins\r\nzwei\r%\r\ndrei\r\n\r\n%\rvier"},
    {"leading and doubled percent", "%\n%\nEins\n%\n%\nZwei\n"},
    {"blank sayings", "%\n \n%\n\t\n\n%\n%\n  x\n%"},
    {"percent with more on the line", "%%\n%\n% x\n%\n"},
    {"empty lines kept inside", "\n\nmitte\n\n%\n"},
    {"byte-order mark", "\xef\xbb\xbf%\nEins\n%\n"},
};
INSTANTIATE_TEST_SUITE_P(SayingIndexing, SayingIndexing, testing::ValuesIn(kCollections), RowName{});

// The saying a failed read cuts off is not taken, nor any after it.
TEST(SayingIndexing, AFailedReadKeepsTheSayingsClosedBeforeIt)
{
    test::TempFolder folder;
    const std::string bytes = "eins\n%\nzwei\nzwei b\n%\ndrei";
    const std::string file = folder.write("sammlung", bytes);
    for (std::uint64_t failAt = 0; failAt < bytes.size(); ++failAt) {
        test::FaultyFileSystem files;
        files.failAt = failAt;
        const IndexedFile read = indexSayings(
            files, file, [](std::size_t) { return true; }, 4);
        EXPECT_EQ(read.error, EIO);
        const std::size_t closed =
            failAt >= bytes.find("%\ndrei") + 2 ? 2 : failAt >= bytes.find("%\nzwei") + 2;
        EXPECT_EQ(read.entries->size(), closed) << failAt;
    }
}

} // namespace
} // namespace velunor
