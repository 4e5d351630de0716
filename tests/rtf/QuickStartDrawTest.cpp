// The quick start's draw of the paragraph at a byte, through windows that
// grow as far as the paragraph and its formatting need, over files built
// from what WordPad and LibreOffice write.

#include "RtfFixtures.h"
#include "rtf/QuickStart.h"
#include "rtf/RtfReader.h"
#include "support/NamedRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace velunor::rtf {
namespace {

using test::RowName;

std::string repeated(const std::string& text, std::size_t atLeast)
{
    std::string result;
    while (result.size() < atLeast)
        result += text;
    return result;
}

// The lines from the one that holds `begin` to the one that holds `end`.
std::string linesOf(const std::string& file, const std::string& begin, const std::string& end)
{
    const std::size_t from = file.rfind('\n', file.find(begin)) + 1;
    const std::size_t to = file.find('\n', file.find(end, from)) + 1;
    return file.substr(from, to - from);
}

// LibreOffice's lines of the paragraph that holds `text`, its mark first.
std::string paragraphLines(const std::string& file, const std::string& text)
{
    const std::size_t at = file.find(text);
    const std::size_t from = file.rfind('\n', file.rfind("\\par \\pard", at)) + 1;
    const std::size_t to = file.find('\n', at) + 1;
    return file.substr(from, to - from);
}

std::string withInserted(std::string file, std::size_t at, const std::string& text)
{
    file.insert(at, text);
    return file;
}

// WordPad sets the title's formatting before its text, so in the header, and
// the body's once after it; neither \pard nor \plain resets them later.
std::string formattingSetOnce()
{
    const std::string wordpad = loadFixture("wordpad.rtf");
    const std::string header = wordpad.substr(0, wordpad.find("\\pard"));
    const std::string body = linesOf(wordpad, "\\b Fettdruck", "kosten");
    return header + "\\pard\\sa200\\sl276\\slmult1\\qc\\b\\f0\\fs36\\lang7 \\'dcberschrift\\par\n" +
        "\\pard\\sa200\\sl276\\slmult1\\qj\\b0\\fs22 " + repeated(body, 40 << 10) +
        "\\qc Zentriert mit\\tab Tabulator\\par\n}\n";
}

// LibreOffice's picture: a PNG (with a text chunk that holds "\", a line
// feed, "\par" and braces) as hex, and the same as a Windows metafile.
const std::string& pictureFile()
{
    static const std::string file = loadFixture("libreoffice_picture.rtf");
    return file;
}

std::string pictureGroups()
{
    const std::string& file = pictureFile();
    const std::size_t begin = file.find("{\\*\\shppict");
    const std::size_t end = file.find("}}", file.find("\\wmetafile8", begin)) + 2;
    return file.substr(begin, end - begin);
}

// Each hex picture of `rtf` `times` over, as hex or as \bin data.
std::string withPictureData(std::string rtf, int times, bool binary)
{
    for (const std::string word : {"\\pngblip", "\\wmetafile8"}) {
        for (std::size_t at = rtf.find(word); at != std::string::npos; at = rtf.find(word, at + 1)) {
            const std::size_t begin = at + word.size();
            const std::size_t end = rtf.find('}', begin);
            std::string hex;
            for (std::size_t i = begin; i < end; ++i) {
                if (std::isxdigit(static_cast<unsigned char>(rtf[i])))
                    hex += rtf[i];
            }
            std::string data;
            if (binary) {
                std::string bytes;
                for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
                    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
                bytes = repeated(bytes, bytes.size() * static_cast<std::size_t>(times));
                data = "\\bin" + std::to_string(bytes.size()) + " " + bytes;
            } else {
                for (int copy = 0; copy < times; ++copy) {
                    for (std::size_t line = 0; line < hex.size(); line += 128)
                        data += "\n" + hex.substr(line, 128);
                }
            }
            rtf.replace(begin, end - begin, data);
        }
    }
    return rtf;
}

// More paragraphs after the picture than the first window reaches.
std::string withParagraphsAfterThePicture(const std::string& rtf)
{
    const std::string paragraphs =
        paragraphLines(rtf, "Vierter Absatz") + paragraphLines(rtf, "nfter Absatz");
    return withInserted(rtf, rtf.rfind("\\par }"), repeated(paragraphs, 24 << 10));
}

std::string hexPicture()
{
    return withParagraphsAfterThePicture(withPictureData(pictureFile(), 3, false));
}

std::string binaryPicture()
{
    return withParagraphsAfterThePicture(withPictureData(pictureFile(), 3, true));
}

// A first paragraph of 200 KB that holds two pictures, short ones after it.
std::string longFirstParagraph()
{
    const std::string& file = pictureFile();
    const std::string more =
        "}{\\loch\n" + repeated("und noch ein Satz im ersten Absatz, der kein Ende nimmt. ", 2000);
    const std::string pictures = pictureGroups() + repeated(more, 90 << 10) + pictureGroups();
    return withInserted(file, file.find("}\n\\par ", file.find("Erster Absatz")), more + pictures);
}

// 100 KB of pictures after the last paragraph.
std::string textlessTail()
{
    const std::string& file = pictureFile();
    return withInserted(file, file.rfind('}'), repeated(pictureGroups(), 100 << 10));
}

// What a broken save left after the document: text, and a second document.
std::string junkAfterTheBrace()
{
    const std::string second = loadFixture("libreoffice.rtf");
    return pictureFile() + "\r\nGesendet von meinem Telefon\r\n" + second.substr(0, second.size() / 2);
}

struct FullLoad {
    std::vector<Paragraph> paragraphs; // those with text
    std::vector<std::size_t> ends;     // where each one's mark ends
};

FullLoad fullLoad(const std::string& file)
{
    FullLoad load;
    Reader* reader = nullptr;
    Reader source(file, [&](Paragraph&& paragraph) {
        if (paragraph.plainText().empty())
            return;
        load.paragraphs.push_back(std::move(paragraph));
        load.ends.push_back(reader->position());
    });
    reader = &source;
    source.run();
    return load;
}

RtfFileView inMemory(const std::string& file, const std::string& header)
{
    return {header, file.size(), [&file](std::uint64_t offset, std::size_t length) {
                return std::optional<std::string>(file.substr(offset, length));
            }};
}

struct DrawFile {
    const char* name;
    std::function<std::string()> make;
};

const DrawFile kDrawFiles[] = {
    {"formatting set once before a long body", formattingSetOnce},
    {"hex picture among paragraphs", hexPicture},
    {"bin picture among paragraphs", binaryPicture},
    {"200 KB first paragraph", longFirstParagraph},
    {"100 KB textless tail", textlessTail},
    {"junk after the closing brace", junkAfterTheBrace},
};

// The quick start at `position` gives what the full load has there: the
// paragraph with text whose mark comes next, or in the tail none, and where
// the text ends. False once it does not.
bool drawsTheFullLoadsParagraph(const RtfFileView& view, const FullLoad& full, std::size_t position,
                                std::size_t firstWindow = kQuickStartWindowBytes)
{
    const ParagraphAt at = paragraphAt(view, position, firstWindow);
    const auto holder = std::upper_bound(full.ends.begin(), full.ends.end(), position);
    if (holder == full.ends.end()) {
        EXPECT_FALSE(at.paragraph) << "at " << position << ": " << at.paragraph->plainText().substr(0, 80);
        EXPECT_TRUE(at.textEnd) << "at " << position;
        if (at.paragraph || !at.textEnd)
            return false;
        EXPECT_GE(*at.textEnd, full.ends.back());
        EXPECT_LE(*at.textEnd, position);
        return *at.textEnd >= full.ends.back() && *at.textEnd <= position;
    }
    const Paragraph& expected = full.paragraphs[static_cast<std::size_t>(holder - full.ends.begin())];
    EXPECT_TRUE(at.paragraph) << "at " << position << ": " << expected.plainText().substr(0, 80);
    if (!at.paragraph)
        return false;
    EXPECT_EQ(*at.paragraph, expected)
        << "at " << position << ": " << at.paragraph->plainText().substr(0, 80);
    return *at.paragraph == expected;
}

class DrawnParagraph : public testing::TestWithParam<DrawFile> {};

TEST_P(DrawnParagraph, IsTheFullLoadsParagraphAtEveryByteOfTheBody)
{
    const std::string file = GetParam().make();
    const FullLoad full = fullLoad(file);
    ASSERT_GE(full.paragraphs.size(), 3u);
    const std::string header = file.substr(0, headerLength(file).value());
    const RtfFileView view = inMemory(file, header);
    std::mt19937 random(5);
    const std::size_t stride = std::max<std::size_t>(2, (file.size() - header.size()) / 150);
    for (std::size_t position = header.size(); position < file.size(); position += 1 + random() % stride)
        ASSERT_TRUE(drawsTheFullLoadsParagraph(view, full, position));
}

INSTANTIATE_TEST_SUITE_P(QuickStart, DrawnParagraph, testing::ValuesIn(kDrawFiles), RowName{});

// Small files that each hold what a window can meet in real ones. First
// windows far smaller than the quick start's let the window's ends and the
// starts of its reading fall on every byte of them.
struct OddFile {
    const char* name;
    const char* file;
    std::size_t paragraphs; // with text, in the full load
};

const OddFile kOddFiles[] = {
    // The body wrapped in a second {\rtf1 group, with a font table of its own.
    {"body in a nested rtf group", "nested_rtf_group.rtf", 5},
    // Each cell after the first begins with \pard: "\par" when the window ends early.
    {"table cells begin with pard", "libreoffice_tables.rtf", 6},
    // \nestrow} at a line start closes the skipped group of the nested row's properties.
    {"nestrow at a line start", "nested_table_row_lines.rtf", 6},
    // After the document's brace, a copy of it that breaks off.
    {"broken copy appended", "broken_copy_appended.rtf", 3},
    // \v text in runs, a paragraph of nothing else, and in a character style.
    {"hidden text", "libreoffice_hidden.rtf", 4},
};

class OddFileDraw : public testing::TestWithParam<OddFile> {};

TEST_P(OddFileDraw, IsTheFullLoadsParagraphAtEveryByteWhateverTheFirstWindow)
{
    const std::string file = loadFixture(GetParam().file);
    const FullLoad full = fullLoad(file);
    ASSERT_EQ(full.paragraphs.size(), GetParam().paragraphs);
    const std::string header = file.substr(0, headerLength(file).value());
    const RtfFileView view = inMemory(file, header);
    for (const std::size_t firstWindow : {kQuickStartWindowBytes, std::size_t{120}}) {
        SCOPED_TRACE(firstWindow);
        for (std::size_t position = header.size(); position < file.size(); ++position)
            ASSERT_TRUE(drawsTheFullLoadsParagraph(view, full, position, firstWindow));
    }
}

INSTANTIATE_TEST_SUITE_P(QuickStart, OddFileDraw, testing::ValuesIn(kOddFiles), RowName{});

// Paragraphs of LibreOffice's layout, each holding `bytes` of text or so.
std::string paragraphsOfLength(const std::vector<std::size_t>& lengths)
{
    const std::string& file = pictureFile();
    const std::string mark = paragraphLines(file, "Vierter Absatz");
    const std::string opening = mark.substr(0, mark.find('\n') + 1);
    std::string body;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        body += opening + "Absatz " + std::to_string(i) + ": " + "Gr\\u252\\'fc\\u223\\'dfe " +
            repeated("Wort ", lengths[i]) + "}\n";
    const std::size_t first = file.find("\\par ", file.find("Erster Absatz"));
    return withInserted(file.substr(0, file.rfind("\\par }")) + "\\par }", first, body);
}

TEST(QuickStart, EachParagraphIsDrawnAsOftenAsItsShareOfTheBody)
{
    std::vector<std::size_t> lengths;
    for (const std::size_t length : {100, 300, 1000, 3000, 10000, 30000, 100000, 300000})
        lengths.push_back(length);
    const std::string file = paragraphsOfLength(lengths);
    const FullLoad full = fullLoad(file);
    const std::string header = file.substr(0, headerLength(file).value());
    const RtfFileView view = inMemory(file, header);

    // A fixed random sequence, one draw in each of `kDraws` equal strata of
    // the body, so that each paragraph's count lies within one of its share.
    constexpr int kDraws = 300;
    std::mt19937 random(3);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<int> drawn(full.paragraphs.size());
    const double body = static_cast<double>(file.size() - header.size());
    for (int draw = 0; draw < kDraws; ++draw) {
        const auto position =
            header.size() + static_cast<std::size_t>(body * (draw + uniform(random)) / kDraws);
        const ParagraphAt at = paragraphAt(view, position);
        if (!at.paragraph)
            continue;
        const auto found = std::find(full.paragraphs.begin(), full.paragraphs.end(), *at.paragraph);
        ASSERT_NE(found, full.paragraphs.end());
        ++drawn[static_cast<std::size_t>(found - full.paragraphs.begin())];
    }
    std::size_t previousEnd = header.size();
    for (std::size_t i = 0; i < full.paragraphs.size(); ++i) {
        const double share = static_cast<double>(full.ends[i] - previousEnd) / body;
        previousEnd = full.ends[i];
        const double expected = share * kDraws;
        SCOPED_TRACE(full.paragraphs[i].plainText().substr(0, 12));
        // Below ten draws, one draw more or less is more than a tenth.
        EXPECT_NEAR(drawn[i], expected, std::max(0.1 * expected, 1.0)) << "share " << share;
    }
}

} // namespace
} // namespace velunor::rtf
