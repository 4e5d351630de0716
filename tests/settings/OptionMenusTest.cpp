/*
 * Tests the option menu commands on a started form: seconds interval, start-file switch, window
 * position, plain-text zoom, the settings listing and reset, and the drawing switches. OptionMenus
 * writes a small text file into the fixture folder before start(). Throughout, a menu shows a
 * choice only once the store has taken it, so failed writes leave check marks, the timer and the
 * font size as they were.
 */
#include "core/ListedText.h"
#include "core/Options.h"
#include "files/RecentFiles.h"
#include "settings/MenuSynchronisation.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

namespace velunor::test {
namespace {

class OptionMenus : public FormFixture {
protected:
    void SetUp() override
    {
        // A small file with CR LF breaks that exists before start() runs.
        folder.write("TIPP_DES_TAGES.TXT", "\r\neins\r\nzwei");
        start();
    }
};

TEST_F(OptionMenus, ChoosingTheCheckedIntervalSwitchesAutoAdvanceOff)
{
    form->menuClicked(MenuId::mnuHTMLSekunden30);
    EXPECT_EQ(option(option::kSekunden), "30");
    EXPECT_TRUE(form->model().timerRunning);
    EXPECT_TRUE(form->model().menu(MenuId::mnuHTMLSekunden30).checked);

    // Choosing another interval moves the check mark, so only one seconds item is checked at a
    // time.
    form->menuClicked(MenuId::mnuHTMLSekunden60);
    EXPECT_EQ(option(option::kSekunden), "60");
    EXPECT_FALSE(form->model().menu(MenuId::mnuHTMLSekunden30).checked);
    EXPECT_TRUE(form->model().menu(MenuId::mnuHTMLSekunden60).checked);

    form->menuClicked(MenuId::mnuHTMLSekunden60);
    EXPECT_EQ(option(option::kSekunden), "0");
    EXPECT_FALSE(form->model().timerRunning);
    EXPECT_FALSE(form->model().menu(MenuId::mnuHTMLSekunden60).checked);
}

TEST_F(OptionMenus, TheStartFileSwitchMarksTheStatusLineAndKeepsTheShownFile)
{
    const std::string shown = form->model().Text1.text();
    form->menuClicked(MenuId::mnuStartdateiEinAus);
    EXPECT_EQ(option(option::kStartdateiEinAus), "1");
    EXPECT_TRUE(form->model().panel1.text.ends_with("   SD"));
    // The switch changes only the stored option and the status line; the shown text stays as it
    // was.
    EXPECT_EQ(form->model().Text1.text(), shown);
    form->menuClicked(MenuId::mnuStartdateiEinAus);
    EXPECT_EQ(option(option::kStartdateiEinAus), "0");
    EXPECT_FALSE(form->model().panel1.text.ends_with("SD"));
}

TEST_F(OptionMenus, TheWindowPositionIsSavedThenForgottenButNeverDeleted)
{
    form->model().geometry = {2000, 1500, 7000, 6000};
    // Checking the item stores the current geometry; its first and last values appear under
    // kFensterPosLinks and kFensterPosHoehe.
    form->menuClicked(MenuId::mnuFensterposition);
    EXPECT_TRUE(form->model().menu(MenuId::mnuFensterposition).checked);
    EXPECT_EQ(option(option::kFensterPosLinks), "2000");
    EXPECT_EQ(option(option::kFensterPosHoehe), "6000");

    // Switching off writes "0" to all four keys instead of removing them.
    form->menuClicked(MenuId::mnuFensterposition);
    EXPECT_FALSE(form->model().menu(MenuId::mnuFensterposition).checked);
    for (std::string_view name : {option::kFensterPosLinks.name, option::kFensterPosOben.name,
                                  option::kFensterPosWeite.name, option::kFensterPosHoehe.name})
        EXPECT_EQ(option(name), "0") << name;
}

TEST_F(OptionMenus, PlainTextZoomStepsFromTheStoredSize)
{
    // Three steps up from the standard size of 10 give 13, one point per step.
    for (int i = 0; i < 3; ++i)
        form->menuClicked(MenuId::mnuTextgroesser);
    EXPECT_EQ(form->model().Text1.fontSize(), 13);
    EXPECT_EQ(option(option::kNurTextSchriftgroesse), "13");
    EXPECT_TRUE(form->model().panel1.text.ends_with("Zoom:13"));

    form->menuClicked(MenuId::mnuTextStandard);
    EXPECT_EQ(form->model().Text1.fontSize(), 10);
    EXPECT_EQ(option(option::kNurTextSchriftgroesse), "10");
    EXPECT_TRUE(form->model().panel1.text.ends_with("Zoom:13")) << "the figure changes with the next entry";

    presetOption(settings, option::kNurTextSchriftgroesse, "1");
    form->menuClicked(MenuId::mnuTextkleiner);
    EXPECT_EQ(option(option::kNurTextSchriftgroesse), "1") << "a size the view refuses is not stored";
}

TEST_F(OptionMenus, WhatCannotBeStoredIsNotShownAsChosen)
{
    presetOption(settings, option::kNurTextSchriftgroesse, "12");
    // After einlesen with 12 stored, the view shows size 12, and the failing zoom step must keep
    // that size.
    form->einlesen();
    settings.failWrites = true;

    form->menuClicked(MenuId::mnuHTMLSekunden30);
    EXPECT_FALSE(form->model().menu(MenuId::mnuHTMLSekunden30).checked);
    EXPECT_FALSE(form->model().timerRunning);

    form->menuClicked(MenuId::mnuFensterposition);
    EXPECT_FALSE(form->model().menu(MenuId::mnuFensterposition).checked);

    form->menuClicked(MenuId::mnuTextgroesser);
    EXPECT_EQ(option(option::kNurTextSchriftgroesse), "12");
    EXPECT_EQ(form->model().Text1.fontSize(), 12);
}

TEST_F(OptionMenus, ZoomLeavesOtherKindsOfFileAlone)
{
    // With an .htm file current, zoom writes neither size option; "<missing>" marks a key that was
    // never written.
    FormScene::currentFile(*form, programFile("Seite.htm"));
    form->menuClicked(MenuId::mnuTextgroesser);
    EXPECT_EQ(option(option::kNurTextSchriftgroesse), "<missing>");
    EXPECT_EQ(option(option::kRtfTextSchriftgroessePlus), "<missing>");
}

TEST_F(OptionMenus, TheSettingsCommandListsTheOptionsAndDeletesThemOnOk)
{
    presetOption(settings, option::kSekunden, "30");
    presetOption(settings, option::kDatei3, "/home/u/Seite.htm");
    Menuechecken(*form);

    // Answers are used in order, one for each message box shown.
    dialogs.answers = {MessageAnswer::Cancel};
    form->menuClicked(MenuId::mnuStandardeinstellungen);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The listing is key = value lines with CR LF breaks, then a blank line and the question.
    // Cancel leaves every option stored.
    EXPECT_EQ(dialogs.messages[0].text,
              "Sekunden = 30\r\nDatei 3 = /home/u/Seite.htm\r\n\r\nEinstellungen löschen?");
    EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(option(option::kSekunden), "30");

    dialogs.answers = {MessageAnswer::Ok};
    form->menuClicked(MenuId::mnuStandardeinstellungen);
    EXPECT_TRUE(settings.getAll(section::kOptionen).empty());
    EXPECT_FALSE(form->model().timerRunning);
    EXPECT_EQ(dialogs.messages.size(), 2u) << "an empty recent-file list asks nothing more";

    // With nothing left, the command only reports that no settings were found, with a single OK
    // button.
    form->menuClicked(MenuId::mnuStandardeinstellungen);
    EXPECT_EQ(dialogs.messages.back().text, "keine Einstellungen gefunden");
    EXPECT_EQ(dialogs.messages.back().buttons, MessageButtons::Ok);
}

TEST_F(OptionMenus, TheSettingsResetAsksAboutARecentFileListToo)
{
    // A stored recent file read through RecentDateien gives a non-empty list, so the reset asks a
    // second question. Cancel there keeps the list, while the options are still deleted.
    settings.save(section::kMerkListe, "Recent1", programFile("TIPP_DES_TAGES.TXT"));
    (void)RecentDateien(*form);
    presetOption(settings, option::kSekunden, "5");
    dialogs.answers = {MessageAnswer::Ok, MessageAnswer::Cancel};
    form->menuClicked(MenuId::mnuStandardeinstellungen);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].text.starts_with("Die Merk-Liste"));
    EXPECT_EQ(settings.get(section::kMerkListe, "Recent1", "1"), programFile("TIPP_DES_TAGES.TXT"));
    EXPECT_TRUE(settings.getAll(section::kOptionen).empty());
}

