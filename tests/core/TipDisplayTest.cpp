#include "core/Options.h"
#include "core/StatusTexts.h"
#include "support/FormFixture.h"

namespace velunor::test {
namespace {

class TipDisplay : public FormFixture {
protected:
    void loadFull(std::string_view text)
    {
        FormScene::loadMode(*form, LoadMode::WholeFile);
        form->openFile(folder.write("Verse.txt", text));
    }
};

TEST_F(TipDisplay, StatusLineNamesFileKindZoomIntervalAndStartFile)
{
    presetOption(settings, option::kNurTextSchriftgroesse, "12");
    presetOption(settings, option::kSekunden, "10");
    presetOption(settings, option::kStartdateiEinAus, "1");
    loadFull("a\r\nb");
    EXPECT_EQ(form->model().panel1.text, "Verse.txt    Nur-Text  Zoom:12 Sek.:10, SD");
    EXPECT_EQ(form->model().panel1.toolTip, form->currentFile().path);

    presetOption(settings, option::kSekunden, "0");
    presetOption(settings, option::kStartdateiEinAus, "0");
    form->DisplayCurrentTip();
    EXPECT_EQ(form->model().panel1.text, "Verse.txt    Nur-Text  Zoom:12");
}

TEST_F(TipDisplay, EveryEntryCanBeDrawnAndThePositionIsShown)
{
    loadFull("a\r\nb\r\nc");
    const struct {
        double r;
        std::string panel;
        std::string shown;
    } cases[] = {{0.0, "1/3", "a"}, {0.34, "2/3", "b"}, {0.999, "3/3", "c"}};
    for (const auto& c : cases) {
        random.queue = {c.r};
        form->ZufallsTipp();
        EXPECT_EQ(form->model().panel2.text, c.panel);
        EXPECT_EQ(form->model().Text1.text(), c.shown);
    }
}

TEST_F(TipDisplay, AnEmptyLineShowsAsLeereZeileButStaysEmptyInTheList)
{
    loadFull("\r\n");
    random.queue = {0.0};
    form->ZufallsTipp();
    EXPECT_EQ(form->model().Text1.text(), "Leere Zeile");
    EXPECT_EQ(form->lines().at(1), "");
}

TEST_F(TipDisplay, AnEmptyListSaysSoAndStaysAtPositionNone)
{
    form->model().Text1.setText("vorher");
    loadFull("");
    EXPECT_EQ(form->entryIndex(), 0);
    EXPECT_EQ(form->model().panel2.text, "0/0");
    EXPECT_EQ(form->model().Text1.text(), status::kNoEntries);
    for (auto command :
         {&FrmTip::CommandVor_Click, &FrmTip::CommandZurueck_Click, &FrmTip::cmdNextTip_Click}) {
        (form.get()->*command)();
        EXPECT_EQ(form->model().panel2.text, "0/0");
        EXPECT_EQ(form->model().Text1.text(), status::kNoEntries);
    }
}

TEST_F(TipDisplay, QuickStartReplacesThePositionByQuickTipp)
{
    form->openFile(folder.write("Verse.txt", "\r\nnur"));
    EXPECT_EQ(form->model().panel2.text, "QuickTipp");
}

} // namespace
} // namespace velunor::test
