#include "core/RichTextView.h"

#include <gtest/gtest.h>

namespace velunor {
namespace {

TEST(RichTextView, CrLfCrAndLfEachEndAParagraphAndOnlyNoTextIsEmpty)
{
    using Paragraphs = std::vector<std::string>;
    const struct {
        std::string text;
        Paragraphs paragraphs;
    } cases[] = {
        {"", {""}},
        {"eins", {"eins"}},
        {"eins\r\nzwei", {"eins", "zwei"}},
        {"eins\rzwei\ndrei", {"eins", "zwei", "drei"}},
        {"eins\r\n", {"eins", ""}},
        {"\n\r", {"", "", ""}},
        {"\r\r\n\n", {"", "", "", ""}},
        {std::string("a\0b", 3) + "\r", {std::string("a\0b", 3), ""}},
    };
    for (const auto& c : cases) {
        RichTextView view;
        view.setText(c.text);
        Paragraphs paragraphs;
        for (const Paragraph& paragraph : view.document().paragraphs) {
            ASSERT_EQ(paragraph.runs.size(), 1u);
            paragraphs.push_back(paragraph.runs[0].text);
        }
        EXPECT_EQ(paragraphs, c.paragraphs) << c.text;
        EXPECT_EQ(view.isEmpty(), view.text().empty()) << c.text;
    }
}

} // namespace
} // namespace velunor
