#include "plaintext/LineIndexing.h"
#include "plaintext/TipFileReader.h"
#include "support/NamedRows.h"
#include "support/TempFolder.h"
#include "testing/FaultyFileSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace velunor {
namespace {

using test::RowName;
using Lines = std::vector<std::string>;

// The lines as the line-by-line reader hands them on: what a full read must find.
Lines readerLines(FileReading& files, const std::string& file, int& error)
{
    TipFileReader reader(files);
    EXPECT_TRUE(reader.open(file));
    Lines lines;
    std::string_view line;
    while (!reader.atEnd() && reader.nextLine(line))
        lines.emplace_back(line);
    error = reader.error();
    return lines;
}

Lines indexedLines(FileReading& files, const std::string& file, std::size_t pieceBytes, int& error)
{
    const IndexedFile read = indexLines(
        files, file, [](std::size_t) { return true; }, pieceBytes);
    EXPECT_FALSE(read.stopped);
    error = read.error;
    Lines lines;
    for (std::int64_t i = 1; i <= std::int64_t(read.entries->size()); ++i) {
        std::string text;
        EXPECT_EQ(read.entries->read(i, text), EntryRead::Done);
        lines.push_back(text);
    }
    return lines;
}

struct LineRow {
    const char* name;
    std::string bytes;
};

class LineIndexing : public testing::TestWithParam<LineRow> {};

// Pieces of a few bytes put every line break, CR LF and byte-order mark across a piece's edge.
TEST_P(LineIndexing, FindsTheLinesTheReaderFindsWhereverThePiecesEnd)
{
    test::TempFolder folder;
    const std::string file = folder.write("t.txt", GetParam().bytes);
    test::FaultyFileSystem files;
    int error = 0;
    const Lines expected = readerLines(files, file, error);
    for (const std::size_t piece :
         {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(5), LineScanner::kPieceBytes}) {
        EXPECT_EQ(indexedLines(files, file, piece, error), expected) << piece;
        EXPECT_EQ(error, 0);
    }
}

const LineRow kLines[] = {
    {"empty", ""},
    {"no line end", "eins"},
    {"cr lf", "eins\r\nzwei\r\n"},
    {"cr and lf", "eins\rzwei\ndrei"},
    {"empty lines", "\r\n\r\neins\n\n\r\r\n"},
    {"lf then cr", "a\n\rb"},
    {"cr at the end", "a\r"},
    {"byte-order mark", "\xef\xbb\xbfmit BOM\r\nx"},
    {"byte-order mark alone", "\xef\xbb\xbf"},
    {"byte-order mark and a break", "\xef\xbb\xbf\n"},
    {"half a byte-order mark", "\xef\xbbx\n"},
    {"binary bytes", std::string("bin\0\xff\r\nx", 8)},
    {"only carriage returns", "eins\rzwei\r\rdrei\r"},
};
INSTANTIATE_TEST_SUITE_P(LineIndexing, LineIndexing, testing::ValuesIn(kLines), RowName{});

// A failed read keeps the whole lines before it, as the reader does; the line it cuts is not taken.
TEST(LineIndexing, AFailedReadKeepsTheWholeLinesBeforeIt)
{
    test::TempFolder folder;
    const std::string bytes = "eins\r\nzwei\rdrei\nvier\r\nfünf";
    const std::string file = folder.write("t.txt", bytes);
    for (std::uint64_t failAt = 0; failAt < bytes.size(); ++failAt) {
        test::FaultyFileSystem files;
        files.failAt = failAt;
        int expectedError = 0;
        const Lines expected = readerLines(files, file, expectedError);
        for (const std::size_t piece : {std::size_t(3), LineScanner::kPieceBytes}) {
            int error = 0;
            EXPECT_EQ(indexedLines(files, file, piece, error), expected) << failAt << " " << piece;
            EXPECT_EQ(error, EIO);
        }
    }
}

TEST(LineIndexing, StopsWhenAskedAfterAPieceAndKeepsTheLinesFound)
{
    test::TempFolder folder;
    const std::string file = folder.write("t.txt", "eins\r\nzwei\r\ndrei\r\n");
    test::FaultyFileSystem files;
    std::vector<std::size_t> counts;
    const IndexedFile read = indexLines(
        files, file,
        [&](std::size_t found) {
            counts.push_back(found);
            return counts.size() < 3;
        },
        5);
    EXPECT_TRUE(read.stopped);
    // Pieces "eins\r", "\nzwei", "\r\ndre": the CR that ends a piece waits for the next.
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(read.entries->size(), 2u);
    EXPECT_EQ(read.entries->at(2), "zwei");
}

} // namespace
} // namespace velunor
