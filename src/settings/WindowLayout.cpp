#include "settings/WindowLayout.h"

namespace velunor {
namespace {

void move(TwipsRect& place, TwipsRect target)
{
    if (target.width < 0 || target.height < 0)
        return;
    place = target;
}

} // namespace

std::array<TwipsRect, kControlCount> layoutWindow(const LayoutInput& input)
{
    auto places = input.places;
    auto at = [&](ControlId id) -> TwipsRect& { return places[static_cast<std::size_t>(id)]; };
    using enum ControlId;

    const double width = input.inner.width;
    const double height = input.inner.height - input.statusBarHeight - 30;

    move(at(Picture1), {100, 30, width - 200, height - at(cmdOK).height - 100});
    const TwipsRect& heading = at(Label1);
    move(at(Text1),
         {heading.left, 2 * heading.height, width - heading.left - 250,
          at(Picture1).height - at(Text1).top - 100});

    const double rowWidth = at(cmdOK).width + at(cmdNextTip).width + at(CommandVor).width +
        at(CommandZurueck).width + at(chkLoadTipsAtStartup).width;
    if (at(Picture1).width >= rowWidth) {
        TwipsRect& ok = at(cmdOK);
        move(ok, {width - ok.width - 100, at(Picture1).height + 100, ok.width, ok.height});
        TwipsRect& next = at(cmdNextTip);
        move(next, {ok.left - next.width - 100, ok.top, next.width, ok.height});
        TwipsRect& forward = at(CommandVor);
        move(forward, {next.left - forward.width, ok.top, forward.width, ok.height});
        TwipsRect& back = at(CommandZurueck);
        move(back, {forward.left - back.width, ok.top, back.width, ok.height});
        TwipsRect& box = at(chkLoadTipsAtStartup);
        move(box, {at(Picture1).left, ok.top, box.width, box.height});
    } else {
        TwipsRect& box = at(chkLoadTipsAtStartup);
        move(box, {at(Picture1).left, at(Picture1).height + 100, box.width, box.height});
        TwipsRect& back = at(CommandZurueck);
        move(back, {box.left + box.width, box.top, back.width, back.height});
        TwipsRect& forward = at(CommandVor);
        move(forward, {back.left + back.width, box.top, forward.width, back.height});
        TwipsRect& next = at(cmdNextTip);
        move(next, {forward.left + forward.width, box.top, next.width, back.height});
        TwipsRect& ok = at(cmdOK);
        move(ok, {next.left + next.width, box.top, ok.width, back.height});
    }

    const std::pair<ControlId, ControlId> twins[] = {{Labelzurueck, CommandZurueck},
                                                     {Labelvor, CommandVor},
                                                     {LabelVers, cmdNextTip},
                                                     {LabelBeenden, cmdOK}};
    for (const auto& [label, button] : twins) {
        const TwipsRect& twin = at(button);
        move(at(label), {twin.left, twin.top, twin.width, twin.height * 0.8});
    }
    return places;
}

} // namespace velunor
