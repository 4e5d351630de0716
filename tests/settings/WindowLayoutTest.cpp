#include "core/WindowModel.h"
#include "settings/WindowLayout.h"

#include <gtest/gtest.h>

namespace velunor {
namespace {

std::array<TwipsRect, kControlCount> layoutAt(double innerWidth, double innerHeight)
{
    const WindowModel model;
    LayoutInput input{{innerWidth, innerHeight}, 375, {}};
    for (std::size_t i = 0; i < kControlCount; ++i)
        input.places[i] = model.controls[i].place;
    return layoutWindow(input);
}

TwipsRect at(const std::array<TwipsRect, kControlCount>& places, ControlId id)
{
    return places[static_cast<std::size_t>(id)];
}

TEST(WindowLayout, TheRowFitsFromTheRightAtTheSwitchOverWidth)
{
    const auto places = layoutAt(5855, 4800);
    using enum ControlId;
    EXPECT_EQ(at(places, Picture1), (TwipsRect{100, 30, 5655, 4800 - 375 - 30 - 465 - 100}));
    EXPECT_EQ(at(places, cmdOK).left, 5855 - 1530 - 100);
    EXPECT_EQ(at(places, cmdNextTip).left, at(places, cmdOK).left - 1575 - 100);
    EXPECT_EQ(at(places, CommandVor).left, at(places, cmdNextTip).left - 540);
    EXPECT_EQ(at(places, CommandZurück).left, at(places, CommandVor).left - 540);
    EXPECT_EQ(at(places, chkLoadTipsAtStartup).left, 100);
    EXPECT_EQ(at(places, cmdOK).top, at(places, Picture1).height + 100);
    EXPECT_EQ(at(places, Text1), (TwipsRect{540, 720, 5855 - 540 - 250, at(places, Picture1).height - 720 - 100}));
    EXPECT_EQ(at(places, LabelVers), (TwipsRect{at(places, cmdNextTip).left, at(places, cmdOK).top, 1575, 465 * 0.8}));
}

TEST(WindowLayout, ANarrowerWindowPacksTheRowFromTheLeft)
{
    const auto places = layoutAt(5854, 4800);
    using enum ControlId;
    EXPECT_EQ(at(places, chkLoadTipsAtStartup).left, 100);
    EXPECT_EQ(at(places, CommandZurück).left, 100 + 1470);
    EXPECT_EQ(at(places, CommandVor).left, 100 + 1470 + 540);
    EXPECT_EQ(at(places, cmdNextTip).left, 100 + 1470 + 1080);
    EXPECT_EQ(at(places, cmdOK).left, 100 + 1470 + 1080 + 1575);
}

TEST(WindowLayout, SizesThatComeOutNegativeKeepTheFormerPlace)
{
    const WindowModel model;
    const auto places = layoutAt(150, 300);
    using enum ControlId;
    EXPECT_EQ(at(places, Picture1), model.control(Picture1).place);
    EXPECT_EQ(at(places, Text1), model.control(Text1).place);
    EXPECT_EQ(at(places, cmdOK).left, 150 - 1530 - 100) << "the frame kept its width, so the row still fits";
}

} // namespace
} // namespace velunor
