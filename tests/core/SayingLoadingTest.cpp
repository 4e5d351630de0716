#include "core/Options.h"
#include "sayings/SayingEntries.h"
#include "support/FormFixture.h"
#include "support/StrfileWriter.h"

#include <set>

namespace velunor::test {
namespace {

// Entries of one and of several lines, an attribution line with a tab, a
// line in Windows-1252 and one in UTF-8, a last entry without '%'.
const std::string kCollection = "Kurz und gut.\n"
                                "%\n"
                                "Man mu\xdf wissen, da\xdf Stoff und Form\n"
                                "immer verbunden sind.\n"
                                "\t\t-- Ab\xc3\xa9lard\n"
                                "%\n"
                                "Zuletzt.";

class SayingLoading : public FormFixture {
protected:
    SayingLoading()
    {
        collection = folder.write("zitate", kCollection);
        folder.write("zitate.dat", strfileIndexFor(kCollection));
    }
    void load(LoadMode mode)
    {
        FormScene::loadMode(*form, mode);
        form->openFile(collection);
    }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> list;
        const EntryList& stored = form->lines();
        for (std::size_t i = 1; i <= stored.size(); ++i)
            list.push_back(decodeSaying(stored.at(static_cast<std::int64_t>(i))));
        return list;
    }
    std::string collection;
};

TEST_F(SayingLoading, QuickStartShowsOneWholeEntryAsSprueche)
{
    random.queue = {0.5, 0.0}; // the index's entry 2 of 3, then the draw among what was read
    load(LoadMode::QuickStart);
    // The view holds one paragraph per line.
    EXPECT_EQ(form->model().Text1.text(),
              "Man muß wissen, daß Stoff und Form\r\nimmer verbunden sind.\r\n\t\t-- Abélard");
    EXPECT_EQ(form->model().panel1.text, "zitate    Sprüche  Zoom:10");
    EXPECT_EQ(form->model().panel2.text, "QuickTipp");
    EXPECT_EQ(form->model().checkBoxValue, CheckState::Unchecked);
    EXPECT_EQ(form->model().Text1.fontName(), "Arial");
    EXPECT_FALSE(form->model().busy);
}

TEST_F(SayingLoading, FullReadTakesEveryEntryInOrder)
{
    random.fallback = 0.0;
    load(LoadMode::WholeFile);
    EXPECT_EQ(entries(),
              (std::vector<std::string>{
                  "Kurz und gut.",
                  "Man muß wissen, daß Stoff und Form\nimmer verbunden sind.\n\t\t-- Abélard", "Zuletzt."}));
    EXPECT_EQ(form->model().panel2.text, "1/3");
    EXPECT_EQ(form->model().Text1.text(), "Kurz und gut.");
}

TEST_F(SayingLoading, FullReadYieldsEvery51EntriesAndEscCancels)
{
    std::string text;
    for (int i = 1; i <= 120; ++i)
        text += "Spruch " + std::to_string(i) + "\n\t-- Autor\n%\n";
    collection = folder.write("viele", text);
    std::vector<std::string> progress;
    events.onYield = [&] { progress.push_back(form->model().panel2.text); };
    load(LoadMode::WholeFile);
    EXPECT_EQ(progress, (std::vector<std::string>{"51", "102"}));
    EXPECT_EQ(form->lines().size(), 120u);

    form->model().Text1.setText("vorher");
    events.onYield = [&] { form->Form_KeyUp(Key::Escape, NoShift); };
    load(LoadMode::WholeFile);
    EXPECT_EQ(form->model().panel1.text, "Abgebrochen...");
    EXPECT_LT(form->lines().size(), 120u);
    EXPECT_EQ(form->model().Text1.text(), "vorher");
    EXPECT_FALSE(form->model().busy);
}

TEST_F(SayingLoading, PlainTextZoomApplies)
{
    random.fallback = 0.0;
    load(LoadMode::WholeFile);
    form->menuClicked(MenuId::mnuTextgroesser);
    EXPECT_EQ(form->model().Text1.fontSize(), 11);
    EXPECT_EQ(option(option::kNurTextSchriftgroesse), "11");
    EXPECT_EQ(form->model().panel1.text, "zitate    Sprüche  Zoom:11");
}

TEST_F(SayingLoading, TheKindIsSettledWhenTheFileIsOpened)
{
    random.fallback = 0.0;
    load(LoadMode::WholeFile);
    // Told by its content, which is gone now: stepping still shows sayings, without asking the disk.
    std::filesystem::remove(collection);
    form->CommandVor_Click();
    EXPECT_EQ(form->model().panel1.text, "zitate    Sprüche  Zoom:10");
    EXPECT_EQ(form->model().Text1.text(),
              "Man muß wissen, daß Stoff und Form\r\nimmer verbunden sind.\r\n\t\t-- Abélard");
}

TEST_F(SayingLoading, OpeningACollectionStoresItAsThePlainTextFile)
{
    const std::string rtf = folder.write("Verse.rtf", "{\\rtf1 Vers\\par}");
    dialogs.files = {rtf};
    form->menuClicked(MenuId::mnuOeffnen);
    ASSERT_EQ(form->model().checkBoxValue, CheckState::Greyed);

    random.fallback = 0.0;
    dialogs.files = {collection};
    form->menuClicked(MenuId::mnuOeffnen);
    EXPECT_EQ(form->currentFile().path, collection);
    EXPECT_EQ(option(option::kDatei1), collection);
    EXPECT_EQ(option(option::kDatei2), rtf);
    EXPECT_EQ(settings.get(section::kMerkListe, "Recent2", ""), collection);
    EXPECT_EQ(form->model().checkBoxValue, CheckState::Unchecked);
    EXPECT_EQ(form->model().Text1.text(), "Kurz und gut.");

    dialogs.files = {collection};
    form->menuClicked(MenuId::mnuStartdateiwaehlen);
    EXPECT_EQ(option(option::kStartdatei), collection);
    EXPECT_EQ(form->currentFile().path, collection);
}

TEST_F(SayingLoading, AStaleIndexNeverShowsAFragment)
{
    // The collection was edited after its index was written: same length, other offsets.
    const std::string edited = "Neu.\n%\n" + kCollection.substr(0, kCollection.size() - 7);
    collection = folder.write("zitate", edited);
    for (double r : {0.0, 0.2, 0.4, 0.6, 0.8, 0.99}) {
        random.queue = {r, r, r, r, r, r, r, r, r};
        load(LoadMode::QuickStart);
        const std::string shown = form->model().Text1.text();
        const std::set<std::string> whole = {
            "Neu.", "Kurz und gut.",
            "Man muß wissen, daß Stoff und Form\r\nimmer verbunden sind.\r\n\t\t-- Abélard", "Z"};
        EXPECT_TRUE(whole.contains(shown)) << shown;
    }
}

} // namespace
} // namespace velunor::test
