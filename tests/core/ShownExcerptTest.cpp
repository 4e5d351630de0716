#include "core/ShownExcerpt.h"

#include <gtest/gtest.h>

namespace velunor {
namespace {

Paragraph paragraph(std::vector<TextRun> runs)
{
    Paragraph result;
    result.runs = std::move(runs);
    return result;
}

TextRun run(std::string text, bool bold = false)
{
    TextRun result;
    result.text = std::move(text);
    result.format.bold = bold;
    return result;
}

TEST(ShownExcerpt, ADocumentWithinTheLimitsIsShownWhole)
{
    RichDocument document;
    for (std::size_t i = 0; i < kMaximumShownParagraphs; ++i)
        document.paragraphs.push_back(paragraph({run("ä"), run("", true)}));
    document.paragraphs.back().runs.push_back(
        run(std::string(kMaximumShownCharacters - kMaximumShownParagraphs, 'x')));
    EXPECT_EQ(shownExcerpt(document), document);
    EXPECT_EQ(shownExcerpt(RichDocument{}), RichDocument{});
}

TEST(ShownExcerpt, LongTextIsCutAfterTheCharacterLimitAtACharacterBoundary)
{
    const std::string head(kMaximumShownCharacters - 2, 'x');
    RichDocument document;
    document.paragraphs.push_back(paragraph({run(head)}));
    // Three-byte characters: a cut by bytes would split one.
    document.paragraphs.push_back(paragraph({run("€€€€", true), run("danach")}));
    document.paragraphs.push_back(paragraph({run("nächster Absatz")}));

    const RichDocument shown = shownExcerpt(document);
    ASSERT_EQ(shown.paragraphs.size(), 2u);
    EXPECT_EQ(shown.paragraphs[0], document.paragraphs[0]);
    ASSERT_EQ(shown.paragraphs[1].runs.size(), 1u);
    EXPECT_EQ(shown.paragraphs[1].runs[0].text, "€€" + std::string(kCutMark));
    EXPECT_TRUE(shown.paragraphs[1].runs[0].format.bold);
}

TEST(ShownExcerpt, AnUnbreakableMegabyteShowsItsBeginning)
{
    RichDocument document;
    document.paragraphs.push_back(paragraph({run(std::string(1 << 20, '\0'))}));
    const RichDocument shown = shownExcerpt(document);
    ASSERT_EQ(shown.paragraphs.size(), 1u);
    EXPECT_EQ(shown.paragraphs[0].runs[0].text,
              std::string(kMaximumShownCharacters, '\0') + std::string(kCutMark));
}

TEST(ShownExcerpt, ManyParagraphsAreCutAfterTheParagraphLimit)
{
    RichDocument document;
    for (int i = 0; i < 300'000; ++i)
        document.paragraphs.push_back(paragraph({run("Absatz")}));
    const RichDocument shown = shownExcerpt(document);
    ASSERT_EQ(shown.paragraphs.size(), kMaximumShownParagraphs + 1);
    EXPECT_EQ(shown.paragraphs[kMaximumShownParagraphs - 1].plainText(), "Absatz");
    EXPECT_EQ(shown.paragraphs.back().plainText(), kCutMark);
}

} // namespace
} // namespace velunor
