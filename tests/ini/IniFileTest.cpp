#include "ini/IniFile.h"

#include <gtest/gtest.h>

namespace velunor {
namespace {

// A file as a user or another tool may leave it: comments, blank lines,
// lines without '=', a line before any section, CR LF endings, no final line break.
constexpr std::string_view kHandEdited = "; von Hand gepflegt\r\n"
                                         "verwaist=vor jeder Sektion\r\n"
                                         "\r\n"
                                         "[Optionen]\r\n"
                                         "# Intervall\r\n"
                                         "Sekunden=10\r\n"
                                         "kein Gleichheitszeichen\r\n"
                                         "=ohne Schlüssel\r\n"
                                         "Datei 1=/home/u/a.txt\r\n"
                                         "\r\n"
                                         "; Liste\r\n"
                                         "[Merk_Liste]\r\n"
                                         "Recent1=/home/u/b.txt";

TEST(IniFile, WritesBackWhatItReadByteForByte)
{
    EXPECT_EQ(IniFile::parse(kHandEdited).serialize(), kHandEdited);
    const IniFile ini = IniFile::parse(kHandEdited);
    EXPECT_EQ(ini.entries("Optionen"), (KeyValueList{{"Sekunden", "10"}, {"Datei 1", "/home/u/a.txt"}}));
    EXPECT_EQ(ini.find("Optionen", "verwaist"), nullptr) << "a line before any section is no key";
}

TEST(IniFile, AChangeRewritesOnlyItsOwnLine)
{
    const struct {
        const char* name;
        void (*change)(IniFile&);
        std::string_view expected;
    } cases[] = {
        {"changed value keeps CR LF", [](IniFile& ini) { ini.set("Optionen", "Sekunden", "30"); },
         "; von Hand gepflegt\r\nverwaist=vor jeder Sektion\r\n\r\n[Optionen]\r\n# "
         "Intervall\r\nSekunden=30\r\n"
         "kein Gleichheitszeichen\r\n=ohne Schlüssel\r\nDatei 1=/home/u/a.txt\r\n\r\n; "
         "Liste\r\n[Merk_Liste]\r\n"
         "Recent1=/home/u/b.txt"},
        {"new key below the section's last key",
         [](IniFile& ini) { ini.set("Optionen", "SchalterDesign", "2"); },
         "; von Hand gepflegt\r\nverwaist=vor jeder Sektion\r\n\r\n[Optionen]\r\n# "
         "Intervall\r\nSekunden=10\r\n"
         "kein Gleichheitszeichen\r\n=ohne Schlüssel\r\nDatei 1=/home/u/a.txt\r\nSchalterDesign=2\n\r\n; "
         "Liste\r\n"
         "[Merk_Liste]\r\nRecent1=/home/u/b.txt"},
        {"new key after a last line without break",
         [](IniFile& ini) { ini.set("Merk_Liste", "Recent2", "/c"); },
         "; von Hand gepflegt\r\nverwaist=vor jeder Sektion\r\n\r\n[Optionen]\r\n# "
         "Intervall\r\nSekunden=10\r\n"
         "kein Gleichheitszeichen\r\n=ohne Schlüssel\r\nDatei 1=/home/u/a.txt\r\n\r\n; "
         "Liste\r\n[Merk_Liste]\r\n"
         "Recent1=/home/u/b.txt\nRecent2=/c\n"},
        {"deleted section keeps its comments", [](IniFile& ini) { ini.removeSection("Optionen"); },
         "; von Hand gepflegt\r\nverwaist=vor jeder Sektion\r\n\r\n# Intervall\r\nkein Gleichheitszeichen\r\n"
         "=ohne Schlüssel\r\n; Liste\r\n[Merk_Liste]\r\nRecent1=/home/u/b.txt"},
        {"same value changes nothing",
         [](IniFile& ini) { EXPECT_FALSE(ini.set("Optionen", "Sekunden", "10")); }, kHandEdited},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini = IniFile::parse(kHandEdited);
        c.change(ini);
        EXPECT_EQ(ini.serialize(), c.expected);
        EXPECT_EQ(IniFile::parse(ini.serialize()).serialize(), c.expected);
    }
}

TEST(IniFile, ANewSectionStandsApartAtTheEnd)
{
    IniFile ini = IniFile::parse("[Merk_Liste]\nRecent1=/a");
    ini.set("Optionen", "letzte Datei", "/b");
    ini.set("Optionen", "Sekunden", "5");
    EXPECT_EQ(ini.serialize(), "[Merk_Liste]\nRecent1=/a\n\n[Optionen]\nletzte Datei=/b\nSekunden=5\n");

    // Deleting and writing a section again and again leaves no trail of blank lines.
    for (int i = 0; i < 3; ++i) {
        ini.removeSection("Merk_Liste");
        ini.set("Merk_Liste", "Recent1", "/a");
        ini.removeSection("Optionen");
        ini.set("Optionen", "letzte Datei", "/b");
    }
    EXPECT_EQ(ini.serialize(), "[Merk_Liste]\nRecent1=/a\n\n[Optionen]\nletzte Datei=/b\n");
}

TEST(IniFile, TheLastOfTwoEqualKeysCountsAndIsTheOneChanged)
{
    IniFile ini = IniFile::parse("[Optionen]\nSekunden=5\nSekunden=7\n[Optionen]\nSekunden=9\n");
    EXPECT_EQ(*ini.find("Optionen", "Sekunden"), "9");
    EXPECT_EQ(ini.entries("Optionen"), (KeyValueList{{"Sekunden", "9"}}));
    ini.set("Optionen", "Sekunden", "60");
    EXPECT_EQ(ini.serialize(), "[Optionen]\nSekunden=5\nSekunden=7\n[Optionen]\nSekunden=60\n");
}

} // namespace
} // namespace velunor
