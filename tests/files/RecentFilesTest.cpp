#include "files/RecentFiles.h"
#include "core/CodePoints.h"
#include "core/ListedText.h"
#include "core/Options.h"
#include "platform/IniSettingsStore.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

namespace velunor::test {
namespace {

class RecentFiles : public FormFixture {
protected:
    std::string recent(int number) const
    {
        return settings.get(section::kMerkListe, "Recent" + std::to_string(number), "<missing>");
    }
    void store(int number, std::string_view path)
    {
        settings.save(section::kMerkListe, "Recent" + std::to_string(number), path);
    }
    void pick(const std::string& path)
    {
        dialogs.files.push_back(path);
        form->menuClicked(MenuId::mnuOeffnen);
    }
    const MenuItemState& item(int number) const { return form->model().menu(recentMenu(number)); }
    // How many entries the list holds, as the file menu counts them.
    int recentCount() { return RecentDateien(*form); }
};

struct StoredListRow {
    const char* name;
    std::vector<const char*> stored; // nullptr: no such key
    std::vector<std::string> captions;
};

class StoredList : public RecentFiles, public testing::WithParamInterface<StoredListRow> {};

TEST_P(StoredList, TheRebuildShowsEntriesUpToTheFirstGapOrFileNamedOne)
{
    const StoredListRow& c = GetParam();
    for (std::size_t i = 0; i < c.stored.size(); ++i)
        if (c.stored[i])
            store(static_cast<int>(i) + 1, c.stored[i]);

    EXPECT_EQ(RecentDateien(*form), static_cast<int>(c.captions.size()));
    for (int number = 1; number <= 9; ++number) {
        const bool shown = number <= static_cast<int>(c.captions.size());
        EXPECT_EQ(item(number).visible, shown) << number;
        if (shown) {
            EXPECT_EQ(item(number).caption, c.captions[number - 1]) << number;
        }
    }
    EXPECT_TRUE(form->model().menu(MenuId::LinieRecent).visible);
    EXPECT_EQ(form->model().menu(MenuId::mnuRecentListeloeschen).enabled, !c.captions.empty());
}

const StoredListRow kStoredLists[] = {
    {"empty", {}, {}},
    {"three", {"/a/x.txt", "/b/y.txt", "/c/z.rtf"}, {"x.txt", "y.txt", "z.rtf"}},
    {"gap at 3", {"/a/x.txt", "/b/y.txt", nullptr, "/d/w.txt"}, {"x.txt", "y.txt"}},
    {"named 1", {"/a/x.txt", "/b/1", "/c/y.txt"}, {"x.txt"}},
    {"same name twice", {"/a/x.txt", "/b/x.txt"}, {"x.txt", "x.txt"}},
};
INSTANTIATE_TEST_SUITE_P(RecentFiles, StoredList, testing::ValuesIn(kStoredLists), RowName{});

TEST_F(RecentFiles, TheListFillsToNineThenDropsTheOldest)
{
    std::vector<std::string> files;
    for (int i = 1; i <= 10; ++i)
        files.push_back(folder.write("Datei" + std::to_string(i) + ".txt", "\r\nzeile"));

    for (int i = 0; i < 9; ++i)
        pick(files[i]);
    for (int number = 1; number <= 9; ++number) {
        EXPECT_EQ(recent(number), files[number - 1]);
        EXPECT_EQ(item(number).caption, "Datei" + std::to_string(number) + ".txt");
    }

    pick(files[9]);
    for (int number = 1; number <= 9; ++number)
        EXPECT_EQ(recent(number), files[number]) << number;
    EXPECT_EQ(recent(10), "<missing>");
    EXPECT_EQ(recentCount(), 9);
    EXPECT_EQ(item(9).caption, "Datei10.txt") << "the newest stands at the top";
    EXPECT_EQ(item(1).caption, "Datei2.txt");
}

TEST_F(RecentFiles, APickAfterAGapFillsIt)
{
    store(1, "/a/x.txt");
    store(2, "/b/y.txt");
    store(4, "/d/w.txt");
    (void)RecentDateien(*form);
    const std::string picked = folder.write("neu.txt", "\r\nneu");
    pick(picked);
    EXPECT_EQ(recent(3), picked);
    EXPECT_EQ(recent(4), "/d/w.txt");
    EXPECT_EQ(recentCount(), 4) << "the gap is closed, so the old fourth entry shows again";
}

TEST_F(RecentFiles, PickingTheSameFileAgainAddsItAgain)
{
    const std::string file = folder.write("Verse.txt", "\r\nvers");
    pick(file);
    pick(file);
    EXPECT_EQ(recent(1), file);
    EXPECT_EQ(recent(2), file);
    EXPECT_EQ(recentCount(), 2);
}

TEST_F(RecentFiles, OpeningAnEntryRemembersItByKindAndKeepsTheList)
{
    const std::string existing = folder.write("Vorhanden.txt", "\r\nvorhanden");
    const struct {
        std::string path;
        std::string_view fileKey;
    } cases[] = {
        {existing, option::kDatei1.name},    {"/x/b.RTF", option::kDatei2.name},
        {"/x/c.rtfd", option::kDatei2.name}, // the first three letters decide here
        {"/x/d.htm", option::kDatei1.name},  {"/x/e", option::kDatei1.name},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        store(static_cast<int>(i) + 1, cases[i].path);
    (void)RecentDateien(*form);
    const KeyValueList before = settings.getAll(section::kMerkListe);

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].path);
        const int number = static_cast<int>(i) + 1;
        settings.deleteSection(section::kOptionen);
        const int reseeds = random.reseeds;
        form->menuClicked(recentMenu(number));
        EXPECT_EQ(option(cases[i].fileKey), cases[i].path);
        EXPECT_EQ(settings.getAll(section::kOptionen).size(), 1u);
        EXPECT_GT(random.reseeds, reseeds);
    }
    EXPECT_EQ(settings.getAll(section::kMerkListe), before);
    EXPECT_EQ(recentCount(), 5);