// The switches of how entries are drawn: off by default, stored as the others, listed and reset with them.
struct DrawSwitchRow {
    const char* name;
    MenuId item;
    NumberOption option;
};

class DrawSwitch : public OptionMenus, public testing::WithParamInterface<DrawSwitchRow> {};

TEST_P(DrawSwitch, IsStoredCheckedListedAndReset)
{
    // stored is the row's NumberOption; its name is the key that appears in the listing.
    const auto& [name, item, stored] = GetParam();
    EXPECT_FALSE(form->model().menu(item).checked);
    form->menuClicked(item);
    EXPECT_EQ(option(stored), "1");
    EXPECT_TRUE(form->model().menu(item).checked);

    dialogs.answers = {MessageAnswer::Ok};
    form->menuClicked(MenuId::mnuStandardeinstellungen);
    EXPECT_NE(dialogs.messages.at(0).text.find(std::string(stored.name) + " = 1\r\n"), std::string::npos);
    EXPECT_EQ(option(stored), "<missing>");
    EXPECT_FALSE(form->model().menu(item).checked);

    // After the reset, two clicks store "0" rather than removing the key, and leave the item
    // unchecked.
    form->menuClicked(item);
    form->menuClicked(item);
    EXPECT_EQ(option(stored), "0");
    EXPECT_FALSE(form->model().menu(item).checked);
}

