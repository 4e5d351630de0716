#include "platform/TipFileReader.h"
#include "testing/Fakes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace velunor {
namespace {

std::vector<std::string> allLines(const std::string& file)
{
    TipFileReader reader;
    EXPECT_TRUE(reader.open(file));
    std::vector<std::string> lines;
    std::string_view line;
    while (!reader.atEnd() && reader.nextLine(line))
        lines.emplace_back(line);
    return lines;
}

using Lines = std::vector<std::string>;

TEST(TipFileReader, EveryKindOfLineEndEndsALine)
{
    test::TempFolder folder;
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"eins", {"eins"}},
        {"eins\r\nzwei\r\n", {"eins", "zwei"}},
        {"eins\rzwei\ndrei", {"eins", "zwei", "drei"}},
        {"eins\r\n\r\n", {"eins", ""}},
        {"\r\neins", {"", "eins"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\xef\xbb\xbf" "mit BOM\r\n", {"mit BOM"}},
        {std::string("bin\0\xff\r\nx", 8), {std::string("bin\0\xff", 5), "x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(allLines(folder.write("t.txt", c.bytes)), c.lines) << c.bytes;
}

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
    TipFileReader reader;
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

TEST(TipFileReader, TheLastLineIsFoundWhateverEndsTheFile)
{
    test::TempFolder folder;
    const struct {
        std::string bytes;
        std::string last;
    } cases[] = {
        {"a\r\nletzte", "letzte"},
        {"a\r\nletzte\r\n", "letzte"},
        {"a\nletzte\n", "letzte"},
        {"a\rletzte\r", "letzte"},
        {"einzige", "einzige"},
        {"a\r\n\r\n", ""},
        {"a\r\n" + std::string(200'000, 'z'), std::string(200'000, 'z')},
    };
    for (const auto& c : cases) {
        TipFileReader reader;
        ASSERT_TRUE(reader.open(folder.write("t.txt", c.bytes)));
        std::string_view line;
        ASSERT_TRUE(reader.seekToLastLine());
        ASSERT_TRUE(reader.nextLine(line));
        EXPECT_EQ(line, c.last) << c.bytes.substr(0, 20);
    }
}

TEST(TipFileReader, FoldersAndMissingFilesDoNotOpen)
{
    test::TempFolder folder;
    TipFileReader reader;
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
        test::FaultyFiles files;
        files.failAt = c.failAt;
        TipFileReader reader(files);
        ASSERT_TRUE(reader.open(file));
        Lines lines;
        std::string_view line;
        while (!reader.atEnd() && reader.nextLine(line))
            lines.emplace_back(line);
        EXPECT_EQ(lines, c.lines) << c.failAt;
        EXPECT_EQ(reader.error(), EIO) << c.failAt;
        EXPECT_FALSE(reader.seekToLastLine());
    }
}

} // namespace
} // namespace velunor
