/*
 * Tests the text of the Info box and the menu item that shows it. infoText(*form) is compared
 * either as a whole or row by row through fileLine. The files in the program folder get fixed
 * change times, so their sizes and dates are known. Each file row is a number, two blanks, the
 * path, the size, the weekday and date, and the time, and it ends in CR LF, while the header block
 * uses plain LF.
 */
#include "desktop/InfoBox.h"
#include "core/Options.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

#include <chrono>
#include <ctime>
#include <filesystem>

namespace velunor::test {
namespace {

// Sets a file's change time to a time of the local clock.
void setChanged(const std::string& file, int year, int month, int day, int hour, int minute)
{
    // tm_year counts from 1900 and tm_mon from zero, so 2 December 2002 becomes 102 and 11.
    // tm_isdst -1 lets mktime decide whether daylight saving time applies on that date.
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    const auto time = std::chrono::system_clock::from_time_t(std::mktime(&local));
    // file_clock::from_sys converts the system-clock time point into the file clock that
    // last_write_time expects.
    std::filesystem::last_write_time(file, std::chrono::file_clock::from_sys(time));
}

class Info : public FormFixture {
protected:
    // Finds the row that starts with a line break, the number and two blanks, so number 1 looks
    // for "\n1  ". It returns the row without its leading break, up to the next CR LF. A missing
    // row yields "<keine Zeile>", so the comparison fails with a readable text.
    std::string fileLine(int number)
    {
        const std::string text = infoText(*form);
        const std::string head = "\n" + std::to_string(number) + "  ";
        const std::size_t start = text.find(head);
        if (start == std::string::npos)
            return "<keine Zeile>";
        return text.substr(start + 1, text.find("\r\n", start) - start - 1);
    }
};

TEST_F(Info, TheWholeTextWithBothDefaultFiles)
{
    // 600 bytes rounds up to 1 KB, while 300 bytes rounds to 0 KB and so also shows its byte
    // count.
    const std::string txt = folder.write("TIPP_DES_TAGES.TXT", std::string(600, 'a'));
    const std::string rtf = folder.write("TIPP_DES_TAGES.RTF", std::string(300, 'b'));
    setChanged(txt, 2002, 12, 2, 14, 5);
    setChanged(rtf, 2003, 1, 4, 9, 30);
    EXPECT_EQ(
        infoText(*form),
        "Produktname: \n"
        "Velunor_LE  Version 1.0\n\n"
        "AD, Anno Domini, im Jahre des Herrn, 2002 n. Chr.\n\n"
        "Verzeichnis: \n" +
            programFile("Velunor_LE") +
            "\n\n"
            "© 2002 Velunor. Alle Rechte vorbehalten. Unverändert darf das Programm frei weitergegeben "
            "werden.\n\n"
            "Dieses Begrüßungsprogramm begrüßt mit einem zufällig gelosten Wort oder Satz. Mit einem Symbol "
            "in Autostart (Einstellung siehe Menü Bearbeiten) wird dieses Programm mit jedem "
            "Computer-Neustart gestartet.\n\n"
            "Die beigefügten Bibelworte stammen aus der Lutherbibel in der Fassung von 1912 (Luther "
            "1912).\n\n"
            "Datei, Dateigröße, letzte Änderung: \n"
            "1  " +
            txt +
            "  1 KB  Mo 02.12.2002  14:05\r\n"
            "2  " +
            rtf + "  0 KB (300 Byte)  Sa 04.01.2003  09:30\r\n");
}

// One row of the size table: a test name for RowName, the number of bytes to write, and the size
// text expected in the row.
struct SizeRow {
    const char* name;
    std::size_t bytes;
    std::string_view size;
};

class FileSize : public Info, public testing::WithParamInterface<SizeRow> {};

TEST_P(FileSize, SizesAreWholeKilobytesGroupedAndSmallFilesShowTheirBytes)
{
    const std::string file = folder.write("Verse.txt", std::string(GetParam().bytes, 'x'));
    setChanged(file, 2002, 12, 2, 14, 5);
    presetOption(settings, option::kDatei1, file);
    EXPECT_EQ(fileLine(1), "1  " + file + "  " + std::string(GetParam().size) + "  Mo 02.12.2002  14:05");
}

// Sizes round to whole kilobytes at the half, so 511 bytes stays 0 KB and 512 becomes 1 KB. Only
// rows that round to 0 KB add their bytes in parentheses. Thousands are grouped with a dot:
// 1024*1024 bytes gives 1.024 KB, and 1.5 MiB gives 1536, shown as 1.536 KB.
const SizeRow kSizes[] = {
    {"Empty", 0, "0 KB (0 Byte)"},
    {"300Bytes", 300, "0 KB (300 Byte)"},
    {"JustBelowHalfAKilobyte", 511, "0 KB (511 Byte)"},
    {"HalfAKilobyte", 512, "1 KB"},
    {"600Bytes", 600, "1 KB"},
    {"OneMegabyte", 1024 * 1024, "1.024 KB"},
    {"OneAndAHalfMegabytes", 1024 * 1024 * 3 / 2, "1.536 KB"},
};
INSTANTIATE_TEST_SUITE_P(Info, FileSize, testing::ValuesIn(kSizes), RowName{});

TEST_F(Info, AStoredFileThatIsGoneGivesWayToTheDefault)
{
    const std::string rtf = folder.write("TIPP_DES_TAGES.RTF", "{\\rtf1}");
    setChanged(rtf, 2002, 12, 2, 14, 5);
    // kDatei2 names a file that does not exist, so the second row falls back to the default
    // TIPP_DES_TAGES.RTF with its 7 bytes.
    presetOption(settings, option::kDatei2, programFile("weg.rtf"));
    EXPECT_EQ(fileLine(2), "2  " + rtf + "  0 KB (7 Byte)  Mo 02.12.2002  14:05");
}

TEST_F(Info, AMissingDefaultIsMarkedWithoutSizeOrDate)
{
    // A missing file shows its program-folder path with " Nicht gefunden!" and four trailing
    // blanks in place of size and date.
    EXPECT_EQ(fileLine(1), "1  " + programFile("TIPP_DES_TAGES.TXT") + " Nicht gefunden!    ");
    EXPECT_EQ(fileLine(2), "2  " + programFile("TIPP_DES_TAGES.RTF") + " Nicht gefunden!    ");
}

TEST_F(Info, APackageBesideTheProgramIsNamed)
{
    folder.write("Psalmen_entpacken.exe", "MZ");
    const std::string text = infoText(*form);
    // The hint that names the package comes at the very end of the text, after the file list.
    const std::string tail = "\r\n\r\nEs ist eine Datei zum Entpacken im Ordner. \r\n"
                             "Siehe im Menü unter Datei > Öffnen, Dateityp *.exe: \r\nPsalmen_entpacken.exe";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(Info, TheTextIsShownInAnInformationBox)
{
    // The menu item shows exactly the text that infoText produces, in one OK box titled Info with
    // the information icon.
    form->menuClicked(MenuId::mnuInfo);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Info");
    EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(dialogs.messages[0].text, infoText(*form));
}

} // namespace
} // namespace velunor::test
