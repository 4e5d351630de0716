/*
 * Drives the design and colour menu items on the fixture's form. After each click sequence it
 * checks which button set is visible, the colour of the window and the check box, and the two
 * stored design options. Each case starts from an empty options section and the window's default
 * colour, so no case sees values left by the one before.
 */
#include "core/Options.h"
#include "settings/MenuSynchronisation.h"
#include "support/FormFixture.h"

#include <vector>

namespace velunor::test {
namespace {

using DesignCommands = FormFixture;

TEST_F(DesignCommands, EachItemSavesItsValuesAndTheWindowFollows)
{
    using enum MenuId;
    const Colour grey = SystemColour::ButtonFace;
    const struct {
        const char* name;
        std::vector<MenuId> clicks;
        bool flat;
        Colour window;
        const char* schalter;
        const char* fenster;
    } cases[] = {
        {"Rosa then Design1", {mnuRosa, mnuDesign1}, false, grey, "1", "1"},
        {"Rosa then Design2", {mnuRosa, mnuDesign2}, true, Rgb{255, 192, 255}, "2", "6"},
        {"Design2 then Gelb", {mnuDesign2, mnuGelb}, true, Rgb{255, 255, 0}, "2", "2"},
        {"Design2 then Blau", {mnuDesign2, mnuBlau}, true, Rgb{0, 0, 255}, "2", "3"},
        {"Design2 then Grun", {mnuDesign2, mnuGrun}, true, Rgb{0, 255, 0}, "2", "4"},
        {"Design2 then Rot", {mnuDesign2, mnuRot}, true, Rgb{255, 0, 0}, "2", "5"},
        {"Design2 then Grau", {mnuDesign2, mnuGrau}, true, grey, "2", "1"},
        {"Design1 then Rot", {mnuDesign1, mnuRot}, false, Rgb{255, 0, 0}, "1", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the section and resetting the colour gives each case the state of a first
        // start.
        settings.deleteSection(section::kOptionen);
        form->model().backColour = SystemColour::WindowDefault;
        for (MenuId click : c.clicks)
            form->menuClicked(click);
        const WindowModel& model = form->model();
        EXPECT_EQ(model.control(ControlId::LabelVers).visible, c.flat);
        EXPECT_EQ(model.control(ControlId::cmdNextTip).visible, !c.flat);
        EXPECT_EQ(model.menu(mnuDesign2).checked, c.flat);
        EXPECT_EQ(model.backColour, c.window);
        EXPECT_EQ(model.control(ControlId::chkLoadTipsAtStartup).backColour, c.window);
        EXPECT_EQ(option(option::kSchalterDesign), c.schalter);
        EXPECT_EQ(option(option::kFensterDesign), c.fenster);
        EXPECT_FALSE(model.menu(mnuGelb).checked) << "colour items carry no check mark";
    }
}

TEST_F(DesignCommands, FlatWithoutASchemeKeepsTheColourTheWindowHad)
{
    // With no options stored, Menuechecken leaves the classic design's button-face colour on the
    // window, and Design2 then keeps that colour.
    Menuechecken(*form);
    form->menuClicked(MenuId::mnuDesign2);
    EXPECT_EQ(form->model().backColour, Colour{SystemColour::ButtonFace}) << "from the classic design before";

    settings.deleteSection(section::kOptionen);
    form->model().backColour = SystemColour::WindowDefault;
    form->menuClicked(MenuId::mnuDesign2);
    EXPECT_EQ(form->model().backColour, Colour{SystemColour::WindowDefault})
        << "the built-in colour at a first start";
}

TEST_F(DesignCommands, AFailedSaveShowsTheValueTheStoreStillHolds)
{
    // Blau is stored first; then saves fail, so the Rot click must leave blue on the window. The
    // shown colour follows the store, not the click.
    form->menuClicked(MenuId::mnuBlau);
    settings.failWrites = true;
    form->menuClicked(MenuId::mnuRot);
    EXPECT_EQ(form->model().backColour, (Colour{Rgb{0, 0, 255}}));
}

} // namespace
} // namespace velunor::test
