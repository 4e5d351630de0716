#include "rtf/FontSizeShift.h"
#include "rtf/RtfReader.h"

#include <gtest/gtest.h>

namespace velunor::rtf {
namespace {

TEST(FontSizeShift, FollowsTheTextualRule)
{
    struct Case {
        std::string rtf;
        int delta;
        std::string expected;
    };
    const Case cases[] = {
        {"\\fs24 a\\fs26 b", 2, "\\fs26 a\\fs28 b"},
        {"\\fs24 a\\fs26 b", -2, "\\fs22 a\\fs24 b"},
        {"\\fs24\\fs25", 1, "\\fs25\\fs26"}, // each size moves once
        {"\\fs24\\fs23", -1, "\\fs23\\fs22"},
        {"\\fs240", 1, "\\fs250"},                 // "24" matched whatever follows
        {"\\fs1400", 2, "\\fs1420"},               // the longest size in range wins
        {"\\fs150 \\fs160", 1, "\\fs150 \\fs170"}, // 150 is out of range, 16 is not
        {"\\fs8 \\fs15 \\fs16 \\fs140 \\fs141", 1, "\\fs8 \\fs15 \\fs17 \\fs141 \\fs141"},
        {"\\fs024", 1, "\\fs024"},
        {"\\fs16", -20, "\\fs-4"},
        {"\\fs", 1, "\\fs"},
        {"\\\\fs24", 1, "\\\\fs25"}, // plain text match, escaped or not
        {"a##b#c###d", 1, "ab#c#d"}, // "##" goes when shifting
        {"\\fs24#", 1, "\\fs25#"},
        {"a##b\\fs24", 0, "a##b\\fs24"}, // delta 0 changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf + " by " + std::to_string(c.delta));
        EXPECT_EQ(shiftFontSizes(c.rtf, c.delta), c.expected);
    }
}

TEST(FontSizeShift, SizesShiftedToZeroOrBelowReadAsNoSize)
{
    const std::string shifted = shiftFontSizes("{\\rtf1 \\fs16 a\\par\\fs17 b}", -17);
    EXPECT_EQ(shifted, "{\\rtf1 \\fs-1 a\\par\\fs0 b}");
    const RichDocument document = read(shifted);
    ASSERT_EQ(document.paragraphs.size(), 2u);
    EXPECT_EQ(document.paragraphs[0].runs[0].format.sizePoints, 0);
    EXPECT_EQ(document.paragraphs[1].runs[0].format.sizePoints, 0);
}

} // namespace
} // namespace velunor::rtf
