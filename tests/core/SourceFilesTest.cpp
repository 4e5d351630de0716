#include "core/SourceFiles.h"
#include "paths/PathText.h"
#include "platform/LocalFileSystem.h"
#include "support/TempFolder.h"
#include "testing/RecordingLog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velunor::test {
namespace {

class SourceFiles : public ::testing::Test {
protected:
    // The names of the files that count, each with its kind's letter: T plain text, R RTF, S sayings.
    std::vector<std::string> counted()
    {
        std::vector<std::string> names;
        for (const SourceFile& file : sourceFiles(files, log, folder.string())) {
            const char letter = file.kind == TipKind::PlainText ? 'T' : file.kind == TipKind::Rtf ? 'R' : 'S';
            names.push_back(fileName(file.path) + " " + letter);
        }
        return names;
    }

    TempFolder folder;
    RecordingLog log;
    LocalFileSystem files{log};
};

TEST_F(SourceFiles, EveryKindCountsInNameOrderButIndexesAndTheProgramsOwnFilesDoNot)
{
    folder.write("b.txt", "eins\r\nzwei");
    folder.write("a.rtf", "{\\rtf1 eins\\par}");
    folder.write("zitate", "Kurz.\n%\nLang.\n");
    folder.write("zitate.dat", std::string(24, '\0'));
    folder.write("zitate.u8", "Kurz.\n%\nLang.\n");
    folder.write("Sprueche.sammlung", "Eins.\n%\nZwei.\n"); // a collection with any other extension
    folder.write("notizen.pdf", "%PDF-1.4");                // no tip file at all
    folder.write("Velunor_LE.rtf", "{\\rtf1 scratch\\par}");
    folder.write("TIPP_DES_TAGES_Sicherungskopie Mo 02-12-2002 14.05.09.TXT", "alt");
    folder.write("Hilfe.htm", "<html>%\n</html>");
    std::filesystem::create_directory(folder.path() / "unterordner.txt");

    EXPECT_EQ(counted(), (std::vector<std::string>{"Sprueche.sammlung S", "a.rtf R", "b.txt T", "zitate S"}));
    EXPECT_TRUE(log.failures.empty());
}

TEST_F(SourceFiles, LinksCountAsTheFilesTheyNameAndWhatCannotBeReadIsLoggedOnce)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no FIFO to stand in a folder of tip files";
#else
    const std::string target = folder.write("echt.txt", "eins");
    std::filesystem::create_symlink(target, folder.path() / "verweis.txt");
    std::filesystem::create_symlink(folder.path() / "fehlt.txt", folder.path() / "kaputt.txt");
    std::filesystem::create_directory(folder.path() / "ordner");
    std::filesystem::create_directory_symlink(folder.path() / "ordner", folder.path() / "ordnerverweis.txt");
    ASSERT_EQ(::mkfifo((folder.path() / "rohr.txt").c_str(), 0600), 0);

    EXPECT_EQ(counted(), (std::vector<std::string>{"echt.txt T", "verweis.txt T"}));
    ASSERT_EQ(log.failures.size(), 2u);
    EXPECT_NE(log.failures[0].find("kaputt.txt"), std::string::npos);
    EXPECT_NE(log.failures[1].find("rohr.txt"), std::string::npos);
#endif
}

TEST_F(SourceFiles, AnEmptyFolderAFolderOfOneFileAndNoFolderAtAll)
{
    EXPECT_TRUE(counted().empty());
    folder.write("eins.txt", "eins");
    EXPECT_EQ(counted(), (std::vector<std::string>{"eins.txt T"}));
    EXPECT_TRUE(sourceFiles(files, log, folder.string() + "/fehlt").empty());
    EXPECT_TRUE(log.failures.empty());
}

} // namespace
} // namespace velunor::test
