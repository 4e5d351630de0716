/*
 * Checks the option reading helpers. leadingNumber reads the number at a text's start, and
 * strictNumber accepts only a text that is an integer as a whole. wholeNumber rounds half to even
 * and clamps to the int range, and numberText formats integers. Each option key reads the store by
 * its own rule, with defaults when the store is empty.
 */
#include "core/Options.h"
#include "support/NamedRows.h"
#include "testing/Fakes.h"

#include <gtest/gtest.h>

namespace velunor {
namespace {

using test::RowName;

struct LeadingNumberRow {
    const char* name;
    std::string text;
    double value;
};

class LeadingNumber : public testing::TestWithParam<LeadingNumberRow> {};

TEST_P(LeadingNumber, NumbersAreReadByTheirLeadingNumber)
{
    EXPECT_DOUBLE_EQ(leadingNumber(GetParam().text), GetParam().value);
}

// Leading spaces are skipped, and a sign or a leading point is accepted. The exponent is not read,
// and a text without digits gives 0. Digits beyond every integer still give their value as a
// double.
const LeadingNumberRow kLeadingNumbers[] = {
    {"Whole", "10", 10},
    {"SpacesBeforeAndLettersAfter", "  12abc", 12},
    {"Negative", "-3", -3},
    {"Decimal", "2.5", 2.5},
    {"NoDigits", "abc", 0},
    {"Empty", "", 0},
    {"PlusSign", "+7", 7},
    {"PointFirst", ".5", 0.5},
    {"SignAlone", "-", 0},
    {"ExponentIsNotRead", "1e3", 1},
    {"BeyondEveryInteger", "99999999999999999999999", 1e23},
};
INSTANTIATE_TEST_SUITE_P(Options, LeadingNumber, testing::ValuesIn(kLeadingNumbers), RowName{});

TEST(Options, StrictNumbersMustBeNumbersAsAWhole)
{
    // Surrounding spaces are allowed, but any other trailing text or an empty text gives nullopt.
    EXPECT_EQ(strictNumber(" 1515 "), 1515);
    EXPECT_EQ(strictNumber("-120"), -120);
    EXPECT_EQ(strictNumber("12abc"), std::nullopt);
    EXPECT_EQ(strictNumber(""), std::nullopt);
}

TEST(Options, WholeNumbersRoundHalfToEvenAndStayInRange)
{
    // Half to even gives 12.5 → 12 and 13.5 → 14. 1e30 clamps to 2147483647, the largest 32-bit
    // int.
    EXPECT_EQ(wholeNumber(12.5), 12);
    EXPECT_EQ(wholeNumber(13.5), 14);
    EXPECT_EQ(wholeNumber(-2.6), -3);
    EXPECT_EQ(wholeNumber(1e30), 2147483647);
    EXPECT_EQ(numberText(180), "180");
    EXPECT_EQ(numberText(-3), "-3");
}

// Each key reads by the rule the table names, and a missing key gives its default.
TEST(Options, EachKeyReadsByItsRule)
{
    test::MemorySettingsStore store;
    // Empty-store defaults: "0", 1, 10 and 0.
    EXPECT_EQ(option::kLetzteDatei.read(store), "0");
    EXPECT_EQ(option::kSchalterDesign.read(store), 1);
    EXPECT_EQ(option::kNurTextSchriftgroesse.readApplied(store), 10);
    EXPECT_EQ(option::kFensterPosLinks.read(store), 0);

    test::presetOption(store, option::kSekunden, "30 Sekunden");
    test::presetOption(store, option::kFensterPosLinks, "1515 twips");
    test::presetOption(store, option::kNurTextSchriftgroesse, "12pt");
    // kSekunden reads only the leading number, so "30 Sekunden" gives 30. kFensterPosLinks reads
    // strictly and rejects "1515 twips".
    EXPECT_EQ(option::kSekunden.read(store), 30);
    EXPECT_EQ(option::kFensterPosLinks.read(store), std::nullopt);
    // The same "12pt" gives nullopt through readApplied but 12 through readShown.
    EXPECT_EQ(option::kNurTextSchriftgroesse.readApplied(store), std::nullopt);
    EXPECT_EQ(option::kNurTextSchriftgroesse.readShown(store), 12);
    EXPECT_EQ(option::kDatei1.readOr(store, " Nicht gefunden!"), " Nicht gefunden!");
}

} // namespace
} // namespace velunor
