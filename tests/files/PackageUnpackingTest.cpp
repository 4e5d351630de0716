#include "files/BackupNames.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

namespace velunor::test {
namespace {

namespace fs = std::filesystem;
using Starts = std::vector<RecordingShell::Start>;

struct BackupNameRow {
    const char* name;
    LocalTime time;
    const char* folder;
};

class BackupFolderName : public testing::TestWithParam<BackupNameRow> {};

TEST_P(BackupFolderName, NamedByTheLocalesWeekdayDateAndTime)
{
    GermanLocale german;
    EXPECT_EQ(backupFolderName(GetParam().time, german), GetParam().folder);
}

const BackupNameRow kBackupNames[] = {
    {"Afternoon", {2002, 12, 2, 1, 14, 5, 9}, "Velunor_LE_Sicherungskopie Mo 02-12-2002 14.05.09"},
    {"Midnight", {2003, 1, 5, 7, 0, 0, 0}, "Velunor_LE_Sicherungskopie So 05-01-2003 00.00.00"},
    {"LastMinuteOfTheDay",
     {2024, 10, 31, 4, 23, 59, 58},
     "Velunor_LE_Sicherungskopie Do 31-10-2024 23.59.58"},
};
INSTANTIATE_TEST_SUITE_P(BackupFolder, BackupFolderName, testing::ValuesIn(kBackupNames), RowName{});

TEST(BackupFileName, MarksTheNameBeforeItsExtension)
{
    GermanLocale german;
    const LocalTime time{2002, 12, 2, 1, 14, 5, 9};
    EXPECT_EQ(backupFileName("TIPP_DES_TAGES.TXT", time, german),
              "TIPP_DES_TAGES_Sicherungskopie Mo 02-12-2002 14.05.09.TXT");
    EXPECT_EQ(backupFileName("zitate", time, german), "zitate_Sicherungskopie Mo 02-12-2002 14.05.09");
}

class Unpacking : public FormFixture {
protected:
    fs::path backup() const { return folder.path() / "Velunor_LE_Sicherungskopie Mo 02-12-2002 14.05.09"; }
    std::string question(std::string_view package) const
    {
        return std::string(package) + "\r\n\r\nVor dem Entpacken eine Ordner-Kopie erstellen?\n" +
            backup().string();
    }
};

TEST_F(Unpacking, OkCopiesTheProgramFilesThenStartsThePackage)
{
    folder.write("TIPP_DES_TAGES.TXT", "\r\nVers");
    folder.write("Bilder/Bild.png", "png");
    const std::string package = folder.write("Psalmen_entpacken.exe", "MZ");

    dialogs.answers.push_back(MessageAnswer::Ok);
    form->menuClicked(MenuId::mnuEntpacken);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, question(package));
    EXPECT_EQ(dialogs.messages[0].title, "Velunor_LE");
    EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(readFile(backup() / "TIPP_DES_TAGES.TXT"), "\r\nVers");
    EXPECT_EQ(readFile(backup() / "Psalmen_entpacken.exe"), "MZ");
    EXPECT_FALSE(fs::exists(backup() / "Bilder")) << "files only";
    EXPECT_EQ(shell.starts, (Starts{{"open", {package}}}));
}

TEST_F(Unpacking, CancelStartsThePackageWithoutACopy)
{
    const std::string package = folder.write("Psalmen_entpacken.exe", "MZ");
    form->menuClicked(MenuId::mnuEntpacken);
    EXPECT_FALSE(fs::exists(backup()));
    EXPECT_EQ(shell.starts, (Starts{{"open", {package}}}));
}

TEST_F(Unpacking, APickedPackageWinsWhileItExistsThenTheFirstInTheFolder)
{
    const std::string first = folder.write("a_Entpacken.EXE", "MZ");
    folder.write("b_entpacken.exe", "MZ");
    const std::string picked = folder.write("andere/Lieder_entpacken.exe", "MZ");

    form->model().menu(MenuId::mnuEntpacken).tag = picked;
    form->menuClicked(MenuId::mnuEntpacken);
    fs::remove(picked);
    form->menuClicked(MenuId::mnuEntpacken);

    EXPECT_EQ(shell.starts, (Starts{{"open", {picked}}, {"open", {first}}}));
    EXPECT_EQ(dialogs.messages[1].text, question(first));
}

TEST_F(Unpacking, WithoutAPackageTheQuestionNamesTheFolderAndNothingStarts)
{
    folder.write("Verse.txt", "\r\nVers");
    dialogs.answers.push_back(MessageAnswer::Ok);
    form->menuClicked(MenuId::mnuEntpacken);
    EXPECT_EQ(dialogs.messages[0].text, question(folder.string() + kPathSeparator));
    EXPECT_EQ(readFile(backup() / "Verse.txt"), "\r\nVers") << "the copy is made all the same";
    EXPECT_TRUE(shell.starts.empty());
}

TEST_F(Unpacking, ASecondCopyInTheSameSecondRefillsTheFolderPastFilesItCannotCopy)
{
    folder.write("A.txt", "alt");
    folder.write("B.txt", "b");
    const std::string package = folder.write("Psalmen_entpacken.exe", "MZ");
    dialogs.answers.push_back(MessageAnswer::Ok);
    form->menuClicked(MenuId::mnuEntpacken);

    folder.write("A.txt", "neu");
    for (const char* name : {"C.txt", "D.txt", "E.txt", "F.txt"})
        folder.write(name, name);
    fs::remove(backup() / "B.txt");
    fs::create_directory(backup() / "B.txt"); // blocks the copy of B.txt
    dialogs.answers.push_back(MessageAnswer::Ok);
    form->menuClicked(MenuId::mnuEntpacken);

    EXPECT_EQ(readFile(backup() / "A.txt"), "neu");
    for (const char* name : {"C.txt", "D.txt", "E.txt", "F.txt"})
        EXPECT_EQ(readFile(backup() / name), name);
    EXPECT_TRUE(fs::is_directory(backup() / "B.txt"));
    EXPECT_EQ(shell.starts.size(), 2u) << "a failed copy does not stop the unpacking";
}

} // namespace
} // namespace velunor::test
