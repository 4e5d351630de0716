#include "core/SourceShares.h"
#include "support/NamedRows.h"
#include "testing/Fakes.h"

#include <gtest/gtest.h>

#include <vector>

namespace velunor::test {
namespace {

struct ShareRow {
    const char* name;
    std::vector<SourceShare> files;
    std::vector<double> parts; // in percent
};

class DrawShares : public ::testing::TestWithParam<ShareRow> {};

TEST_P(DrawShares, GiveEachFileItsPart)
{
    const std::vector<double> parts = drawShares(GetParam().files);
    ASSERT_EQ(parts.size(), GetParam().parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_NEAR(parts[i] * 100, GetParam().parts[i], 1e-9) << "file " << i;
}

constexpr bool kOn = true;
constexpr bool kOff = false;

INSTANTIATE_TEST_SUITE_P(
    SourceShares, DrawShares,
    ::testing::Values(
        // Without shares every entry of the folder is equally likely.
        ShareRow{"none", {{10, kOn, {}}, {30, kOn, {}}, {60, kOn, {}}}, {10, 30, 60}},
        // The files without a share split the rest by their entries.
        ShareRow{"some", {{10, kOn, 70.0}, {30, kOn, {}}, {10, kOn, {}}}, {70, 22.5, 7.5}},
        ShareRow{"all", {{10, kOn, 20.0}, {30, kOn, 80.0}}, {20, 80}},
        // Shares that leave a rest and no file to take it fill the whole.
        ShareRow{"all below a hundred", {{10, kOn, 20.0}, {30, kOn, 20.0}}, {50, 50}},
        // Scaled to a hundred; nothing is left for the file without a share.
        ShareRow{"summing over a hundred", {{10, kOn, 90.0}, {30, kOn, 60.0}, {5, kOn, {}}}, {60, 40, 0}},
        ShareRow{"zero", {{10, kOn, 0.0}, {30, kOn, {}}}, {0, 100}},
        ShareRow{"a file left out", {{10, kOff, 50.0}, {30, kOn, {}}, {10, kOn, {}}}, {0, 75, 25}},
        ShareRow{"a share of a file without entries", {{0, kOn, 50.0}, {30, kOn, {}}}, {0, 100}},
        ShareRow{"nothing to draw", {{10, kOff, {}}, {0, kOn, {}}}, {0, 0}}),
    RowName());

TEST(SourceShares, ANumberFallsOnAFileAndIsMadeAnewWithinIt)
{
    const std::vector<double> parts{0.25, 0.0, 0.75};
    EXPECT_EQ(pickShare(parts, 0.0)->file, 0u);
    EXPECT_NEAR(pickShare(parts, 0.125)->within, 0.5, 1e-12);
    EXPECT_EQ(pickShare(parts, 0.25)->file, 2u) << "a part of 0 is never hit";
    EXPECT_NEAR(pickShare(parts, 0.625)->within, 0.5, 1e-12);
    EXPECT_EQ(pickShare(parts, 0.9999999999999)->file, 2u);
    EXPECT_FALSE(pickShare({0.0, 0.0}, 0.5));
}

TEST(SourceShares, AreKeptPerFolderInTheSettings)
{
    MemorySettingsStore store;
    ASSERT_TRUE(saveShare(store, "/tips", "zitate", {true, 30.0}));
    ASSERT_TRUE(saveShare(store, "/tips", "verse.rtf", {false, std::nullopt}));
    ASSERT_TRUE(saveShare(store, "/anderer", "zitate", {true, 12.5}));
    EXPECT_EQ(store.get(sharesSection("/tips"), "zitate", ""), "30");
    EXPECT_EQ(readShare(store, "/tips", "zitate").percent, 30.0);
    EXPECT_FALSE(readShare(store, "/tips", "verse.rtf").ticked);
    EXPECT_EQ(readShare(store, "/anderer", "zitate").percent, 12.5);

    const StoredShare unknown = readShare(store, "/tips", "neu.txt");
    EXPECT_TRUE(unknown.ticked);
    EXPECT_FALSE(unknown.percent);
    ASSERT_TRUE(store.save(sharesSection("/tips"), "kaputt.txt", "viel"));
    EXPECT_FALSE(readShare(store, "/tips", "kaputt.txt").percent)
        << "a share that is no number counts as none";
}

} // namespace
} // namespace velunor::test
