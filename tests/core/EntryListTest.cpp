/*
 * Checks EntryList, a 1-based list of texts in which index 0 and any index past the end read as
 * empty. Short texts are packed together, while appendMoved() takes over the buffer of a large
 * string instead of copying its bytes.
 */
#include "core/EntryList.h"

#include <gtest/gtest.h>

namespace velunor {
namespace {

TEST(EntryList, KeepsTextsInOrderAcrossBlocks)
{
    EntryList list;
    // 5 << 20 is 5 MiB.
    const std::string big(5 << 20, 'b'); // larger than a block
    list.append("eins");
    list.append("");
    list.append(big);
    for (int i = 0; i < 100'000; ++i)
        list.append("Zeile " + std::to_string(i));
    ASSERT_EQ(list.size(), 100'003u);
    EXPECT_EQ(list.view(1), "eins");
    EXPECT_EQ(list.view(2), "");
    EXPECT_EQ(list.view(3), big);
    // Three entries before the loop plus 100,000 from it put "Zeile 99999" at index 100,003.
    // Indices 0 and 100,004 lie outside the list and read as empty.
    EXPECT_EQ(list.view(100'003), "Zeile 99999");
    EXPECT_EQ(list.view(0), "");
    EXPECT_EQ(list.view(100'004), "");
    list.clear();
    EXPECT_TRUE(list.empty());
}

TEST(EntryList, ALongTextIsTakenOverAndShortOnesStillPack)
{
    EntryList list;
    list.append("vorher");
    std::string huge(6 << 20, 'h');
    // The buffer address is taken before the move, so the check below compares against the
    // string's own storage.
    const char* bytes = huge.data();
    list.appendMoved(std::move(huge));
    list.appendMoved(std::string("kurz"));
    list.append("danach");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list.view(1), "vorher");
    EXPECT_EQ(list.view(2).data(), bytes); // not copied
    EXPECT_EQ(list.view(2).size(), std::size_t(6) << 20);
    EXPECT_EQ(list.view(3), "kurz");
    EXPECT_EQ(list.view(4), "danach");
}

} // namespace
} // namespace velunor
