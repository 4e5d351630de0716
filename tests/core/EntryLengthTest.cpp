/*
 * Checks the entry-length filter. A parameterised boundary test passes texts to passes() under
 * each filter mode with a limit of 160: exactly 160 and 161 characters, multi-byte letters, line
 * breaks and the empty text. A second test reads the filter mode and limit from a settings store
 * through lengthRule() and lengthFilterOn().
 */
#include "core/EntryLength.h"
#include "core/Options.h"
#include "support/NamedRows.h"
#include "testing/Fakes.h"

#include <gtest/gtest.h>

#include <string>

namespace velunor::test {
namespace {

struct LengthRow {
    const char* name;
    std::string text;
    bool isShort; // at most 160 characters as shown
};

class LengthBoundary : public ::testing::TestWithParam<LengthRow> {};

TEST_P(LengthBoundary, ShortAndLongPartAfter160Characters)
{
    // Short keeps texts of at most the limit and Long keeps the rest, so exactly one of the two
    // passes for each row, while All passes every row.
    EXPECT_EQ(passes({LengthFilter::Short, 160}, GetParam().text), GetParam().isShort);
    EXPECT_EQ(passes({LengthFilter::Long, 160}, GetParam().text), !GetParam().isShort);
    EXPECT_TRUE(passes({LengthFilter::All, 160}, GetParam().text));
}

// In the "lines" rows, 79 + 1 for CR LF + 80 makes 160 and 80 + 1 for LF + 80 makes 161. RowName()
// names each case by its name field.
INSTANTIATE_TEST_SUITE_P(
    EntryLength, LengthBoundary,
    ::testing::Values(LengthRow{"160", std::string(160, 'x'), true},
                      LengthRow{"161", std::string(161, 'x'), false},
                      // Umlauts are one character each, though two bytes in UTF-8.
                      LengthRow{"160 umlauts",
                                [] {
                                    // The loop appends 160 two-byte sequences, 320 bytes in all,
                                    // so this row only passes Short if length is counted in
                                    // characters.
                                    std::string text;
                                    for (int i = 0; i < 160; ++i)
                                        text += "\xc3\xa4";
                                    return text;
                                }(),
                                true},
                      // A saying of several lines: each break as shown counts once, CR LF too.
                      LengthRow{"lines 160", std::string(79, 'a') + "\r\n" + std::string(80, 'b'), true},
                      LengthRow{"lines 161", std::string(80, 'a') + "\n" + std::string(80, 'b'), false},
                      LengthRow{"empty", "", true}),
    RowName());

TEST(EntryLength, TheSettingsHoldTheSwitchesAndTheLimit)
{
    MemorySettingsStore store;
    // An empty store gives mode All with limit 160, and with mode All the filter counts as off.
    EXPECT_EQ(lengthRule(store).filter, LengthFilter::All);
    EXPECT_EQ(lengthRule(store).limit, 160u);
    EXPECT_FALSE(lengthFilterOn(store));

    presetOption(store, option::kNurLangeEintraege, "1");
    presetOption(store, option::kKurzeEintraegeBis, "40");
    EXPECT_EQ(lengthRule(store).filter, LengthFilter::Long);
    EXPECT_EQ(lengthRule(store).limit, 40u);
    presetOption(store, option::kNurKurzeEintraege, "1");
    // When both switches are set, Short wins over Long.
    EXPECT_EQ(lengthRule(store).filter, LengthFilter::Short)
        << "both on, as only a hand-edited file has them";
    // A negative stored limit is read as 0 rather than rejected.
    presetOption(store, option::kKurzeEintraegeBis, "-5");
    EXPECT_EQ(lengthRule(store).limit, 0u);
}

} // namespace
} // namespace velunor::test
