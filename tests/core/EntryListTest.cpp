#include "core/EntryList.h"

#include <gtest/gtest.h>

namespace velunor {
namespace {

TEST(EntryList, KeepsTextsInOrderAcrossBlocks)
{
    EntryList list;
    const std::string big(5 << 20, 'b'); // larger than a block
    list.append("eins");
    list.append("");
    list.append(big);
    for (int i = 0; i < 100'000; ++i)
        list.append("Zeile " + std::to_string(i));
    ASSERT_EQ(list.size(), 100'003u);
    EXPECT_EQ(list.at(1), "eins");
    EXPECT_EQ(list.at(2), "");
    EXPECT_EQ(list.at(3), big);
    EXPECT_EQ(list.at(100'003), "Zeile 99999");
    EXPECT_EQ(list.at(0), "");
    EXPECT_EQ(list.at(100'004), "");
    list.clear();
    EXPECT_TRUE(list.empty());
}

} // namespace
} // namespace velunor
