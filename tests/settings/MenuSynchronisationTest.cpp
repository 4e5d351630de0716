/*
 * Checks Menuechecken, which brings the form's menu checks, visible controls, colours, timer and
 * status line into line with the stored options. Each test presets options in the fixture's
 * settings store, calls Menuechecken, and reads the WindowModel. panel1's text is built from
 * panel1's tool tip, so the tests set the tool tip first.
 */
#include "settings/MenuSynchronisation.h"
#include "core/Options.h"
#include "support/FormFixture.h"

namespace velunor::test {
namespace {

using MenuSync = FormFixture;

TEST_F(MenuSync, NoOptionsGiveClassicButtonsNoTimerAndThePath)
{
    form->model().panel1.toolTip = "/pfad/Verse.txt";
    form->model().panel1.text = "anderer Text";
    // With no options stored, panel1's text is replaced by the path held in its tool tip.
    Menuechecken(*form);
    const WindowModel& model = form->model();
    EXPECT_TRUE(model.menu(MenuId::mnuDesign1).checked);
    EXPECT_FALSE(model.menu(MenuId::mnuDesign2).checked);
    EXPECT_TRUE(model.control(ControlId::cmdOK).visible);
    EXPECT_FALSE(model.control(ControlId::LabelBeenden).visible);
    EXPECT_FALSE(model.control(ControlId::CommandZurueck).visible) << "quick start hides the back button";
    EXPECT_EQ(model.backColour, Colour{SystemColour::ButtonFace});
    EXPECT_FALSE(model.timerRunning);
    EXPECT_EQ(model.panel1.text, "/pfad/Verse.txt");
    EXPECT_EQ(model.panel2.toolTip, "Zeile / Zeilenanzahl");
    EXPECT_FALSE(model.menu(MenuId::mnuEntpacken).enabled);
}

TEST_F(MenuSync, IntervalAndStartFileMarkTheStatusLine)
{
    form->model().panel1.toolTip = "/pfad/Verse.txt";
    const struct {
        const char* name;
        const char* seconds;
        const char* startFile;
        std::string panel1;
        bool timer;
        MenuId checkedItem;
    } cases[] = {
        {"IntervalOfTheMenu", "30", "0", "/pfad/Verse.txt   Sek.:30", true, MenuId::mnuHTMLSekunden30},
        {"IntervalOutsideTheMenu", "7", "0", "/pfad/Verse.txt   Sek.:7", true, MenuId::Count},
        // Shown as the whole number of seconds that the auto-advance counts, as in the entry's summary.
        {"FractionalInterval", "7.6", "0", "/pfad/Verse.txt   Sek.:8", true, MenuId::Count},
        {"StartFileOn", "30", "1", "/pfad/Verse.txt   SD", true, MenuId::mnuHTMLSekunden30},
        {"StartFileOnWithoutInterval", "0", "1", "/pfad/Verse.txt   SD", false, MenuId::Count},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both options are overwritten in every case, so no case inherits values from the one
        // before.
        presetOption(settings, option::kSekunden, c.seconds);
        presetOption(settings, option::kStartdateiEinAus, c.startFile);
        Menuechecken(*form);
        EXPECT_EQ(form->model().panel1.text, c.panel1);
        EXPECT_EQ(form->model().timerRunning, c.timer);
        // Only the item equal to c.checkedItem may be checked; every other seconds item must be
        // clear.
        for (const SecondsItem& item : kSecondsItems)
            EXPECT_EQ(form->model().menu(item.id).checked, item.id == c.checkedItem) << item.seconds;
    }
}

TEST_F(MenuSync, FlatDesignShowsTheLabelsAndAPackageEnablesUnpacking)
{
    presetOption(settings, option::kSchalterDesign, "2");
    presetOption(settings, option::kFensterDesign, "6");
    // An empty file with this name in the fixture folder is enough to enable the unpack item.
    folder.write("Psalmen_entpacken.exe", "");
    FormScene::loadMode(*form, LoadMode::WholeFile);
    Menuechecken(*form);
    const WindowModel& model = form->model();
    EXPECT_FALSE(model.control(ControlId::cmdOK).visible);
    EXPECT_TRUE(model.control(ControlId::Labelzurueck).visible);
    EXPECT_EQ(model.control(ControlId::LabelVers).toolTip, "Zufall / Los");
    // fenster value 6 gives this pink window colour, which the check box shares.
    EXPECT_EQ(model.backColour, (Colour{Rgb{255, 192, 255}}));
    EXPECT_EQ(model.control(ControlId::chkLoadTipsAtStartup).backColour, model.backColour);
    EXPECT_TRUE(model.menu(MenuId::mnuEntpacken).enabled);
}

} // namespace
} // namespace velunor::test
