#include "core/Options.h"
#include "support/FormFixture.h"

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
    form->CommandVor_Click();
    EXPECT_EQ(form->state().StartTipp, LoadMode::WholeFile);
    EXPECT_EQ(form->state().Zeilenliste.size(), 4u);
    EXPECT_TRUE(form->model().control(ControlId::CommandZurueck).visible);

    form->state().Tippindex = 4;
    form->CommandVor_Click();
    EXPECT_EQ(form->state().Tippindex, 1);
    EXPECT_EQ(form->model().panel2.text, "1/4");
    form->CommandZurueck_Click();
    EXPECT_EQ(form->state().Tippindex, 4);
    EXPECT_EQ(form->model().Text1.text(), "drei");
}

TEST_F(Navigation, TheRandomCommandDrawsFromTheFileOrFromMemory)
{
    EXPECT_FALSE(form->model().control(ControlId::CommandZurueck).visible);
    const int reseeds = random.reseeds;
    form->cmdNextTip_Click();
    EXPECT_EQ(random.reseeds, reseeds + 1) << "quick start reads the file again";

    form->CommandVor_Click();
    const int afterFullRead = random.reseeds;
    random.queue = {0.6};
    form->cmdNextTip_Click();
    EXPECT_EQ(random.reseeds, afterFullRead) << "with the whole file loaded it draws from memory";
    EXPECT_EQ(form->model().Text1.text(), "zwei");
}

TEST_F(Navigation, AutoAdvanceComesEveryIntervalPlusOneCountedSeconds)
{
    form->CommandVor_Click();
    presetOption(settings, option::kSekunden, "5");
    form->Menuechecken();
    ASSERT_TRUE(form->model().timerRunning);

    std::vector<int> advances;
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

    presetOption(settings, option::kSekunden, "1"); // read afresh every second
    clock.advanceSeconds(1);
    form->Timer1_Timer();
    clock.advanceSeconds(1);
    form->Timer1_Timer();
    EXPECT_EQ(form->model().panel2.text, "Sek: 0\\1");
}

TEST_F(Navigation, KeysReachTheirCommands)
{
    struct Recorder : TipWindow {
        using TipWindow::TipWindow;
        void mnuTextkleiner() override { calls.push_back("kleiner"); }
        void mnuTextgroesser() override { calls.push_back("größer"); }
        void mnuOeffnenNurText() override { calls.push_back("Nur-Text"); }
        void mnuOeffnenRTFText() override { calls.push_back("RTF-Text"); }
        std::vector<std::string> calls;
    } recorder(services());

    recorder.Form_KeyUp(Key::F11, ShiftKey);
    recorder.Form_KeyUp(Key::Left, NoShift);
    recorder.Form_KeyUp(Key::Up, NoShift);
    recorder.Form_KeyUp(Key::F1, CtrlKey);
    recorder.Form_KeyUp(Key::F1, CtrlKey | ShiftKey);
    recorder.Form_KeyUp(Key::F2, CtrlKey);
    recorder.Form_KeyUp(Key::F2, NoShift);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"kleiner", "kleiner", "größer", "Nur-Text", "RTF-Text"}));
}

} // namespace
} // namespace velunor::test
