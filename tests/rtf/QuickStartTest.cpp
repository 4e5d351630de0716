// The quick start's bounded read over files in the line layout of each writer.

#include "rtf/QuickStart.h"
#include "RtfFixtures.h"
#include "rtf/RtfReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace velunor::rtf {
namespace {

// Fixture files loaded by name; both window tests run over each one, and SCOPED_TRACE tags every
// failure with the file it came from.
const char* const kLayouts[] = {
    "wordpad.rtf",           "word.rtf",        "word2019_layout.rtf",
    "word97_layout.rtf",     "libreoffice.rtf", "libreoffice_lists.rtf",
    "openoffice_layout.rtf", "textedit.rtf",    "abiword_layout.rtf",
};

// Uses Paragraph's operator==, so runs and their formats must match as well as the text; a pick
// with the right words but a wrong run split or format is not found.
bool contains(const std::vector<Paragraph>& paragraphs, const Paragraph& paragraph)
{
    return std::find(paragraphs.begin(), paragraphs.end(), paragraph) != paragraphs.end();
}

// Weaker than contains: only plainText is compared, so a pick whose runs or formats differ from
// the full read still counts if its text equals one of the full read's paragraphs.
bool containsText(const std::vector<Paragraph>& paragraphs, const std::string& text)
{
    return std::any_of(paragraphs.begin(), paragraphs.end(),
                       [&](const Paragraph& paragraph) { return paragraph.plainText() == text; });
}

TEST(QuickStart, TheWholeBodyGivesAWholeParagraphOfTheFullLoadAtEveryPosition)
{
    // The fixed seed makes the sampled positions the same on every run, so a failure can be
    // reproduced.
    std::mt19937 random(11);
    for (const char* name : kLayouts) {
        SCOPED_TRACE(name);
        const std::string file = loadFixture(name);
        const std::vector<Paragraph> full = read(file).paragraphs;
        const std::optional<std::size_t> header = headerLength(file);
        ASSERT_TRUE(header);
        const std::string_view body = std::string_view(file).substr(*header);
        std::vector<std::string> picked;
        // Each step is 1 + random() % 16, so it is between 1 and 16 bytes; positions never repeat
        // and the loop always ends.
        for (std::size_t position = 0; position < body.size(); position += 1 + random() % 16) {
            // The window is the whole body with both flags set, so it reaches both the start and
            // the end of the body; the position is an offset into the body, not into the file.
            const ParagraphPick pick = pickParagraph(file.substr(0, *header), {body, true, true}, position);
            // A position that yields no paragraph is accepted only when lastEnd is positive.
            if (!pick.paragraph) {
                EXPECT_GT(pick.lastEnd, 0u) << "at " << position << ": only the tail follows";
                continue;
            }
            EXPECT_FALSE(pick.paragraph->plainText().empty());
            ASSERT_TRUE(contains(full, *pick.paragraph))
                << "at " << position << ": " << pick.paragraph->plainText();
            // Neighbouring positions inside one paragraph give the same text, so only a change of
            // text is recorded; picked becomes the sequence of distinct paragraphs in the order
            // the positions met them.
            if (picked.empty() || picked.back() != pick.paragraph->plainText())
                picked.push_back(pick.paragraph->plainText());
        }
        // Empty paragraphs are left out because a pick must never be empty.
        std::vector<std::string> nonEmpty;
        for (const Paragraph& paragraph : full) {
            if (!paragraph.plainText().empty())
                nonEmpty.push_back(paragraph.plainText());
        }
        // Every non-empty paragraph of the full read must be hit by at least one sampled position,
        // and no paragraph may appear out of order.
        EXPECT_EQ(picked, nonEmpty) << "every paragraph can be drawn, in order";
    }
}

TEST(QuickStart, AWindowFromTheMiddleGivesAWholeParagraphOrNone)
{
    std::mt19937 random(11);
    for (const char* name : kLayouts) {
        SCOPED_TRACE(name);
        const std::string file = loadFixture(name);
        const std::vector<Paragraph> full = read(file).paragraphs;
        const std::size_t header = headerLength(file).value();
        const std::string_view body = std::string_view(file).substr(header);
        int found = 0;
        for (std::size_t position = 0; position < body.size(); position += 1 + random() % 8) {
            // before is the window's reach to the left of position, capped at position so the
            // start cannot go below zero. For example, position 5 with a draw of 300 gives before
            // 5 and start 0.
            const std::size_t before = std::min<std::size_t>(position, random() % 700);
            const std::size_t start = position - before;
            // The length is at least before + 1, so the window always covers position; substr
            // clips a window that runs past the body's end.
            const std::string_view bytes = body.substr(start, before + 1 + random() % 700);
            // A flag is true only when the window touches that edge of the body, as in the start
            // == 0 example above.
            const BodyWindow window{bytes, start == 0, start + bytes.size() == body.size()};
            // before is position's offset inside bytes.
            const ParagraphPick pick = pickParagraph(file.substr(0, header), window, before);
            if (!pick.paragraph)
                continue;
            ++found;
            const std::string text = pick.paragraph->plainText();
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(containsText(full, text))
                << "window " << start << "+" << bytes.size() << ": " << text;
        }
        // Each fixture must yield at least one paragraph, so a picker that always returned none
        // would fail here.
        EXPECT_GT(found, 0);
    }
}

TEST(QuickStart, TheHeaderEndsWhereTheBodyBegins)
{
    // The body begins where the bytes after "|" begin; none without "|".
    const std::string cases[] = {
        R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\pard\f0 |Text\par})",
        R"({\rtf1{\info{\title T}}\pard|{\b Text}\par})",
        R"({\rtf1 {\header Kopf\par}|\par})",
        "{\\rtf1 \\f0 |\\\nZeile}",
        R"({\rtf1{\fonttbl{\f0 Arial;}})",
        R"({\rtf1{\fonttbl{\f0 Ar)",
    };
    // Taken by value because the marker is erased from the copy.
    for (std::string rtf : cases) {
        SCOPED_TRACE(rtf);
        // The marker's index becomes the expected header length once the marker is removed. In the
        // first case "{\rtf1\ansi{\fonttbl{\f0 Arial;}}\pard\f0 " is 42 bytes, so 42 is expected
        // and the body starts at "Text". The last two cases have no marker, so headerLength must
        // return no value for them.
        const std::size_t bar = rtf.find('|');
        std::optional<std::size_t> expected;
        if (bar != std::string::npos) {
            rtf.erase(bar, 1);
            expected = bar;
        }
        EXPECT_EQ(headerLength(rtf), expected);
    }
}

TEST(QuickStart, ParagraphMarksAreControlWordsNotText)
{
    // "\pard" and "\partightenfactor0" hold the letters of "\par"; an
    // escaped backslash before "par" is text.
    const std::string header = R"({\rtf1\ansi )";
    // In the body the text between "\pard\partightenfactor0" and "\par" includes the escaped
    // "\\par". "drei" is followed by a backslash-newline, which ends its paragraph before "drei
    // b".
    const std::string body = "\\pard\\partightenfactor0 eins \\\\par zwei\\par drei\\\ndrei b\\par}";
    // Position 0 lies inside the leading control words, yet it still picks the first paragraph,
    // with the escaped backslash kept as text.
    const ParagraphPick pick = pickParagraph(header, {body, true, true}, 0);
    ASSERT_TRUE(pick.paragraph);
    EXPECT_EQ(pick.paragraph->plainText(), "eins \\par zwei");
    const ParagraphPick second = pickParagraph(header, {body, true, true}, body.find("drei"));
    ASSERT_TRUE(second.paragraph);
    EXPECT_EQ(second.paragraph->plainText(), "drei");
}

} // namespace
} // namespace velunor::rtf
