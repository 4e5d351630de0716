#include "core/Options.h"
#include "rtf/RtfReader.h"
#include "support/FormFixture.h"

#include <filesystem>

namespace velunor::test {
namespace {

// WordPad's layout: header lines, then one paragraph per line.
const std::string kThreeVerses =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs24 \\b R\\'f6m7,24\\b0  Ich elender Mensch!\\par\r\n"
    "\\cf1 Zweiter\\cf0  Vers\\fs26 gr\\'f6\\'dfer\\par\r\n"
    "Dritter Vers\\par\r\n"
    "}\r\n";

class RtfLoading : public FormFixture {
protected:
    void load(const std::string& text, LoadMode startTipp, std::string_view name = "Verse.rtf")
    {
        // Stored first, as the open commands do: switching the box to RTF reloads "Datei 2".
        form->state().Buch = folder.write(name, text);
        presetOption(settings, option::kDatei2, form->state().Buch);
        form->model().checkBoxValue = CheckState::Greyed; // an RTF file is shown already: no reload through the box
        form->state().StartTipp = startTipp;
        form->einlesen();
    }
    std::string entryText(std::int64_t index) const
    {
        return rtf::read(form->state().Absatzliste.at(index)).plainText();
    }
};

TEST_F(RtfLoading, AFullLoadTakesEveryParagraphInOrder)
{
    random.queue = {0.5};
    load(kThreeVerses, LoadMode::WholeFile);
    ASSERT_EQ(form->state().Absatzliste.size(), 3u);
    EXPECT_EQ(entryText(1), "Röm7,24 Ich elender Mensch!");
    EXPECT_EQ(entryText(2), "Zweiter Versgrößer");
    EXPECT_EQ(entryText(3), "Dritter Vers");
    EXPECT_EQ(form->model().panel2.text, "2/3");
    EXPECT_EQ(form->model().checkBoxValue, CheckState::Greyed);
    EXPECT_EQ(form->state().Fensterumstellung, ActiveList::Absatzliste);
    EXPECT_TRUE(form->model().Text1.visible());
    EXPECT_TRUE(form->model().Text1.isRich());
    EXPECT_EQ(form->model().Text1.text(), "Zweiter Versgrößer");
    EXPECT_EQ(form->model().panel1.text, "Verse.rtf    Text  Zoom:0");

    const auto& runs = form->model().Text1.document().paragraphs.at(0).runs;
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().format.color, (Rgb{255, 0, 0}));
}

TEST_F(RtfLoading, EmptyAndUnterminatedParagraphsAreEntriesToo)
{
    load("{\\rtf1 eins\\par\\par drei\\par vier ohne Absatzmarke}", LoadMode::WholeFile);
    ASSERT_EQ(form->state().Absatzliste.size(), 4u);
    EXPECT_EQ(entryText(2), "");
    EXPECT_EQ(entryText(4), "vier ohne Absatzmarke");
    load("{\\rtf1 eins\\par\\par drei\\par vier ohne Absatzmarke}", LoadMode::WholeFile);
    EXPECT_EQ(form->state().Absatzliste.size(), 4u) << "a reload gives the same entries";
}

TEST_F(RtfLoading, QuickStartShowsTheFirstAndOneRandomParagraph)
{
    // The random byte lands in the second paragraph line: the third one is drawn.
    const double inSecondLine = (kThreeVerses.find("Zweiter") + 2.0) / kThreeVerses.size();
    random.queue = {inSecondLine, 0.99};
    load(kThreeVerses, LoadMode::QuickStart);
    ASSERT_EQ(form->state().Absatzliste.size(), 2u);
    EXPECT_EQ(entryText(1), "Röm7,24 Ich elender Mensch!");
    EXPECT_EQ(entryText(2), "Dritter Vers");
    EXPECT_EQ(form->model().Text1.text(), "Dritter Vers");
    EXPECT_EQ(form->model().panel2.text, "QuickTipp");
    EXPECT_TRUE(std::filesystem::exists(programFile("Velunor_LE.rtf")));
}

TEST_F(RtfLoading, QuickStartDoesNotShowAStaleScratchFile)
{
    // A folder in the scratch file's place: the scratch file cannot be written.
    std::filesystem::create_directory(programFile("Velunor_LE.rtf"));
    const double inSecondLine = (kThreeVerses.find("Zweiter") + 2.0) / kThreeVerses.size();
    random.queue = {inSecondLine, 0.99};
    load(kThreeVerses, LoadMode::QuickStart);
    EXPECT_EQ(form->model().Text1.text(), "Dritter Vers");
}

TEST_F(RtfLoading, QuickStartOfAFileWithoutParagraphMarksShowsItsText)
{
    random.fallback = 0.0;
    load("{\\rtf1\\ansi Nur ein Satz ohne Absatzmarke}", LoadMode::QuickStart);
    EXPECT_EQ(form->model().Text1.text(), "Nur ein Satz ohne Absatzmarke");
}

TEST_F(RtfLoading, EscDuringTheSplitKeepsTheEntriesAndLeavesTheRestInTheView)
{
    std::string text = "{\\rtf1\\ansi ";
    for (int i = 1; i <= 200; ++i)
        text += "Absatz " + std::to_string(i) + "\\par\r\n";
    text += "}";
    events.onYield = [&] { form->Form_KeyUp(Key::Escape, NoShift); };
    load(text, LoadMode::WholeFile);
    EXPECT_EQ(form->model().panel1.text, "Abgebrochen...");
    EXPECT_EQ(form->state().Absatzliste.size(), 51u);
    EXPECT_TRUE(form->model().Text1.visible());
    EXPECT_TRUE(form->model().Text1.text().starts_with("Absatz 52\r\nAbsatz 53\r\n"));
    EXPECT_FALSE(form->model().busy);
}

TEST_F(RtfLoading, TheZoomShiftsEverySizeOfTheShownEntry)
{
    random.queue = {0.5};
    load(kThreeVerses, LoadMode::WholeFile);
    form->mnuTextkleiner();
    form->mnuTextkleiner();
    EXPECT_EQ(option(option::kRtfTextSchriftgroessePlus), "-2");
    EXPECT_EQ(option(option::kNurTextSchriftgroesse), "<missing>") << "the kinds zoom independently";
    std::vector<double> sizes;
    for (const TextRun& run : form->model().Text1.document().paragraphs.at(0).runs)
        sizes.push_back(run.format.sizePoints);
    EXPECT_EQ(sizes.front(), 11);
    EXPECT_EQ(sizes.back(), 12);
    EXPECT_EQ(form->model().panel1.text, "Verse.rtf    Text  Zoom:-2");

    form->menuClicked(MenuId::mnuTextStandard);
    EXPECT_EQ(option(option::kRtfTextSchriftgroessePlus), "0");
    EXPECT_EQ(form->model().Text1.document().paragraphs.at(0).runs.front().format.sizePoints, 12);
}

TEST_F(RtfLoading, TickingTheBoxSwitchesToTheRtfFileAndReadsItTwice)
{
    folder.write("TIPP_DES_TAGES.TXT", "\r\nText");
    folder.write("TIPP_DES_TAGES.RTF", kThreeVerses);
    start();
    ASSERT_EQ(form->model().checkBoxValue, CheckState::Unchecked);
    const int loads = random.reseeds;
    form->checkBoxClicked(true);
    EXPECT_EQ(form->model().checkBoxValue, CheckState::Greyed);
    EXPECT_EQ(form->state().Buch, programFile("TIPP_DES_TAGES.RTF"));
    EXPECT_EQ(random.reseeds, loads + 2);

    form->checkBoxClicked(false);
    EXPECT_EQ(form->state().Buch, programFile("TIPP_DES_TAGES.TXT"));
    EXPECT_EQ(form->model().Text1.text(), "Text");
}

TEST_F(RtfLoading, TwoStoredFilesNamingEachOthersKindEndTheChain)
{
    // "Datei 1" holds an RTF file and "Datei 2" a text file: each reload flips the box.
    presetOption(settings, option::kDatei1, folder.write("a.rtf", kThreeVerses));
    presetOption(settings, option::kDatei2, folder.write("b.txt", "\r\nText"));
    form->state().Buch = folder.write("c.txt", "\r\nStart");
    form->einlesen();
    form->checkBoxClicked(true);
    SUCCEED() << "no endless reload";
}

} // namespace
} // namespace velunor::test
