// The settings store on Windows: the same file, kept whole by the Windows
// atomic replace and lock while other copies of the program read and change it.

#include "paths/PathText.h"
#include "platform/IniSettingsStore.h"
#include "platform/windows/WideText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <windows.h>

namespace velunor {
namespace {

TEST(IniSettingsStoreWindows, ValuesSurviveInAFolderWithUmlauts)
{
    test::TempFolder folder;
    const std::filesystem::path file = folder.path() / u8"Jürgens Einstellungen" / "Velunor_LE.ini";
    {
        IniSettingsStore store(file);
        ASSERT_TRUE(store.save("Optionen", "Nur-Text Schriftgröße", "12"));
        ASSERT_TRUE(store.save("Merk_Liste", "Datei 1", R"(C:\Tipps\Sprüche für heute.txt)"));
    }
    IniSettingsStore reopened(file);
    EXPECT_EQ(reopened.get("Optionen", "Nur-Text Schriftgröße", "0"), "12");
    EXPECT_EQ(reopened.get("Merk_Liste", "Datei 1", ""), R"(C:\Tipps\Sprüche für heute.txt)");
}

TEST(IniSettingsStoreWindows, TwoCopiesChangingAtOnceLoseNothing)
{
    test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "Velunor_LE.ini";
    constexpr int kChanges = 25;
    const auto count = [&](const char* key) {
        IniSettingsStore store(file);
        for (int i = 0; i < kChanges; ++i)
            ASSERT_TRUE(store.update([&](SettingsStore& values) {
                const int now = std::stoi(values.get("Optionen", "Zähler", "0"));
                values.save("Optionen", "Zähler", std::to_string(now + 1));
                values.save("Optionen", key, std::to_string(i + 1));
            }));
    };
    std::thread first(count, "Erste");
    std::thread second(count, "Zweite");
    first.join();
    second.join();

    IniSettingsStore store(file);
    EXPECT_EQ(store.get("Optionen", "Zähler", "0"), std::to_string(2 * kChanges));
    EXPECT_EQ(store.get("Optionen", "Erste", "0"), std::to_string(kChanges));
    EXPECT_EQ(store.get("Optionen", "Zweite", "0"), std::to_string(kChanges));
}

TEST(IniSettingsStoreWindows, ASaveWorksWhileAnotherProgramHasTheFileOpen)
{
    test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "Velunor_LE.ini";
    IniSettingsStore store(file);
    ASSERT_TRUE(store.save("Optionen", "Sekunden", "5"));
    const HANDLE editor = ::CreateFileW(widePath(pathText(file)).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(editor, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(store.save("Optionen", "Sekunden", "30"));
    ::CloseHandle(editor);
    EXPECT_EQ(IniSettingsStore(file).get("Optionen", "Sekunden", "0"), "30");
}

TEST(IniSettingsStoreWindows, WithoutAFolderTheMessageNamesWhatWindowsDidNotSay)
{
    std::vector<std::string> told;
    IniSettingsStore store({}, noLog(), [&](const std::string& message) { told.push_back(message); });
    EXPECT_TRUE(store.save("Optionen", "Sekunden", "5"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0],
              "Die Einstellungen können nicht gespeichert werden: Es ist kein Ordner für sie bekannt "
              "(Windows nennt keinen Ordner für Anwendungsdaten). Sie gelten, bis das Programm endet.");
}

} // namespace
} // namespace velunor
