#include "platform/ProgramFolder.h"
#include "support/TempFolder.h"
#include "testing/Fakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace velunor::test {
namespace {

namespace fs = std::filesystem;

// An installed program below a temporary prefix, and a home of its own.
class ProgramFolder : public ::testing::Test {
protected:
    ProgramFolder()
    {
        fs::create_directories(root.path() / "prefix/bin");
        fs::create_directories(root.path() / "home");
    }

    EnvironmentLookup lookup()
    {
        return [this](std::string_view name) -> std::optional<std::string> {
            const auto it = variables.find(std::string(name));
            return it == variables.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
    }

    std::string bin() const { return (root.path() / "prefix/bin").string(); }
    fs::path share() const { return root.path() / "prefix/share/Velunor_LE"; }
    fs::path userFolder() const { return root.path() / "home/.local/share/Velunor_LE"; }

    void ship(const std::string& name, std::string_view bytes) const
    {
        root.write("prefix/share/Velunor_LE/" + name, bytes);
    }

    std::string prepare() { return prepareProgramFolder(bin(), lookup(), log); }

    TempFolder root;
    std::map<std::string, std::string> variables{{"HOME", (root.path() / "home").string()}};
    RecordingLog log;
};

TEST_F(ProgramFolder, AWritableFolderWithoutSharedFilesStaysTheProgramFolder)
{
    EXPECT_EQ(prepare(), bin());
    EXPECT_FALSE(fs::exists(userFolder()));
}

TEST_F(ProgramFolder, AnInstalledProgramGetsTheUsersFolderSeededWithTheShippedFiles)
{
    ship("TIPP_DES_TAGES.TXT", "Ein Vers\r\n");
    ship("kleiner katechismus.htm", "<html/>");
    fs::create_directories(share() / "unterordner");

    EXPECT_EQ(prepare(), userFolder().string());
    EXPECT_EQ(readFile(userFolder() / "TIPP_DES_TAGES.TXT"), "Ein Vers\r\n");
    EXPECT_EQ(readFile(userFolder() / "kleiner katechismus.htm"), "<html/>");
    EXPECT_FALSE(fs::exists(userFolder() / "unterordner"));
    EXPECT_TRUE(log.failures.empty());
}

TEST_F(ProgramFolder, SeedingAddsWhatIsMissingAndKeepsWhatTheUserChanged)
{
    ship("TIPP_DES_TAGES.TXT", "ausgeliefert");
    ship("TIPP_DES_TAGES.RTF", "{\\rtf1 neu}");
    root.write("home/.local/share/Velunor_LE/TIPP_DES_TAGES.TXT", "mein eigener Vers");

    EXPECT_EQ(prepare(), userFolder().string());
    EXPECT_EQ(readFile(userFolder() / "TIPP_DES_TAGES.TXT"), "mein eigener Vers");
    EXPECT_EQ(readFile(userFolder() / "TIPP_DES_TAGES.RTF"), "{\\rtf1 neu}");
}

TEST_F(ProgramFolder, TheUsersFolderFollowsXdgDataHomeWhenItIsAbsolute)
{
    ship("TIPP_DES_TAGES.TXT", "x");
    const struct {
        std::string dataHome;
        fs::path folder;
    } cases[] = {
        {(root.path() / "daten").string(), root.path() / "daten/Velunor_LE"},
        {"daten", userFolder()},
        {"", userFolder()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataHome);
        variables["XDG_DATA_HOME"] = c.dataHome;
        EXPECT_EQ(prepare(), c.folder.string());
        EXPECT_TRUE(fs::exists(c.folder / "TIPP_DES_TAGES.TXT"));
    }
}

TEST_F(ProgramFolder, AnUnwritableFolderWithoutSharedFilesGivesAnEmptyUsersFolder)
{
    // Below a regular file nothing can be written, not even by root.
    const std::string blocked = root.write("datei", "") + "/bin";
    EXPECT_EQ(prepareProgramFolder(blocked, lookup(), log), userFolder().string());
    EXPECT_TRUE(fs::is_directory(userFolder()));
    EXPECT_TRUE(fs::is_empty(userFolder()));
}

TEST_F(ProgramFolder, WithoutAUsersFolderTheExecutablesFolderIsKeptAndTheFailureLogged)
{
    ship("TIPP_DES_TAGES.TXT", "x");
    for (const std::string& home : {std::string(), (root.path() / "datei/home").string()}) {
        SCOPED_TRACE(home);
        root.write("datei", "");
        variables["HOME"] = home;
        log.failures.clear();
        EXPECT_EQ(prepare(), bin());
        ASSERT_EQ(log.failures.size(), 1u);
        EXPECT_NE(log.failures[0].find("Cannot create the program folder"), std::string::npos);
    }
}

TEST(SharedDataFolder, LiesBesideTheExecutablesFolder)
{
    EXPECT_EQ(sharedDataFolder("/opt/velunor/bin"), "/opt/velunor/share/Velunor_LE");
    EXPECT_EQ(sharedDataFolder("/tmp/ziel/usr/bin"), "/tmp/ziel/usr/share/Velunor_LE");
}

} // namespace
} // namespace velunor::test