    form->menuClicked(MenuId::mnuRecent1);
    EXPECT_EQ(form->currentFile().path, existing);

    form->menuClicked(MenuId::mnuRecent8);
    EXPECT_EQ(option(option::kDatei1), "Nicht gefunden.");
    EXPECT_EQ(form->currentFile().path, programFile("TIPP_DES_TAGES.TXT"));
}

TEST_F(RecentFiles, TheClearCommandListsAllNineLinesAndClearsOnlyOnOk)
{
    store(1, "/a/x.txt");
    store(2, "/b/y.rtf");
    (void)RecentDateien(*form);

    form->menuClicked(MenuId::mnuRecentListeloeschen);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const FakeDialogs::Message& question = dialogs.messages[0];
    EXPECT_EQ(
        question.text,
        "Die Merk-Liste mit den bisher geöffneten Dateien löschen? (Die Dateien bleiben unberührt)\r\n\r\n"
        "1 /a/x.txt\r\n2 /b/y.rtf\r\n3 \r\n4 \r\n5 \r\n6 \r\n7 \r\n8 \r\n9 \r\n");
    EXPECT_EQ(question.title, "Velunor_LE - Merkliste");
    EXPECT_EQ(question.buttons, MessageButtons::OkCancel);
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(recent(2), "/b/y.rtf") << "Cancel keeps the list";
    EXPECT_TRUE(item(2).visible);

    dialogs.answers.push_back(MessageAnswer::Ok);
    form->menuClicked(MenuId::mnuRecentListeloeschen);
    EXPECT_TRUE(settings.getAll(section::kMerkListe).empty());
    for (int number = 1; number <= 9; ++number) {
        EXPECT_FALSE(item(number).visible);
        EXPECT_EQ(item(number).caption, "");
    }
    EXPECT_EQ(recentCount(), 0);
    EXPECT_FALSE(form->model().menu(MenuId::mnuRecentListeloeschen).enabled);

    const std::string picked = folder.write("neu.txt", "\r\nneu");
    pick(picked);
    EXPECT_EQ(recent(1), picked) << "a cleared list starts again at entry 1";
}

