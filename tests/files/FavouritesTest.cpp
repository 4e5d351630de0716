#include "core/Options.h"
#include "files/FavouriteEntries.h"
#include "rtf/RtfReader.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

#include <unistd.h>

namespace velunor::test {
namespace {

struct EntryRow {
    const char* name;
    const char* fileName;
    std::string content;   // its first entry is the one kept
    std::string favourite; // the favourites file
    std::string kept;      // what that file holds afterwards
};

const std::string kRtfVerse = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                              "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                              "\\pard\\f0\\fs24 \\b R\\'f6m 7\\b0  \\cf1 Ich elender\\cf0  Mensch!\\par\r\n"
                              "Zweiter Vers\\par\r\n}\r\n";

const EntryRow kEntries[] = {
    {"plain line in Windows-1252", "Verse.txt",
     "Gr\xfc\xdf"
     "e aus K\xf6ln\r\nZweite Zeile\r\n",
     "Favoriten.txt", "Grüße aus Köln\n%\n"},
    {"saying of several lines", "sprueche", "Erste Zeile,\n\tzweite Zeile.\n\t\t-- Autor\n%\nNoch einer\n%\n",
     "Favoriten.txt", "Erste Zeile,\n\tzweite Zeile.\n\t\t-- Autor\n%\n"},
    {"RTF paragraph with its formatting", "Verse.rtf", kRtfVerse, "Favoriten.rtf", ""},
    {"RTF paragraph LibreOffice wrote", "Verse.rtf",
     readFile(std::string(VELUNOR_TEST_DATA) + "/rtf/libreoffice.rtf"), "Favoriten.rtf", ""},
};

class Favourites : public FormFixture, public testing::WithParamInterface<EntryRow> {
protected:
    // Reads the whole file and shows its first entry.
    void show(const std::string& path)
    {
        FormScene::loadMode(*form, LoadMode::WholeFile);
        presetOption(settings, path.ends_with(".rtf") ? option::kDatei2 : option::kDatei1, path);
        form->openFile(path);
        FormScene::entryIndex(*form, 1);
        form->DisplayCurrentTip();
    }
    std::string favourites() const { return readFile(programFile(GetParam().favourite)); }
};

TEST_P(Favourites, KeepTheExactEntryThatThenOpensAsATipFile)
{
    show(folder.write(GetParam().fileName, GetParam().content));
    const RichTextView shown = form->model().Text1;
    form->menuClicked(MenuId::mnuMerken);
    EXPECT_EQ(form->model().panel1.text, "Gemerkt in " + std::string(GetParam().favourite));
    if (!GetParam().kept.empty())
        EXPECT_EQ(favourites(), GetParam().kept);

    form->menuClicked(MenuId::mnuFavoriten);
    EXPECT_EQ(form->currentFile().path, programFile(GetParam().favourite));
    EXPECT_EQ(form->paragraphs().size() + form->lines().size(), 1u);
    EXPECT_EQ(form->model().Text1.text(), shown.text());
    EXPECT_EQ(form->model().Text1.document(), shown.document()) << "with its formatting";
}

TEST_P(Favourites, AnEntryIsKeptOnce)
{
    show(folder.write(GetParam().fileName, GetParam().content));
    form->menuClicked(MenuId::mnuMerken);
    const std::string once = favourites();
    form->menuClicked(MenuId::mnuMerken);
    EXPECT_EQ(form->model().panel1.text, "Schon gemerkt in " + std::string(GetParam().favourite));
    EXPECT_EQ(favourites(), once);
    // Kept from the favourites themselves it is the same entry.
    form->menuClicked(MenuId::mnuFavoriten);
    form->menuClicked(MenuId::mnuMerken);
    EXPECT_EQ(form->model().panel1.text, "Schon gemerkt in " + std::string(GetParam().favourite));
}

TEST_P(Favourites, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    const std::string old = GetParam().favourite.ends_with(".rtf") ? "{\\rtf1 Alt\\par}" : "Alt\n%\n";
    folder.write(GetParam().favourite, old);
    // The temporary file of this process cannot be made: a folder of its name is in the way.
    std::filesystem::create_directory(
        programFile(GetParam().favourite + ".tmp." + std::to_string(::getpid())));
    show(folder.write(GetParam().fileName, GetParam().content));
    form->menuClicked(MenuId::mnuMerken);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              GetParam().favourite +
                  " kann nicht gespeichert werden: Der Pfad ist ein Ordner.\r\n"
                  "Der Eintrag wurde nicht gemerkt.");
    EXPECT_EQ(favourites(), old);
}

INSTANTIATE_TEST_SUITE_P(Favourites, Favourites, testing::ValuesIn(kEntries), RowName{});

class FavouriteCommands : public FormFixture {};

TEST_F(FavouriteCommands, AnUnwritableTipFolderLosesNothingAndSaysSo)
{
    const std::string blocker = folder.write("Datei", "");
    const std::string tips = folder.write("Verse.txt", "Ein Vers\n");
    form = std::make_unique<TipWindow>(FakeServices::services(blocker + "/Tipps", clipboard, printer));
    FormScene::loadMode(*form, LoadMode::WholeFile);
    form->openFile(tips);
    form->menuClicked(MenuId::mnuMerken);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.starts_with("Favoriten.txt kann nicht gespeichert werden: "));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(readFile(tips), "Ein Vers\n");
}

