#include "core/Options.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

namespace velunor::test {
namespace {

using StartUp = FormFixture;

TEST_F(StartUp, CaptionCarriesTodaysDate)
{
    form->Form_Load({1920 * 15, 1080 * 15});
    EXPECT_EQ(form->model().caption, "Velunor_LE         Heute ist Mo 02.12.2002 n.Chr.");
    EXPECT_EQ(form->startPhase(), StartPhase::Shown);
    EXPECT_EQ(form->loadMode(), LoadMode::QuickStart);
}

TEST_F(StartUp, NoStoredGeometryKeepsTheBuiltInPlace)
{
    form->Form_Load({1920 * 15, 1080 * 15});
    EXPECT_EQ(form->model().geometry, (TwipsRect{1515, 1185, 6495, 5460}));
    EXPECT_FALSE(form->model().menu(MenuId::mnuFensterposition).checked);
}

struct StoredGeometryRow {
    const char* name;
    const char* left;
    const char* top;
    const char* width;
    const char* height;
    TwipsRect expected;
    bool restored;
};

class StoredGeometry : public StartUp, public testing::WithParamInterface<StoredGeometryRow> {};

TEST_P(StoredGeometry, StoredGeometryIsFittedIntoTheScreen)
{
    const StoredGeometryRow& c = GetParam();
    presetOption(settings, option::kFensterPosLinks, c.left);
    presetOption(settings, option::kFensterPosOben, c.top);
    presetOption(settings, option::kFensterPosWeite, c.width);
    presetOption(settings, option::kFensterPosHoehe, c.height);
    form->Form_Load({15000, 12000});
    EXPECT_EQ(form->model().geometry, c.expected);
    EXPECT_EQ(form->model().menu(MenuId::mnuFensterposition).checked, c.restored);
}

const StoredGeometryRow kStoredGeometries[] = {
    {"InsideTheScreen", "3000", "2000", "7000", "6000", {3000, 2000, 7000, 6000}, true},
    {"ShrunkToTheScreen", "100", "100", "20000", "16000", {0, 0, 15000, 12000}, true},
    {"MovedBackIn", "12000", "10000", "6000", "5000", {9000, 7000, 6000, 5000}, true},
    {"NegativeStays", "-300", "-200", "6000", "5000", {-300, -200, 6000, 5000}, true},
    {"AtTheLeftEdge", "0", "2000", "7000", "6000", {0, 2000, 7000, 6000}, true},
    {"AsWaylandReportsEveryWindow", "0", "0", "7000", "6000", {0, 0, 7000, 6000}, true},
    {"OptionSwitchedOff", "0", "0", "0", "0", {1515, 1185, 6495, 5460}, false},
    {"UnreadableReadsAsZero", "kaputt", "2000", "7000", "6000", {0, 2000, 7000, 6000}, true},
    {"NoSizeKeepsTheBuiltInOne", "3000", "2000", "0", "-5", {3000, 2000, 6495, 5460}, true},
};
INSTANTIATE_TEST_SUITE_P(StartUp, StoredGeometry, testing::ValuesIn(kStoredGeometries), RowName{});

TEST_F(StartUp, TheFirstTickStartsOnceWhateverTheClockShows)
{
    folder.write("TIPP_DES_TAGES.TXT", "\r\neins\r\nzwei");
    form->Form_Load({15000, 12000});
    form->Timer1_Timer();
    EXPECT_EQ(form->startPhase(), StartPhase::Idle);
    EXPECT_EQ(form->currentFile().path, programFile("TIPP_DES_TAGES.TXT"));

    // A second start would take this file.
    presetOption(settings, option::kLetzteDatei, folder.write("andere.txt", "\r\nandere"));
    for (int i = 0; i < 5; ++i) {
        clock.advanceSeconds(1);
        form->Timer1_Timer();
    }
    EXPECT_EQ(form->currentFile().path, programFile("TIPP_DES_TAGES.TXT"));
}

TEST_F(StartUp, NoTipFileShowsTheGuidance)
{
    start();
    const WindowModel& model = form->model();
    const std::string path = programFile("TIPP_DES_TAGES.TXT");
    EXPECT_EQ(model.panel1.text, path + " Nicht gefunden.");
    EXPECT_EQ(model.panel2.text, "?");
    EXPECT_EQ(model.Text1.fontSize(), 10);
    const std::string text = model.Text1.text();
    EXPECT_TRUE(
        text.starts_with("Nicht gefunden:\r\n" + path + "\r\n\r\nUmbenannt, verschoben, gelöscht?\r\n"));
    EXPECT_NE(text.find("\r\nEin Vers je Zeile. \r\n"), std::string::npos);
    EXPECT_NE(text.find("in dem \"Velunor_LE\" seine Tippdateien hat, \r\n" + programFile("") + "\r\n"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("runterladen (update)."));
    EXPECT_EQ(model.Text1.document().paragraphs.size(), 13u);
    EXPECT_FALSE(model.timerRunning);
}

TEST_F(StartUp, TheStartFileWinsWhileTheSwitchIsOn)
{
    const std::string startFile = folder.write("start.txt", "\r\nStartvers");
    const std::string lastFile = folder.write("letzte.txt", "\r\nLetzter Vers");
    presetOption(settings, option::kLetzteDatei, lastFile);
    presetOption(settings, option::kStartdatei, startFile);
    presetOption(settings, option::kStartdateiEinAus, "1");
    start();
    EXPECT_EQ(form->model().Text1.text(), "Startvers");
    EXPECT_TRUE(form->model().menu(MenuId::mnuStartdateiEinAus).checked);
    EXPECT_EQ(form->model().menu(MenuId::mnuStartdateiwaehlen).caption, "Startdatei... " + startFile);
}

TEST_F(StartUp, AFileNamedAtStartIsOpenedAsIfPickedInTheOpenDialog)
{
    // An RTF file while plain text was shown last: the switch of the RTF box
    // reloads the file stored for RTF, which must be this one.
    const std::string named = folder.write("andere/Absätze.rtf", "{\\rtf1 Genannter Absatz\\par}");
    presetOption(settings, option::kDatei2, folder.write("alt.rtf", "{\\rtf1 Alter Absatz\\par}"));
    presetOption(settings, option::kLetzteDatei, folder.write("letzte.txt", "\r\nLetzter Vers"));
    presetOption(settings, option::kStartdatei, folder.write("start.txt", "\r\nStartvers"));
    presetOption(settings, option::kStartdateiEinAus, "1");
    form->setStartFile(named);
    start();
    EXPECT_EQ(form->currentFile().path, named);
    EXPECT_EQ(form->activeList(), ActiveList::Absatzliste);
    EXPECT_NE(form->model().Text1.text().find("Genannter Absatz"), std::string::npos);
    EXPECT_EQ(option(option::kDatei2), named);
    EXPECT_EQ(settings.get(section::kMerkListe, "Recent1", "<missing>"), named);
    EXPECT_TRUE(form->model().menu(MenuId::mnuStartdateiEinAus).checked) << "the switch itself is unchanged";

    form = std::make_unique<TipWindow>(services());
    start();
    EXPECT_EQ(form->model().Text1.text(), "Startvers") << "only the start it was named for";
}

TEST_F(StartUp, AMissingFileNamedAtStartIsReportedUnderItsOwnName)
{
    folder.write("TIPP_DES_TAGES.TXT", "\r\nStandard");
    const std::string missing = programFile("fehlt/Verse.txt");
    form->setStartFile(missing);
    start();
    EXPECT_EQ(form->currentFile().path, missing);
    EXPECT_EQ(form->model().panel1.text, missing + " Nicht gefunden.");
    EXPECT_EQ(form->model().panel2.text, "?");
    EXPECT_TRUE(form->model().Text1.text().starts_with("Nicht gefunden:\r\n" + missing + "\r\n"));
    EXPECT_EQ(settings.get(section::kMerkListe, "Recent1", "<missing>"), "<missing>");
}

TEST_F(StartUp, AFolderNamedAtStartIsNamedForWhatItIsAndNotRemembered)
{
    folder.write("TIPP_DES_TAGES.TXT", "\r\nStandard");
    const std::string last = folder.write("letzte.txt", "\r\nLetzter Vers");
    presetOption(settings, option::kLetzteDatei, last);
    const std::string named = (folder.path() / "Texte").string();
    std::filesystem::create_directory(named);
    form->setStartFile(named);
    start();
    EXPECT_EQ(form->model().panel1.text, named + " ist ein Ordner");
    EXPECT_EQ(form->model().panel2.text, "?");
    EXPECT_TRUE(form->model().Text1.text().starts_with(named + " ist ein Ordner\r\n"));
    EXPECT_EQ(settings.get(section::kMerkListe, "Recent1", "<missing>"), "<missing>");
    form->Form_Unload();
    EXPECT_EQ(option(option::kLetzteDatei), last) << "the user's last file is kept";
}

TEST_F(StartUp, SwitchOnWithoutAStartFileFallsBackToTheDefaultFile)
{
    folder.write("TIPP_DES_TAGES.TXT", "\r\nStandard");
    presetOption(settings, option::kStartdateiEinAus, "1");
    start();
    EXPECT_EQ(form->currentFile().path, programFile("TIPP_DES_TAGES.TXT"));
    EXPECT_EQ(form->model().Text1.text(), "Standard");
}

TEST_F(StartUp, ClosingRemembersTheFileAndTheNextStartDrawsFromIt)
{
    folder.write("TIPP_DES_TAGES.TXT", "\r\nStandard");
    start();
    form->cmdOK_Click();
    EXPECT_TRUE(form->model().closeRequested);
    form->Form_Unload();
    EXPECT_EQ(option(option::kLetzteDatei), programFile("TIPP_DES_TAGES.TXT"));

    const std::string other = folder.write("andere.txt", "\r\nAnderer Vers");
    presetOption(settings, option::kLetzteDatei, other);
    form = std::make_unique<TipWindow>(services());
    start();
    EXPECT_EQ(form->model().Text1.text(), "Anderer Vers");
}

TEST_F(StartUp, EscBeforeTheFirstTickHoldsTheStartUntilTheTimerRunsAgain)
{
    folder.write("TIPP_DES_TAGES.TXT", "\r\nVers");
    form->Form_Load({15000, 12000});
    form->Form_KeyUp(Key::Escape, NoShift);
    EXPECT_FALSE(form->model().timerRunning);
    EXPECT_EQ(form->startPhase(), StartPhase::Shown) << "no tick, no start";
    form->model().timerRunning = true;
    form->Timer1_Timer();
    EXPECT_EQ(form->model().Text1.text(), "Vers");
}

} // namespace
} // namespace velunor::test
