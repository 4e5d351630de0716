#include "files/SampleFile.h"
#include "encoding/TextEncoding.h"
#include "support/FormFixture.h"

#include <array>
#include <cerrno>
#include <string>
#include <vector>

namespace velunor::test {
namespace {

// The empty first line and the eighteen verses of the shipped default file.
std::string shippedSample()
{
    const std::string shipped = readFile(std::filesystem::path(VELUNOR_SHIPPED_DATA) / "TIPP_DES_TAGES.TXT");
    std::size_t end = 0;
    for (int line = 0; line < 19; ++line)
        end = shipped.find("\r\n", end) + 2;
    return shipped.substr(0, end - 2);
}

class SampleFile : public FormFixture {
protected:
    std::string samplePath() const { return programFile("TIPP_DES_TAGES.TXT"); }
    // Named by the fake clock's time, Monday 2 December 2002, 14:05:09.
    std::string backupPath() const
    {
        return programFile("TIPP_DES_TAGES_Sicherungskopie Mo 02-12-2002 14.05.09.TXT");
    }
};

TEST_F(SampleFile, TheSampleIsTheEighteenVersesInWindows1252)
{
    form->menuClicked(MenuId::mnuBeispieltext);
    EXPECT_TRUE(dialogs.messages.empty()) << "no file to replace, no question";

    const std::string bytes = readFile(samplePath());
    EXPECT_EQ(bytes, shippedSample());
    EXPECT_TRUE(bytes.starts_with("\r\nR\xf6m2,4 Oder verachtest du den Reichtum seiner G\xfcte,"));
    EXPECT_NE(
        bytes.find(
            "\r\nR\xf6m7,24 Ich elender Mensch! wer wird mich erl\xf6sen von dem Leibe dieses Todes?\r\n"),
        std::string::npos);
    EXPECT_TRUE(bytes.ends_with("die sind Gottes Kinder.")) << "no line end at the close";

    const std::array<std::string, 18> references{
        "Röm2,4", "Röm2,11", "Röm2,13", "Röm3,20", "Röm3,22", "Röm3,23", "Röm3,24", "Röm3,28", "Röm5,18",
        "Röm6,3", "Röm6,4",  "Röm6,23", "Röm7,18", "Röm7,19", "Röm7,24", "Röm7,25", "Röm8,1",  "Röm8,14"};
    std::size_t at = 0;
    for (const std::string& reference : references) {
        const std::string line = "\r\n" + utf8ToWindows1252(reference) + " ";
        ASSERT_EQ(bytes.find(line, at), at) << reference;
        at = bytes.find("\r\n", at + 2);
    }
    EXPECT_EQ(at, std::string::npos) << "eighteen lines, no more";

    EXPECT_EQ(form->currentFile().path, samplePath());
    const std::string shown = form->model().Text1.text();
    EXPECT_TRUE(shown.starts_with("Röm") && sampleText().find(shown) != std::string::npos) << shown;
}

TEST_F(SampleFile, TheViewShowsTheWholeSampleWhileItIsWritten)
{
    BeispieltextErstellen(*form);
    EXPECT_EQ(form->model().Text1.text(), sampleText());
    EXPECT_EQ(utf8ToWindows1252(sampleText()), shippedSample());
}

TEST_F(SampleFile, AnExistingFileIsReplacedOnlyAfterOk)
{
    folder.write("TIPP_DES_TAGES.TXT", "\r\neigene Verse");

    form->menuClicked(MenuId::mnuBeispieltext);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "TIPP_DES_TAGES.TXT ist schon vorhanden.\r\nDatei überschreiben?");
    EXPECT_EQ(dialogs.messages[0].title, "Velunor_LE");
    EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(readFile(samplePath()), "\r\neigene Verse");
    EXPECT_EQ(random.reseeds, 0);
    EXPECT_FALSE(std::filesystem::exists(backupPath())) << "Cancel changes nothing";

    dialogs.answers.push_back(MessageAnswer::Ok);
    form->menuClicked(MenuId::mnuBeispieltext);
    EXPECT_EQ(readFile(samplePath()), shippedSample());
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(readFile(backupPath()), "\r\neigene Verse") << "the user's verses are kept byte for byte";
    EXPECT_EQ(form->model().panel1.text, "Bisherige Datei gesichert als " + backupPath());
}

TEST_F(SampleFile, WithoutABackupTheFileStaysAsItIs)
{
    folder.write("TIPP_DES_TAGES.TXT", "\r\neigene Verse");
    std::filesystem::create_directory(backupPath()); // the copy cannot go there
    dialogs.answers.push_back(MessageAnswer::Ok);
    form->menuClicked(MenuId::mnuBeispieltext);
    EXPECT_EQ(readFile(samplePath()), "\r\neigene Verse");
    EXPECT_EQ(form->model().panel1.text,
              samplePath() + " bleibt, wie sie ist: keine Sicherungskopie möglich.");
    EXPECT_EQ(random.reseeds, 0);
}

TEST_F(SampleFile, OnAFullDiskTheUsersVersesStayAsTheyWere)
{
    folder.write("TIPP_DES_TAGES.TXT", "\r\neigene Verse");
    files.replaceError = ENOSPC;
    dialogs.answers.push_back(MessageAnswer::Ok);
    form->menuClicked(MenuId::mnuBeispieltext);
    EXPECT_EQ(readFile(samplePath()), "\r\neigene Verse");
    EXPECT_EQ(readFile(backupPath()), "\r\neigene Verse");
    EXPECT_EQ(form->model().Text1.text(), "eigene Verse") << "the view shows what the file holds";
    EXPECT_EQ(log.failures,
              std::vector<std::string>{"Cannot write " + samplePath() + ": No space left on device"});
}

} // namespace
} // namespace velunor::test
