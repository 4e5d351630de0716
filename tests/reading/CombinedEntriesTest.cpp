#include "reading/CombinedEntries.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velunor {
namespace {

// A part whose entries are named by their part and place: "b2".
class NamedEntries final : public EntrySource {
public:
    NamedEntries(char name, std::size_t count) : name_(name), count_(count) {}
    std::size_t size() const override { return count_; }
    EntryRead read(std::int64_t index, std::string& text) const override
    {
        text = std::string(1, name_) + std::to_string(index);
        return EntryRead::Done;
    }

private:
    char name_;
    std::size_t count_;
};

CombinedEntries parts(const std::vector<std::pair<char, std::size_t>>& sizes)
{
    CombinedEntries combined;
    for (const auto& [name, count] : sizes)
        combined.add(std::make_unique<NamedEntries>(name, count));
    return combined;
}

TEST(CombinedEntries, EachNumberOfTheWholeFindsItsPartAndPlacePassingEmptyParts)
{
    const CombinedEntries combined = parts({{'a', 0}, {'b', 2}, {'c', 0}, {'d', 1}, {'e', 3}, {'f', 0}});
    ASSERT_EQ(combined.size(), 6u);
    std::vector<std::string> texts;
    for (std::int64_t i = 1; i <= 6; ++i)
        texts.push_back(combined.at(i));
    EXPECT_EQ(texts, (std::vector<std::string>{"b1", "b2", "d1", "e1", "e2", "e3"}));

    EXPECT_EQ(combined.locate(3).part, 3u);
    EXPECT_EQ(combined.locate(6).index, 3);
    EXPECT_EQ(combined.firstOf(4), 4);
    EXPECT_EQ(combined.firstOf(5), 7) << "an empty last part begins past the end";
    EXPECT_EQ(combined.at(0), "");
    EXPECT_EQ(combined.at(7), "");
}

TEST(CombinedEntries, NoPartsOrOnlyEmptyOnesHoldNothing)
{
    EXPECT_TRUE(parts({}).empty());
    EXPECT_TRUE(parts({{'a', 0}, {'b', 0}}).empty());
    EXPECT_EQ(parts({{'a', 1}}).at(1), "a1");
}

} // namespace
} // namespace velunor
