#include "plaintext/TipFileReader.h"
#include "platform/LocalFiles.h"
#include "support/NamedRows.h"
#include "support/TempFolder.h"
#include "testing/FaultyFileSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace velunor {
namespace {

using test::RowName;

std::vector<std::string> allLines(const std::string& file,
                                  std::size_t bufferSize = TipFileReader::kBufferSize)
{
    TipFileReader reader(localFiles(), bufferSize);
    EXPECT_TRUE(reader.open(file));
    std::vector<std::string> lines;
    std::string_view line;
    while (!reader.atEnd() && reader.nextLine(line))
        lines.emplace_back(line);
    return lines;
}

using Lines = std::vector<std::string>;

struct LineEndRow {
    const char* name;
    std::string bytes;
    Lines lines;
};

class LineEnds : public testing::TestWithParam<LineEndRow> {};

TEST_P(LineEnds, EveryKindOfLineEndEndsALine)
{
    test::TempFolder folder;
    const std::string file = folder.write("t.txt", GetParam().bytes);
    EXPECT_EQ(allLines(file), GetParam().lines);
    // With a buffer of four bytes, most lines are longer than the buffer and
    // most line breaks fall across its edge.
    EXPECT_EQ(allLines(file, 4), GetParam().lines);
}

const LineEndRow kLineEnds[] = {
    {"Empty", "", {}},
    {"NoLineEnd", "eins", {"eins"}},
    {"CrLf", "eins\r\nzwei\r\n", {"eins", "zwei"}},
    {"CrAndLf", "eins\rzwei\ndrei", {"eins", "zwei", "drei"}},
    {"EmptyLastLine", "eins\r\n\r\n", {"eins", ""}},
    {"EmptyFirstLine", "\r\neins", {"", "eins"}},
    {"LfThenCr", "a\n\rb", {"a", "", "b"}},
    {"ByteOrderMark",
     "\xef\xbb\xbf"
     "mit BOM\r\n",
     {"mit BOM"}},
    {"BinaryBytes", std::string("bin\0\xff\r\nx", 8), {std::string("bin\0\xff", 5), "x"}},
};
INSTANTIATE_TEST_SUITE_P(TipFileReader, LineEnds, testing::ValuesIn(kLineEnds), RowName{});

TEST(TipFileReader, LinesLongerThanTheBufferAndCrLfAcrossItsEdgeStayWhole)
{
    test::TempFolder folder;
    const std::string longLine(3'000'000, 'x');
    // The CR falls on the last byte of the first buffer fill, its LF on the first of the next.
    const std::string edge(1 << 20, 'y');
    const std::string file = folder.write("t.txt", longLine + "\r\n" + edge.substr(2) + "\r\nende");
    const Lines lines = allLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], longLine);
    EXPECT_EQ(lines[1].size(), edge.size() - 2);
    EXPECT_EQ(lines[2], "ende");
}

TEST(TipFileReader, SeekingThenSkippingGivesTheNextLine)
{
    test::TempFolder folder;
    const std::string file = folder.write("t.txt", "erste\r\nzweite\r\ndritte");
    TipFileReader reader(localFiles());
    ASSERT_TRUE(reader.open(file));
    EXPECT_EQ(reader.length(), 21u);
    std::string_view line;

    reader.seek(2); // inside "erste"
    ASSERT_TRUE(reader.skipLine());
    ASSERT_TRUE(reader.nextLine(line));
    EXPECT_EQ(line, "zweite");

    reader.seek(18); // inside the last line: nothing follows
    ASSERT_TRUE(reader.skipLine());
    EXPECT_FALSE(reader.nextLine(line));
}

struct LastLineRow {
    const char* name;
    std::string bytes;
    std::string last;
};

class LastLine : public testing::TestWithParam<LastLineRow> {};

TEST_P(LastLine, TheLastLineIsFoundWhateverEndsTheFile)
{
    test::TempFolder folder;
    TipFileReader reader(localFiles());
    ASSERT_TRUE(reader.open(folder.write("t.txt", GetParam().bytes)));
    std::string_view line;
    const std::optional<std::uint64_t> lastLine = reader.lastLineStart();
    ASSERT_TRUE(lastLine);
    reader.seek(*lastLine);
    ASSERT_TRUE(reader.nextLine(line));
    EXPECT_EQ(line, GetParam().last);
}

const LastLineRow kLastLines[] = {
    {"NoLineEnd", "a\r\nletzte", "letzte"},
    {"CrLf", "a\r\nletzte\r\n", "letzte"},
    {"Lf", "a\nletzte\n", "letzte"},
    {"Cr", "a\rletzte\r", "letzte"},
    {"OnlyLine", "einzige", "einzige"},
    {"EmptyLastLine", "a\r\n\r\n", ""},
    {"LongLastLine", "a\r\n" + std::string(200'000, 'z'), std::string(200'000, 'z')},
};
INSTANTIATE_TEST_SUITE_P(TipFileReader, LastLine, testing::ValuesIn(kLastLines), RowName{});

TEST(TipFileReader, FoldersAndMissingFilesDoNotOpen)
{
    test::TempFolder folder;
    TipFileReader reader(localFiles());
    EXPECT_FALSE(reader.open(folder.string()));
    EXPECT_FALSE(reader.open((folder.path() / "fehlt.txt").string()));
    EXPECT_TRUE(reader.atEnd());
    std::string_view line;
    EXPECT_FALSE(reader.nextLine(line));
}

TEST(TipFileReader, AFailedReadEndsTheFileAfterTheLastWholeLine)
{
    test::TempFolder folder;
    const std::string longLine(3 << 20, 'x'); // longer than the buffer
    const std::string bytes = "erste\r\nzweite\r" + longLine + "\nletzte";
    const std::string file = folder.write("t.txt", bytes);
    const struct {
        std::uint64_t failAt;
        Lines lines;
    } cases[] = {
        {0, {}},
        {3, {}},
        {7, {"erste"}},
        {14, {"erste", "zweite"}}, // a CR ends its line without the byte after it
        {20, {"erste", "zweite"}},
        {bytes.size() - 2, {"erste", "zweite", longLine}},
    };
    for (const auto& c : cases) {
        test::FaultyFileSystem files;
        files.failAt = c.failAt;
        TipFileReader reader(files);
        ASSERT_TRUE(reader.open(file));
        Lines lines;
        std::string_view line;
        while (!reader.atEnd() && reader.nextLine(line))
            lines.emplace_back(line);
        EXPECT_EQ(lines, c.lines) << c.failAt;
        EXPECT_EQ(reader.error(), EIO) << c.failAt;
        EXPECT_FALSE(reader.lastLineStart());
    }
}

} // namespace
} // namespace velunor
