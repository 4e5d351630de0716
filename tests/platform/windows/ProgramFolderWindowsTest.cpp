// The program's folder on Windows: the tip files lie beside the program, and
// where the user may not write there, in the user's own folder.

#include "platform/LocalFiles.h"
#include "platform/ProgramFolder.h"
#include "support/TempFolder.h"
#include "testing/RecordingLog.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace velunor {
namespace {

namespace fs = std::filesystem;

class ProgramFolderWindows : public testing::Test {
protected:
    ProgramFolderWindows()
    {
        for (const char* name : {"Velunor_LE.exe", "Qt6Core.dll", "TIPP_DES_TAGES.TXT", "TIPP_DES_TAGES.RTF",
                                 "Hilfe.htm", "platforms/qwindows.dll"})
            root.write(std::string("Programme/Velunor_LE/") + name, name);
    }

    std::string program() const { return (root.path() / "Programme" / "Velunor_LE").string(); }
    // Windows keeps users out of "Program Files" by its rights, which Wine
    // does not enforce: a folder in the place of the file that the program
    // tries to make there stands in for them.
    void protect() const
    {
        fs::create_directory(root.path() / "Programme" / "Velunor_LE" /
                             ("velunor-" + std::to_string(::GetCurrentProcessId()) + ".probe"));
    }
    PreparedFolder prepare() { return prepareProgramFolder(program(), folders, localFiles(), log); }

    test::TempFolder root;
    KnownFolders folders{.data = (root.path() / "AppData" / "Roaming" / u8"Jürgen" / "Velunor_LE").string(),
                         .cache = (root.path() / "AppData" / "Local" / "Velunor_LE").string()};
    test::RecordingLog log;
};

TEST_F(ProgramFolderWindows, TheProgramsFolderHoldsTheTipFilesWhereTheUserMayWrite)
{
    EXPECT_EQ(prepare().path, program());
    EXPECT_EQ(sharedDataFolder(program()), program());
    EXPECT_FALSE(fs::exists(root.path() / "AppData"));
}

TEST_F(ProgramFolderWindows, AnInstalledProgramSeedsTheUsersFolderWithTipFilesOnly)
{
    protect();
    const PreparedFolder folder = prepare();
    EXPECT_EQ(folder.path, folders.data);
    EXPECT_EQ(folder.problem, "");
    std::vector<std::string> names;
    for (const auto& entry :
         fs::directory_iterator(fs::path(std::u8string(folders.data.begin(), folders.data.end()))))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // The help page is read beside the program, as the icon and the libraries are.
    EXPECT_EQ(names, (std::vector<std::string>{"TIPP_DES_TAGES.RTF", "TIPP_DES_TAGES.TXT"}));
    EXPECT_EQ(folder.shippedFolder, program());
    EXPECT_TRUE(fs::exists(root.path() / "AppData" / "Local" / "Velunor_LE" / "seeded-files"));
    EXPECT_TRUE(log.failures.empty());
}

TEST_F(ProgramFolderWindows, WithoutAUsersFolderTheShippedFilesAreReadWhereTheyLie)
{
    protect();
    folders.data.clear();
    const PreparedFolder folder = prepare();
    EXPECT_EQ(folder.path, program());
    EXPECT_EQ(folder.problem,
              "Der Ordner für die Tippdateien kann nicht angelegt werden: Windows nennt keinen "
              "Ordner für die Daten des Benutzers. Gezeigt werden die mitgelieferten Tippdateien.");
    EXPECT_EQ(log.failures.size(), 1u);
}

} // namespace
} // namespace velunor