TEST_F(RecentFiles, TheClearCommandListsALongPathByItsBeginning)
{
    const std::string path = "/" + std::string(1 << 20, 'p') + ".txt";
    store(1, path);
    form->menuClicked(MenuId::mnuRecentListeloeschen);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const std::string& text = dialogs.messages[0].text;
    EXPECT_NE(text.find("\r\n1 " + path.substr(0, kMaximumListedCharacters) + "…\r\n2 \r\n"),
              std::string::npos);
    EXPECT_LT(text.size(), 1000u);
    EXPECT_EQ(recent(1), path) << "Cancel keeps the whole path";
}

struct LongPathRow {
    const char* name;
    std::string path;
    std::string caption;
    std::string toolTip;
};

std::string repeated(std::string_view text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

const std::string kDeepFolder = "/" + std::string(2 << 20, 'o');
const std::string kLongName = std::string(2 << 20, 'n') + "ä.txt";

const LongPathRow kLongPaths[] = {
    {"short path shows whole", "/home/ute/Tipps/Verse.txt", "Verse.txt", "/home/ute/Tipps/Verse.txt"},
    {"2 MiB of folders keep the name whole", kDeepFolder + "/Verse.txt", "Verse.txt",
     "/" + std::string(2047, 'o') + "…" + std::string(2037, 'o') + "/Verse.txt"},
    {"2 MiB name keeps its beginning and end", "/t/" + kLongName,
     std::string(60, 'n') + "…" + std::string(54, 'n') + "ä.txt",
     "/t/" + std::string(2045, 'n') + "…" + std::string(2042, 'n') + "ä.txt"},
    {"characters are never split", "/t/" + repeated("ä", 300), repeated("ä", 60) + "…" + repeated("ä", 59),
     "/t/" + repeated("ä", 300)},
};

class LongRecentPath : public RecentFiles, public testing::WithParamInterface<LongPathRow> {};

TEST_P(LongRecentPath, TheCaptionIsCutToAReadableLengthAndTheStoreKeepsItWhole)
{
    store(1, GetParam().path);
    ASSERT_EQ(recentCount(), 1);
    EXPECT_EQ(recent(1), GetParam().path);
    EXPECT_EQ(item(1).caption, GetParam().caption);
    EXPECT_EQ(item(1).toolTip, GetParam().toolTip);
    EXPECT_LE(codePointPrefix(item(1).caption, SIZE_MAX).codePoints, kMaximumCaptionCharacters);
    EXPECT_LE(codePointPrefix(item(1).toolTip, SIZE_MAX).codePoints, kMaximumTipCharacters);
}

INSTANTIATE_TEST_SUITE_P(RecentFiles, LongRecentPath, testing::ValuesIn(kLongPaths), RowName{});

TEST_F(RecentFiles, TwoRunningCopiesPickingInTurnsLoseNoEntry)
{
    const std::string settingsFile = (folder.path() / "Velunor_LE.ini").string();
    const struct {
        const char* name;
        std::string picks; // who picks the next file, each copy with the list it read at its start
    } cases[] = {
        {"A then B", "AB"},
        {"alternating", "ABAB"},
        {"runs", "AAABBA"},
        {"past the limit", "ABABABABABAB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(settingsFile);
        IniSettingsStore storeA(settingsFile);
        IniSettingsStore storeB(settingsFile);
        TipWindow a({storeA, clock, random, events, locale, dialogs, shell, files, folder.string()});
        TipWindow b({storeB, clock, random, events, locale, dialogs, shell, files, folder.string()});
        (void)RecentDateien(a);
        (void)RecentDateien(b);

        std::vector<std::string> picked;
        for (char who : c.picks) {
            picked.push_back(
                folder.write("von_" + std::string(1, who) + std::to_string(picked.size()) + ".txt", "\r\nx"));
            dialogs.files.push_back(picked.back());
            (who == 'A' ? a : b).menuClicked(MenuId::mnuOeffnen);
        }

        const std::size_t kept = std::min<std::size_t>(picked.size(), 9);
        for (std::size_t i = 0; i < kept; ++i)
            EXPECT_EQ(storeA.get(section::kMerkListe, "Recent" + std::to_string(i + 1), "<missing>"),
                      picked[picked.size() - kept + i])
                << i + 1;
        EXPECT_EQ(storeA.getAll(section::kMerkListe).size(), kept);
    }
}

} // namespace
} // namespace velunor::test
