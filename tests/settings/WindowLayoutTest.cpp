#include "settings/WindowLayout.h"
#include "core/WindowModel.h"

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
    EXPECT_EQ(at(places, CommandZurueck).left, at(places, CommandVor).left - 540);
    EXPECT_EQ(at(places, chkLoadTipsAtStartup).left, 100);
    EXPECT_EQ(at(places, cmdOK).top, at(places, Picture1).height + 100);
    EXPECT_EQ(at(places, Text1),
              (TwipsRect{540, 720, 5855 - 540 - 250, at(places, Picture1).height - 720 - 100}));
    EXPECT_EQ(at(places, LabelVers),
              (TwipsRect{at(places, cmdNextTip).left, at(places, cmdOK).top, 1575, 465 * 0.8}));
}

TEST(WindowLayout, ANarrowerWindowPacksTheRowFromTheLeft)
{
    const auto places = layoutAt(5854, 4800);
    using enum ControlId;
    EXPECT_EQ(at(places, chkLoadTipsAtStartup).left, 100);
    EXPECT_EQ(at(places, CommandZurueck).left, 100 + 1470);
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

TEST(WindowLayout, TheBuiltInSizeLaysTheRowFromTheRight)
{
    // The built-in outer size less a thin frame, a title and a menu bar.
    const auto places = layoutAt(6375, 4605);
    using enum ControlId;
    const double rowTop = 4605 - 375 - 30 - 465 - 100 + 100;
    EXPECT_EQ(at(places, chkLoadTipsAtStartup), (TwipsRect{100, rowTop, 1470, 315}));
    EXPECT_EQ(at(places, cmdOK), (TwipsRect{6375 - 100 - 1530, rowTop, 1530, 465}));
    EXPECT_EQ(at(places, cmdNextTip).left + 1575 + 100, at(places, cmdOK).left);
    EXPECT_EQ(at(places, CommandVor).left + 540, at(places, cmdNextTip).left);
    EXPECT_EQ(at(places, CommandZurueck), (TwipsRect{at(places, CommandVor).left - 540, rowTop, 540, 465}))
        << "placed although quick start hides it";
    const std::pair<ControlId, ControlId> twins[] = {{Labelzurueck, CommandZurueck},
                                                     {Labelvor, CommandVor},
                                                     {LabelVers, cmdNextTip},
                                                     {LabelBeenden, cmdOK}};
    for (const auto& [label, button] : twins) {
        const TwipsRect twin = at(places, button);
        EXPECT_EQ(at(places, label), (TwipsRect{twin.left, twin.top, twin.width, 372}));
    }
}

TEST(WindowLayout, TheRowNeverWrapsNorChangesItsControlsSizes)
{
    using enum ControlId;
    const ControlId row[] = {chkLoadTipsAtStartup, CommandZurueck, CommandVor, cmdNextTip, cmdOK};
    const WindowModel model;
    const struct {
        const char* name;
        double width;
        double height;
    } sizes[] = {
        {"Narrow", 3000, 4800},   {"Tiny", 1000, 1500},    {"None", 0, 0},
        {"Negative", -500, -500}, {"Large", 20000, 15000},
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.name);
        const auto places = layoutAt(size.width, size.height);
        for (ControlId control : row) {
            EXPECT_EQ(at(places, control).top, at(places, cmdOK).top) << static_cast<int>(control);
            EXPECT_EQ(at(places, control).width, model.control(control).place.width)
                << static_cast<int>(control);
        }
        for (const TwipsRect& place : places) {
            EXPECT_GE(place.width, 0);
            EXPECT_GE(place.height, 0);
        }
    }
    const auto narrow = layoutAt(3000, 4800);
    EXPECT_EQ(at(narrow, cmdOK).left + 1530, 100 + 5655) << "runs past the right edge";
    EXPECT_EQ(at(narrow, Text1).width, 3000 - 540 - 250);
}

TEST(WindowLayout, MinimisingAndRestoringGivesTheSameLayout)
{
    const WindowModel model;
    LayoutInput input{{6375, 4605}, 375, {}};
    for (std::size_t i = 0; i < kControlCount; ++i)
        input.places[i] = model.controls[i].place;
    const auto before = layoutWindow(input);
    for (TwipsSize minimised : {TwipsSize{0, 0}, TwipsSize{-200, -200}}) {
        input.places = before;
        input.inner = minimised;
        input.places = layoutWindow(input);
        input.inner = {6375, 4605};
        EXPECT_EQ(layoutWindow(input), before) << minimised.width;
    }
}

} // namespace
} // namespace velunor
