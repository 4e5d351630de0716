/*
 * Checks stepping and drawing on the default file. The fixture writes an empty first line and
 * three entries to it, four lines in all. The tests cover the first forward step switching from
 * quick start to the whole file, steps wrapping at both ends, cmdNextTip_Click drawing from the
 * file or from memory, Timer1 advancing after each interval, and keyCommand mapping keys to menu
 * commands.
 */
#include "core/Options.h"
#include "settings/MenuSynchronisation.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

namespace velunor::test {
namespace {

class Navigation : public FormFixture {
protected:
    void SetUp() override
    {
        folder.write("TIPP_DES_TAGES.TXT", "\r\neins\r\nzwei\r\ndrei");
        start();
    }
};

TEST_F(Navigation, TheFirstForwardReadsTheWholeFileThenStepsWrapAround)
{
    random.queue = {0.0};
    // The first forward step in quick start reads all four lines and makes the back button
    // visible.
    form->CommandVor_Click();
    EXPECT_EQ(form->loadMode(), LoadMode::WholeFile);
    EXPECT_EQ(form->lines().size(), 4u);
    EXPECT_TRUE(form->model().control(ControlId::CommandZurueck).visible);

    // From entry 4 a forward step wraps to 1, and a step back wraps to 4, the line "drei".
    FormScene::entryIndex(*form, 4);
    form->CommandVor_Click();
    EXPECT_EQ(form->entryIndex(), 1);
    EXPECT_EQ(form->model().panel2.text, "1/4");
    form->CommandZurueck_Click();
    EXPECT_EQ(form->entryIndex(), 4);
    EXPECT_EQ(form->model().Text1.text(), "drei");
}

TEST_F(Navigation, TheRandomCommandDrawsFromTheFileOrFromMemory)
{
    EXPECT_FALSE(form->model().control(ControlId::CommandZurueck).visible);
    // The fake's reseeds count goes up by one each time the file is read again for a draw.
    const int reseeds = random.reseeds;
    form->cmdNextTip_Click();
    EXPECT_EQ(random.reseeds, reseeds + 1) << "quick start reads the file again";

    form->CommandVor_Click();
    const int afterFullRead = random.reseeds;
    // A draw of 0.6 of four lines picks entry 3. Lines are "", "eins", "zwei" and "drei", so it
    // shows "zwei".
    random.queue = {0.6};
    form->cmdNextTip_Click();
    EXPECT_EQ(random.reseeds, afterFullRead) << "with the whole file loaded it draws from memory";
    EXPECT_EQ(form->model().Text1.text(), "zwei");
}

TEST_F(Navigation, AutoAdvanceComesEveryIntervalPlusOneCountedSeconds)
{
    form->CommandVor_Click();
    presetOption(settings, option::kSekunden, "5");
    // Menuechecken applies the stored interval of 5 and starts the timer.
    Menuechecken(*form);
    ASSERT_TRUE(form->model().timerRunning);

    std::vector<int> advances;
    // Each advance comes after six counted seconds, at seconds 6 and 12. panel2 reads "Sek: 0\5"
    // at the advance and is cleared so the next one can be detected.
    for (int second = 1; second <= 13; ++second) {
        clock.advanceSeconds(1);
        form->Timer1_Timer();
        form->Timer1_Timer(); // a second tick within the same second counts nothing
        if (form->model().panel2.text == "Sek: 0\\5") {
            advances.push_back(second);
            form->model().panel2.text.clear();
        }
    }
    EXPECT_EQ(advances, (std::vector<int>{6, 12}));

    // The option is read every second, so the new interval of 1 brings an advance after two
    // seconds.
    presetOption(settings, option::kSekunden, "1"); // read afresh every second
    clock.advanceSeconds(1);
    form->Timer1_Timer();
    clock.advanceSeconds(1);
    form->Timer1_Timer();
    EXPECT_EQ(form->model().panel2.text, "Sek: 0\\1");
}

struct KeyRow {
    const char* name;
    Key key;
    int shift;
    std::optional<MenuId> command;
};

class KeyCommands : public testing::TestWithParam<KeyRow> {};

TEST_P(KeyCommands, ReachTheirCommand)
{
    // keyCommand returns an optional menu command, and rows without one expect nullopt.
    EXPECT_EQ(keyCommand(GetParam().key, GetParam().shift), GetParam().command);
}

// Shift+F11, Left and Down map to mnuTextkleiner, and F12, Right and Up to mnuTextgroesser.
// Ctrl+F1 and Ctrl+F2 map to the two open commands. Ctrl+Shift+F1, F2 alone and Escape map to
// nothing.
const KeyRow kKeys[] = {
    {"F11 with shift", Key::F11, ShiftKey, MenuId::mnuTextkleiner},
    {"left", Key::Left, NoShift, MenuId::mnuTextkleiner},
    {"down", Key::Down, NoShift, MenuId::mnuTextkleiner},
    {"F12", Key::F12, NoShift, MenuId::mnuTextgroesser},
    {"right", Key::Right, NoShift, MenuId::mnuTextgroesser},
    {"up", Key::Up, NoShift, MenuId::mnuTextgroesser},
    {"ctrl F1", Key::F1, CtrlKey, MenuId::mnuOeffnenNurText},
    {"ctrl shift F1", Key::F1, CtrlKey | ShiftKey, std::nullopt},
    {"ctrl F2", Key::F2, CtrlKey, MenuId::mnuOeffnenRTFText},
    {"F2 alone", Key::F2, NoShift, std::nullopt},
    {"escape", Key::Escape, NoShift, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Navigation, KeyCommands, testing::ValuesIn(kKeys), RowName{});

} // namespace
} // namespace velunor::test
