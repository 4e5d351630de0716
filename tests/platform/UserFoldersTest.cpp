#include "platform/UserFolders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace velunor::test {
namespace {

class UserFolders : public ::testing::Test {
protected:
    EnvironmentLookup lookup()
    {
        return [this](std::string_view name) -> std::optional<std::string> {
            const auto it = variables.find(std::string(name));
            return it == variables.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
    }

    TempFolder home;
    std::map<std::string, std::string> variables{{"HOME", home.string()}};
};

TEST_F(UserFolders, TheDesktopIsReadFromUserDirsAsXdgUserDirsReadsIt)
{
    const std::string h = home.string();
    const struct {
        const char* name;
        std::string_view dirs;
        std::string desktop;
    } cases[] = {
        {"Empty", "", h + "/Desktop"},
        {"BelowHome", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", h + "/Schreibtisch"},
        {"AmongCommentsAndBlanks",
         "# Kommentar\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n  XDG_DESKTOP_DIR = \"$HOME/Tisch\"",
         h + "/Tisch"},
        {"Absolute", "XDG_DESKTOP_DIR=\"/srv/tisch\"\n", "/srv/tisch"},
        {"HomeItself", "XDG_DESKTOP_DIR=\"$HOME\"\n", h},
        {"Escapes", R"(XDG_DESKTOP_DIR="$HOME/Mein \"Tisch\" \\ $x")", h + R"(/Mein "Tisch" \ $x)"},
        {"NeitherHomeNorAbsolute", "XDG_DESKTOP_DIR=\"Tisch\"\n", h + "/Desktop"}, // not valid
        {"LastOneHolds", "XDG_DESKTOP_DIR=\"$HOME/alt\"\nXDG_DESKTOP_DIR=\"$HOME/neu\"\n", h + "/neu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        home.write(".config/user-dirs.dirs", c.dirs);
        EXPECT_EQ(desktopFolder(lookup()), c.desktop);
    }
}

TEST_F(UserFolders, AnAbsoluteXdgConfigHomeHoldsUserDirsAndAutostart)
{
    const TempFolder config;
    config.write("user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    variables["XDG_CONFIG_HOME"] = config.string();
    EXPECT_EQ(desktopFolder(lookup()), home.string() + "/Schreibtisch");
    EXPECT_EQ(autostartFolder(lookup()), config.string() + "/autostart");

    variables["XDG_CONFIG_HOME"] = "relativ/config"; // ignored, as the XDG rules say
    EXPECT_EQ(desktopFolder(lookup()), home.string() + "/Desktop");
    EXPECT_EQ(autostartFolder(lookup()), home.string() + "/.config/autostart");
}

TEST_F(UserFolders, WithoutAHomeThereIsNoFolder)
{
    variables.clear();
    EXPECT_EQ(desktopFolder(lookup()), std::nullopt);
    EXPECT_EQ(autostartFolder(lookup()), std::nullopt);
    EXPECT_EQ(desktopFolder({}), std::nullopt);
}

} // namespace
} // namespace velunor::test
