/*
 * Checks single-character case folding. foldCase maps each code point to exactly one folded code
 * point, and keeps sharp s and umlauts apart from their base letters. caseVariants works the other
 * way, returning every code point that folds to the given one.
 */
#include "search/CaseFolding.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velunor {
namespace {

TEST(CaseFolding, FoldsOneCharacterToOneAndKeepsUmlautsAndSharpS)
{
    const struct {
        char32_t from;
        char32_t to;
    } rows[] = {
        {U'A', U'a'},      {U'a', U'a'},      {U'@', U'@'}, {U'Ä', U'ä'}, {U'Ö', U'ö'},
        {U'ß', U'ß'},      {U'ẞ', U'ß'},      {U'Σ', U'σ'}, {U'ς', U'σ'}, {U'Ω', U'ω'},
        {U'\u2126', U'ω'}, {U'\u212A', U'k'}, {U'ſ', U's'}, {U'İ', U'İ'}, {U'ǅ', U'ǆ'},
        {U'Ā', U'ā'},      {U'ā', U'ā'},      {U'Ÿ', U'ÿ'}, {U'Д', U'д'}, {U'\U00010400', U'\U00010428'},
    };
    for (const auto& row : rows)
        EXPECT_EQ(foldCase(row.from), row.to) << std::hex << static_cast<unsigned>(row.from);
}

TEST(CaseFolding, VariantsAreEveryCharacterThatFoldsToTheOne)
{
    // The order that caseVariants returns is not asserted, so both sides are compared after
    // sorting.
    auto sorted = [](std::vector<char32_t> v) {
        std::ranges::sort(v);
        return v;
    };
    EXPECT_EQ(sorted(caseVariants(U'k')), (std::vector<char32_t>{U'K', U'k', U'\u212A'}));
    EXPECT_EQ(sorted(caseVariants(U'ß')), (std::vector<char32_t>{U'ß', U'ẞ'}));
    EXPECT_EQ(sorted(caseVariants(U'σ')), (std::vector<char32_t>{U'Σ', U'ς', U'σ'}));
    EXPECT_EQ(sorted(caseVariants(U'7')), (std::vector<char32_t>{U'7'}));
}

} // namespace
} // namespace velunor