const DrawSwitchRow kDrawSwitches[] = {
    {"Ein Wort pro Tag", MenuId::mnuEinWortProTag, option::kEinWortProTag},
    {"Ohne Wiederholung", MenuId::mnuOhneWiederholung, option::kOhneWiederholung},
};
INSTANTIATE_TEST_SUITE_P(OptionMenus, DrawSwitch, testing::ValuesIn(kDrawSwitches), RowName{});

// Another tool's key or a pasted path can make a value megabytes long; the
// listing shows its beginning, so the box opens at once, and the store keeps it whole.
struct LongValueRow {
    const char* name;
    std::size_t bytes;
};

class LongValueListing : public OptionMenus, public testing::WithParamInterface<LongValueRow> {};

TEST_P(LongValueListing, TheSettingsListingShowsABoundedBeginning)
{
    // One key of up to 2 MiB. The listing shows at most kMaximumListedCharacters of it, adds an
    // ellipsis only when cut, and the store keeps every byte.
    const std::string value(GetParam().bytes, 'x');
    settings.save(section::kOptionen, "fremd", value);
    dialogs.answers = {MessageAnswer::Cancel};
    form->menuClicked(MenuId::mnuStandardeinstellungen);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const std::string& text = dialogs.messages[0].text;
    const std::string shown = value.substr(0, std::min<std::size_t>(value.size(), kMaximumListedCharacters));
    const std::string cut = value.size() > kMaximumListedCharacters ? "…" : "";
    EXPECT_EQ(text, "fremd = " + shown + cut + "\r\n\r\nEinstellungen löschen?");
    EXPECT_EQ(settings.get(section::kOptionen, "fremd", ""), value);
}

// 1 << 10 is 1024 bytes and 2 << 20 is 2,097,152 bytes.
const LongValueRow kLongValues[] = {
    {"empty", 0}, {"one KiB", 1 << 10}, {"one MiB", 1 << 20}, {"two MiB", 2 << 20}};
INSTANTIATE_TEST_SUITE_P(OptionMenus, LongValueListing, testing::ValuesIn(kLongValues), RowName{});

TEST_F(OptionMenus, TheSettingsListingCountsWhatLiesPastItsLines)
{
    // 1000 keys in all. The listing shows the first 50, keys 0 to 49 in the order they were saved,
    // and sums up the remaining 950 in one line.
    for (int key = 0; key < 1'000; ++key)
        settings.save(section::kOptionen, "Schlüssel " + std::to_string(key), "ü");
    dialogs.answers = {MessageAnswer::Ok};
    form->menuClicked(MenuId::mnuStandardeinstellungen);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const std::string& text = dialogs.messages[0].text;
    EXPECT_TRUE(text.starts_with("Schlüssel 0 = ü\r\nSchlüssel 1 = ü\r\n")) << text.substr(0, 100);
    EXPECT_TRUE(text.ends_with("Schlüssel 49 = ü\r\n… und 950 weitere\r\n\r\nEinstellungen löschen?"));
    EXPECT_TRUE(settings.getAll(section::kOptionen).empty()) << "OK still deletes every key";
}

} // namespace
} // namespace velunor::test
