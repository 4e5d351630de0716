#include "platform/IniSettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velunor {
namespace {

using test::TempFolder;

class IniSettingsStoreTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / "Velunor_LE" / "Velunor_LE.ini"; }
    TempFolder folder;
};

TEST_F(IniSettingsStoreTest, MissingFileGivesDefaultsAndTheFirstSaveCreatesIt)
{
    IniSettingsStore store(file());
    EXPECT_EQ(store.get("Optionen", "letzte Datei", "0"), "0");
    EXPECT_TRUE(store.getAll("Optionen").empty());

    ASSERT_TRUE(store.save("Optionen", "letzte Datei", "/home/u/Tipps.txt"));
    EXPECT_EQ(store.get("Optionen", "letzte Datei", "0"), "/home/u/Tipps.txt");
    EXPECT_TRUE(std::filesystem::exists(file()));
}

TEST_F(IniSettingsStoreTest, KeysAndValuesSurviveExactly)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Nur-Text Schriftgröße", "12"},
        {"Startdatei Ein/Aus", "1"},
        {"FensterPosHöhe", "5460"},
        {"Datei 1", "/home/u/Verse = Sprüche; #1.txt"},
        {"Datei 2", "   führende Blanks und ÄÖÜß €"},
        {"letzte Datei", "C:\\Texte\\a.txt"},
        {"Zeilen", "eins\nzwei\r\ndrei\\n"},
        {"leer", ""},
        {"[Klammer", "zu]"}, // must not read back as a section
    };
    {
        IniSettingsStore store(file());
        for (const auto& [key, value] : cases)
            ASSERT_TRUE(store.save("Optionen", key, value));
    }
    IniSettingsStore reopened(file());
    for (const auto& [key, value] : cases)
        EXPECT_EQ(reopened.get("Optionen", key, "<missing>"), value) << key;

    const KeyValueList all = reopened.getAll("Optionen");
    ASSERT_EQ(all.size(), std::size(cases));
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].first, cases[i].first) << "keys are listed in the order they were first saved";
}

TEST_F(IniSettingsStoreTest, ReplacingKeepsTheOrderAndDeletingASectionKeepsTheOther)
{
    IniSettingsStore store(file());
    store.save("Optionen", "Sekunden", "5");
    store.save("Merk_Liste", "Recent1", "/a.txt");
    store.save("Optionen", "SchalterDesign", "2");
    store.save("Optionen", "Sekunden", "30");

    const KeyValueList options = store.getAll("Optionen");
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0], (std::pair<std::string, std::string>{"Sekunden", "30"}));

    ASSERT_TRUE(store.deleteSection("Optionen"));
    EXPECT_TRUE(store.getAll("Optionen").empty());
    EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), "0");
    EXPECT_EQ(store.get("Merk_Liste", "Recent1", "1"), "/a.txt");
}

TEST_F(IniSettingsStoreTest, AFileThatIsNoIniAtAllReadsAsEmptyAndIsReplacedOnSave)
{
    constexpr char bytes[] = "\x00\xff\xfe binary = [[ \n\x01\x02=\x03 ]";
    const std::string garbage(bytes, sizeof bytes - 1);
    folder.write("Velunor_LE/Velunor_LE.ini", garbage);
    IniSettingsStore store(file());
    EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), "0");
    EXPECT_TRUE(store.getAll("Optionen").empty());

    ASSERT_TRUE(store.save("Optionen", "Sekunden", "10"));
    EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), "10");
}

TEST_F(IniSettingsStoreTest, AnUnwritablePlaceFailsTheSaveAndLeavesNothingBroken)
{
    // Below a regular file nothing can be created, not even by root.
    const std::string blocker = folder.write("blocker", "x");
    IniSettingsStore store(std::filesystem::path(blocker) / "Velunor_LE.ini");
    EXPECT_FALSE(store.save("Optionen", "Sekunden", "10"));
    EXPECT_FALSE(store.deleteSection("Optionen"));
    EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), "0");
    EXPECT_EQ(test::readFile(blocker), "x");
}

TEST_F(IniSettingsStoreTest, AFailedSaveKeepsTheOldFileWhole)
{
    IniSettingsStore store(file());
    ASSERT_TRUE(store.save("Optionen", "Sekunden", "10"));
    const std::string before = test::readFile(file());

    // A folder where the temporary file would go makes the write fail.
    std::filesystem::path temporary = file();
    temporary += ".tmp." + std::to_string(::getpid());
    std::filesystem::create_directories(temporary);
    EXPECT_FALSE(store.save("Optionen", "Sekunden", "60"));
    std::filesystem::remove_all(temporary);

    EXPECT_EQ(test::readFile(file()), before);
    EXPECT_EQ(store.get("Optionen", "Sekunden", "0"), "10");
}

TEST_F(IniSettingsStoreTest, TwoStoresOnOneFileLoseNothing)
{
    IniSettingsStore first(file());
    IniSettingsStore second(file());
    for (int i = 0; i < 20; ++i) {
        first.save("Optionen", "erster " + std::to_string(i), std::to_string(i));
        second.save("Optionen", "zweiter " + std::to_string(i), std::to_string(i));
    }
    const KeyValueList all = IniSettingsStore(file()).getAll("Optionen");
    EXPECT_EQ(all.size(), 40u);
    EXPECT_EQ(first.get("Optionen", "zweiter 19", ""), "19");
    EXPECT_EQ(second.get("Optionen", "erster 19", ""), "19");
}

TEST(IniSettingsStorePath, FollowsXdgConfigHome)
{
    ::setenv("XDG_CONFIG_HOME", "/tmp/velunor-config", 1);
    EXPECT_EQ(IniSettingsStore::defaultPath(), "/tmp/velunor-config/Velunor_LE/Velunor_LE.ini");
    ::setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
    ::setenv("HOME", "/home/nutzer", 1);
    EXPECT_EQ(IniSettingsStore::defaultPath(), "/home/nutzer/.config/Velunor_LE/Velunor_LE.ini");
    ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace velunor
