#include "platform/KnownFolderLookup.h"
#include "support/NamedRows.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace velunor::test {
namespace {

using Variables = std::map<std::string, std::string>;

EnvironmentLookup lookupIn(const Variables& variables)
{
    return [&variables](std::string_view name) -> std::optional<std::string> {
        const auto it = variables.find(std::string(name));
        return it == variables.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

void expectFolders(const KnownFolders& found, const KnownFolders& expected)
{
    EXPECT_EQ(found.settings, expected.settings);
    EXPECT_EQ(found.data, expected.data);
    EXPECT_EQ(found.cache, expected.cache);
    EXPECT_EQ(found.desktop, expected.desktop);
    EXPECT_EQ(found.autostart, expected.autostart);
    EXPECT_EQ(found.userUnits, expected.userUnits);
}

// None of these folders exists, so no user-dirs.dirs is read.
struct RuleRow {
    const char* name;
    Variables variables;
    KnownFolders folders;
};

class KnownFolderRule : public testing::TestWithParam<RuleRow> {};

TEST_P(KnownFolderRule, AbsoluteXdgVariablesWinThenTheHomeFolderThenNothing)
{
    expectFolders(findKnownFolders(lookupIn(GetParam().variables)), GetParam().folders);
}

const KnownFolders kBelowHome{
    "/nirgends/heim/.config/Velunor_LE", "/nirgends/heim/.local/share/Velunor_LE",
    "/nirgends/heim/.cache/Velunor_LE",  "/nirgends/heim/Desktop",
    "/nirgends/heim/.config/autostart",  "/nirgends/heim/.config/systemd/user",
};
const Variables kAbsoluteXdg{
    {"XDG_CONFIG_HOME", "/nirgends/konfig"},
    {"XDG_DATA_HOME", "/nirgends/daten"},
    {"XDG_CACHE_HOME", "/nirgends/zwischen"},
};

const RuleRow kRules[] = {
    {"HomeOnly", {{"HOME", "/nirgends/heim"}}, kBelowHome},
    {"AbsoluteXdgVariables",
     {{"HOME", "/nirgends/heim"},
      {"XDG_CONFIG_HOME", "/nirgends/konfig"},
      {"XDG_DATA_HOME", "/nirgends/daten"},
      {"XDG_CACHE_HOME", "/nirgends/zwischen"}},
     {"/nirgends/konfig/Velunor_LE", "/nirgends/daten/Velunor_LE", "/nirgends/zwischen/Velunor_LE",
      "/nirgends/heim/Desktop", "/nirgends/konfig/autostart", "/nirgends/konfig/systemd/user"}},
    {"RelativeXdgVariablesAreIgnored",
     {{"HOME", "/nirgends/heim"},
      {"XDG_CONFIG_HOME", "konfig"},
      {"XDG_DATA_HOME", "daten"},
      {"XDG_CACHE_HOME", "~/zwischen"}},
     kBelowHome},
    {"EmptyXdgVariablesAreIgnored",
     {{"HOME", "/nirgends/heim"}, {"XDG_CONFIG_HOME", ""}, {"XDG_DATA_HOME", ""}, {"XDG_CACHE_HOME", ""}},
     kBelowHome},
    // Without a home, a desktop could only come from an absolute line of user-dirs.dirs.
    {"XdgVariablesWithoutHome",
     kAbsoluteXdg,
     {"/nirgends/konfig/Velunor_LE", "/nirgends/daten/Velunor_LE", "/nirgends/zwischen/Velunor_LE", "",
      "/nirgends/konfig/autostart", "/nirgends/konfig/systemd/user"}},
    {"RelativeHomeNamesNoFolder", {{"HOME", "heim"}}, {}},
    {"EmptyHomeNamesNoFolder", {{"HOME", ""}}, {}},
    {"NoVariables", {}, {}},
};
INSTANTIATE_TEST_SUITE_P(KnownFolders, KnownFolderRule, testing::ValuesIn(kRules), RowName{});

TEST(KnownFolders, WithoutAnEnvironmentNoFolderIsKnown)
{
    expectFolders(findKnownFolders({}), {});
}

class DesktopFolder : public ::testing::Test {
protected:
    std::string desktop() { return findKnownFolders(lookupIn(variables)).desktop; }

    TempFolder home;
    Variables variables{{"HOME", home.string()}};
};

TEST_F(DesktopFolder, IsReadFromUserDirsAsXdgUserDirsReadsIt)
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
        EXPECT_EQ(desktop(), c.desktop);
    }
}

TEST_F(DesktopFolder, UserDirsIsReadFromAnAbsoluteXdgConfigHome)
{
    const TempFolder config;
    config.write("user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    home.write(".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Tisch\"\n");
    variables["XDG_CONFIG_HOME"] = config.string();
    EXPECT_EQ(desktop(), home.string() + "/Schreibtisch");

    variables["XDG_CONFIG_HOME"] = "relativ/config"; // ignored, as the XDG rules say
    EXPECT_EQ(desktop(), home.string() + "/Tisch");
}

TEST_F(DesktopFolder, WithoutAHomeOnlyAnAbsoluteLineNamesIt)
{
    const TempFolder config;
    variables = {{"XDG_CONFIG_HOME", config.string()}};
    config.write("user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    EXPECT_EQ(desktop(), "");
    config.write("user-dirs.dirs", "XDG_DESKTOP_DIR=\"/srv/tisch\"\n");
    EXPECT_EQ(desktop(), "/srv/tisch");
}

} // namespace
} // namespace velunor::test