TEST_F(FavouriteCommands, AFavouritesFileThatCannotBeReadIsNotWrittenOver)
{
    std::filesystem::create_directory(programFile("Favoriten.txt"));
    std::filesystem::create_directory(programFile("Favoriten.txt/Inhalt"));
    FormScene::loadMode(*form, LoadMode::WholeFile);
    form->openFile(folder.write("Verse.txt", "Ein Vers\n"));
    form->menuClicked(MenuId::mnuMerken);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Favoriten.txt kann nicht gelesen werden: Der Pfad ist ein Ordner.\r\n"
              "Der Eintrag wurde nicht gemerkt.");
    EXPECT_TRUE(std::filesystem::exists(programFile("Favoriten.txt/Inhalt")));
}

TEST_F(FavouriteCommands, NothingIsKeptWhileTheViewTellsAboutTheFile)
{
    form->openFile(programFile("fehlt.txt"));
    form->menuClicked(MenuId::mnuMerken);
    EXPECT_EQ(form->model().panel1.text, "Kein Eintrag zum Merken.");
    form->menuClicked(MenuId::mnuFavoriten);
    EXPECT_TRUE(form->model().panel1.text.starts_with("Noch keine Favoriten"));
    EXPECT_FALSE(std::filesystem::exists(programFile("Favoriten.txt")));
}

TEST_F(FavouriteCommands, PlainLinesAndSayingsShareOneCollection)
{
    FormScene::loadMode(*form, LoadMode::WholeFile);
    form->openFile(folder.write("Verse.txt", "Ein Vers\n"));
    form->menuClicked(MenuId::mnuMerken);
    form->openFile(folder.write("sprueche", "Zwei\nZeilen\n%\n"));
    form->menuClicked(MenuId::mnuMerken);
    EXPECT_EQ(readFile(programFile("Favoriten.txt")), "Ein Vers\n%\nZwei\nZeilen\n%\n");
    form->menuClicked(MenuId::mnuFavoriten);
    EXPECT_EQ(form->currentFile().kind, TipKind::Sayings);
    EXPECT_EQ(form->lines().size(), 2u);
}

struct AppendRow {
    const char* name;
    std::string existing;
    std::string content;
};

class TextFavouriteAppend : public testing::TestWithParam<AppendRow> {};

TEST_P(TextFavouriteAppend, TheNewEntryFollowsAClosedLastEntry)
{
    const KeptFavourite kept = keepTextFavourite(GetParam().existing, "Neu\nzweite");
    EXPECT_FALSE(kept.alreadyKept);
    EXPECT_EQ(kept.content, GetParam().content);
}

const AppendRow kAppends[] = {
    {"no file yet", "", "Neu\nzweite\n%\n"},
    {"closed entry", "Alt\n%\n", "Alt\n%\nNeu\nzweite\n%\n"},
    {"entry a user left open", "Alt", "Alt\n%\nNeu\nzweite\n%\n"},
    {"open entry with its line break", "Alt\r\n", "Alt\r\n%\nNeu\nzweite\n%\n"},
    {"closed in CR LF", "Alt\r\n%\r\n", "Alt\r\n%\r\nNeu\nzweite\n%\n"},
};
INSTANTIATE_TEST_SUITE_P(Favourites, TextFavouriteAppend, testing::ValuesIn(kAppends), RowName{});

TEST(TextFavourite, AnEntryIsFoundWhateverTheLineBreaksOfTheFile)
{
    EXPECT_TRUE(keepTextFavourite("Alt\r\n%\r\nNeu\r\nzweite\r\n%\r\n", "Neu\nzweite").alreadyKept);
    EXPECT_FALSE(keepTextFavourite("Neu\n%\nzweite\n%\n", "Neu\nzweite").alreadyKept);
}

} // namespace
} // namespace velunor::test
