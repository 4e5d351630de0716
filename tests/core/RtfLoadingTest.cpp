#include "core/Options.h"
#include "core/ShownExcerpt.h"
#include "core/StatusTexts.h"
#include "rtf/QuickStart.h"
#include "rtf/RtfReader.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

namespace velunor::test {
namespace {

// WordPad's layout: header lines, then one paragraph per line.
const std::string kThreeVerses =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs24 \\b R\\'f6m7,24\\b0  Ich elender Mensch!\\par\r\n"
    "\\cf1 Zweiter\\cf0  Vers\\fs26 gr\\'f6\\'dfer\\par\r\n"
    "Dritter Vers\\par\r\n"
    "}\r\n";

class RtfLoading : public FormFixture {
protected:
    void load(const std::string& text, LoadMode startTipp, std::string_view name = "Verse.rtf")
    {
        // Stored first, as the open commands do: switching the box to RTF reloads "Datei 2".
        FormScene::currentFile(*form, folder.write(name, text));
        presetOption(settings, option::kDatei2, form->currentFile().path);
        form->model().checkBoxValue =
            CheckState::Greyed; // an RTF file is shown already: no reload through the box
        FormScene::loadMode(*form, startTipp);
        form->einlesen();
    }
    std::string entryText(std::int64_t index) const
    {
        return rtf::read(form->paragraphs().at(index)).plainText();
    }
};

TEST_F(RtfLoading, AFullLoadTakesEveryParagraphInOrder)
{
    random.queue = {0.5};
    load(kThreeVerses, LoadMode::WholeFile);
    ASSERT_EQ(form->paragraphs().size(), 3u);
    EXPECT_EQ(entryText(1), "Röm7,24 Ich elender Mensch!");
    EXPECT_EQ(entryText(2), "Zweiter Versgrößer");
    EXPECT_EQ(entryText(3), "Dritter Vers");
    EXPECT_EQ(form->model().panel2.text, "2/3");
    EXPECT_EQ(form->model().checkBoxValue, CheckState::Greyed);
    EXPECT_EQ(form->activeList(), ActiveList::Absatzliste);
    EXPECT_TRUE(form->model().Text1.visible());
    EXPECT_TRUE(form->model().Text1.isRich());
    EXPECT_EQ(form->model().Text1.text(), "Zweiter Versgrößer");
    EXPECT_EQ(form->model().panel1.text, "Verse.rtf    Text  Zoom:0");

    const auto& runs = form->model().Text1.document().paragraphs.at(0).runs;
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().format.color, (Rgb{255, 0, 0}));
}

TEST_F(RtfLoading, EmptyAndUnterminatedParagraphsAreEntriesToo)
{
    load("{\\rtf1 eins\\par\\par drei\\par vier ohne Absatzmarke}", LoadMode::WholeFile);
    ASSERT_EQ(form->paragraphs().size(), 4u);
    EXPECT_EQ(entryText(2), "");
    EXPECT_EQ(entryText(4), "vier ohne Absatzmarke");
    load("{\\rtf1 eins\\par\\par drei\\par vier ohne Absatzmarke}", LoadMode::WholeFile);
    EXPECT_EQ(form->paragraphs().size(), 4u) << "a reload gives the same entries";
}

// The random number that makes the quick start draw the byte at `offset` of
// `rtf`: it draws from the body, the bytes after the header.
double drawing(const std::string& rtf, std::size_t offset)
{
    const double header = static_cast<double>(rtf::headerLength(rtf).value());
    return (static_cast<double>(offset) - header + 0.5) / (static_cast<double>(rtf.size()) - header);
}

TEST_F(RtfLoading, QuickStartShowsTheRandomParagraphAndKeepsTheFirstBeforeIt)
{
    // The random byte lands in the third paragraph; a further draw among
    // the entries, which would favour the first paragraph, takes none.
    random.queue = {drawing(kThreeVerses, kThreeVerses.find("Dritter") + 2), 0.0};
    load(kThreeVerses, LoadMode::QuickStart);
    ASSERT_EQ(form->paragraphs().size(), 2u);
    EXPECT_EQ(entryText(1), "Röm7,24 Ich elender Mensch!");
    EXPECT_EQ(entryText(2), "Dritter Vers");
    EXPECT_EQ(form->model().Text1.text(), "Dritter Vers");
    EXPECT_EQ(form->model().Text1.document().paragraphs.at(0).runs.at(0).format.sizePoints, 13)
        << "the size the paragraph before set";
    EXPECT_EQ(form->model().panel2.text, "QuickTipp");
    EXPECT_TRUE(std::filesystem::exists(scratchFile("Velunor_LE.rtf")));
    EXPECT_FALSE(std::filesystem::exists(programFile("Velunor_LE.rtf"))) << "the tip folder is the user's";
}

std::string rtfFixture(const std::string& name)
{
    std::ifstream file(std::string(VELUNOR_TEST_DATA) + "/rtf/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(RtfLoading, QuickStartShowsWholeParagraphsOfFilesFromEveryWriter)
{
    std::mt19937 source(11);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (const char* name :
         {"wordpad.rtf", "word.rtf", "word2019_layout.rtf", "word97_layout.rtf", "libreoffice.rtf",
          "libreoffice_lists.rtf", "openoffice_layout.rtf", "textedit.rtf", "abiword_layout.rtf",
          // and files that are laid out oddly or hold hidden text
          "nested_rtf_group.rtf", "libreoffice_tables.rtf", "nested_table_row_lines.rtf",
          "broken_copy_appended.rtf", "libreoffice_hidden.rtf"}) {
        SCOPED_TRACE(name);
        const std::string text = rtfFixture(name);
        std::vector<std::string> full;
        for (const Paragraph& paragraph : rtf::read(text).paragraphs)
            full.push_back(paragraph.plainText());
        for (int start = 0; start < 20; ++start) {
            random.queue.clear();
            for (int i = 0; i < 10; ++i)
                random.queue.push_back(uniform(source));
            load(text, LoadMode::QuickStart);
            ASSERT_EQ(form->paragraphs().size(), 2u);
            for (std::int64_t entry = 1; entry <= 2; ++entry) {
                const std::string shown = entryText(entry);
                EXPECT_FALSE(shown.empty());
                EXPECT_NE(std::find(full.begin(), full.end(), shown), full.end()) << shown;
            }
            EXPECT_EQ(entryText(1), full.front()) << "the first entry is the first paragraph";
        }
    }
}

TEST_F(RtfLoading, QuickStartDrawsAgainWhenItLandsInTheTailOfAWordFile)
{
    // Word's theme and data stores follow the last paragraph: the draw that
    // lands there draws again among the paragraphs, and 0 is the first one.
    random.queue = {0.999, 0.0};
    load(rtfFixture("word2019_layout.rtf"), LoadMode::QuickStart);
    ASSERT_EQ(form->paragraphs().size(), 2u);
    EXPECT_EQ(entryText(2), entryText(1));
    EXPECT_TRUE(entryText(1).starts_with("Das Wort für heute"));
}

TEST_F(RtfLoading, AFileWithoutAnyParagraphSaysSo)
{
    for (LoadMode mode : {LoadMode::QuickStart, LoadMode::WholeFile}) {
        load("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\plain }", mode);
        EXPECT_EQ(form->paragraphs().size(), 0u);
        EXPECT_EQ(form->model().Text1.text(), status::kNoEntries);
        EXPECT_TRUE(form->model().Text1.visible());
        EXPECT_EQ(form->entryIndex(), 0);
    }
    EXPECT_EQ(form->model().panel2.text, "0/0");
}

TEST_F(RtfLoading, QuickStartDoesNotShowAStaleScratchFile)
{
    // A folder in the scratch file's place: the scratch file cannot be written.
    std::filesystem::create_directories(scratchFile("Velunor_LE.rtf"));
    random.queue = {drawing(kThreeVerses, kThreeVerses.find("Zweiter")), 0.99};
    load(kThreeVerses, LoadMode::QuickStart);
    EXPECT_EQ(form->model().Text1.text(), "Zweiter Versgrößer");
}

TEST_F(RtfLoading, OnAFullDiskTheQuickStartShowsItsOwnDrawAndTheLogSaysWhy)
{
    random.queue = {drawing(kThreeVerses, kThreeVerses.find("Dritter")), 0.99};
    load(kThreeVerses, LoadMode::QuickStart);
    ASSERT_NE(readFile(scratchFile("Velunor_LE.rtf")).find("Dritter"), std::string::npos);

    files.replaceError = ENOSPC;
    random.queue = {drawing(kThreeVerses, kThreeVerses.find("Zweiter")), 0.99};
    load(kThreeVerses, LoadMode::QuickStart);
    EXPECT_EQ(form->model().Text1.text(), "Zweiter Versgrößer") << "not the document of the load before";
    EXPECT_EQ(log.failures,
              std::vector<std::string>{"Cannot write " + scratchFile("Velunor_LE.rtf") +
                                       ": No space left on device"});
    EXPECT_TRUE(dialogs.messages.empty()) << "a scratch file is no concern of the user's";
}

TEST_F(RtfLoading, QuickStartFindsShortParagraphsAfterAFirstOneLongerThanAnyWindow)
{
    std::string text = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n\\pard\\f0 ";
    for (int line = 0; line < 4000; ++line)
        text += "Ein langer erster Absatz, Zeile um Zeile.\r\n";
    text += "\\par Zweiter\\par\r\nDritter\\par\r\n}";
    random.queue = {drawing(text, text.find("Dritter") + 1)};
    load(text, LoadMode::QuickStart);
    EXPECT_EQ(form->model().Text1.text(), "Dritter");
    random.queue = {drawing(text, 100000)};
    load(text, LoadMode::QuickStart);
    EXPECT_TRUE(form->model().Text1.text().starts_with("Ein langer erster Absatz"));
}

TEST_F(RtfLoading, QuickStartOfAFileWithoutParagraphMarksShowsItsText)
{
    random.fallback = 0.0;
    load("{\\rtf1\\ansi Nur ein Satz ohne Absatzmarke}", LoadMode::QuickStart);
    EXPECT_EQ(form->model().Text1.text(), "Nur ein Satz ohne Absatzmarke");
}

// `count` paragraphs "Absatz 1" ... of `filler` more bytes each.
std::string numberedParagraphs(int count, std::size_t filler = 0)
{
    const std::string tail = filler > 0 ? " " + std::string(filler - 1, 'x') : "";
    std::string text = "{\\rtf1\\ansi ";
    for (int i = 1; i <= count; ++i)
        text += "Absatz " + std::to_string(i) + tail + "\\par\r\n";
    return text + "}";
}

TEST_F(RtfLoading, EscDuringTheSplitKeepsTheEntriesAndLeavesTheRestInTheView)
{
    std::string text = "{\\rtf1\\ansi ";
    for (int i = 1; i <= 200; ++i)
        text += "Absatz " + std::to_string(i) + "\\par\r\n";
    text += "}";
    events.onYield = [&] { form->Form_KeyUp(Key::Escape, NoShift); };
    load(text, LoadMode::WholeFile);
    EXPECT_EQ(form->model().panel1.text, "Abgebrochen...");
    EXPECT_EQ(form->paragraphs().size(), 51u);
    EXPECT_TRUE(form->model().Text1.visible());
    EXPECT_TRUE(form->model().Text1.text().starts_with("Absatz 52\r\nAbsatz 53\r\n"));
    EXPECT_FALSE(form->model().busy);
}

struct RestRow {
    const char* name;
    int paragraphs;
    std::size_t filler;
};

class RtfCancelledRest : public RtfLoading, public testing::WithParamInterface<RestRow> {};

// After Esc the parser reads on only as far as the view shows the rest: the
// view shows what it would show of the whole rest, and a large file is not
// read to its end in one go, with the window answering nothing meanwhile.
TEST_P(RtfCancelledRest, IsReadOnlyAsFarAsTheViewShowsIt)
{
    const std::string text = numberedParagraphs(GetParam().paragraphs, GetParam().filler);
    events.onYield = [&] { form->Form_KeyUp(Key::Escape, NoShift); };
    load(text, LoadMode::WholeFile);
    ASSERT_EQ(form->paragraphs().size(), 51u);

    RichDocument wholeRest = rtf::read(text);
    wholeRest.paragraphs.erase(wholeRest.paragraphs.begin(), wholeRest.paragraphs.begin() + 51);
    const RichDocument& kept = form->model().Text1.document();
    EXPECT_EQ(shownExcerpt(kept).plainText(), shownExcerpt(wholeRest).plainText());
    EXPECT_LE(kept.paragraphs.size(), kMaximumShownParagraphs + 1);
    EXPECT_LT(kept.paragraphs.size(), wholeRest.paragraphs.size());
}

const RestRow kRests[] = {
    {"many short paragraphs", 20000, 0},
    {"long paragraphs", 300, 3000}, // read in one piece: Esc comes during the split
};
INSTANTIATE_TEST_SUITE_P(RtfLoading, RtfCancelledRest, testing::ValuesIn(kRests), RowName{});

constexpr std::uint64_t kMiB = 1 << 20;

// About 3 MiB: a full load reads it in several pieces.
const std::string& largeFile()
{
    static const std::string text = numberedParagraphs(800, 4000);
    return text;
}

TEST_F(RtfLoading, AFullLoadOfALargeFileLetsTheWindowAnswerAfterEveryMebibyteRead)
{
    std::vector<std::uint64_t> readAtYield;
    events.onYield = [&] { readAtYield.push_back(files.bytesRead); };
    load(largeFile(), LoadMode::WholeFile);
    ASSERT_EQ(form->paragraphs().size(), 800u);
    EXPECT_TRUE(entryText(800).starts_with("Absatz 800 x"));
    EXPECT_EQ(files.bytesRead, largeFile().size()) << "each byte is read once";
    EXPECT_LE(files.largestRead, kMiB);
    std::uint64_t before = 0;
    readAtYield.push_back(files.bytesRead);
    for (const std::uint64_t read : readAtYield) {
        EXPECT_LE(read - before, kMiB) << "read without a yield up to byte " << read;
        before = read;
    }
}

TEST_F(RtfLoading, AFullLoadTakesTheEntriesOfEachPieceBeforeItReadsTheNext)
{
    // Memory then holds the entries and a piece, not the whole file besides them.
    const std::string& text = largeFile();
    std::vector<std::pair<std::uint64_t, std::size_t>> atYield;
    events.onYield = [&] { atYield.emplace_back(files.bytesRead, form->paragraphs().size()); };
    load(text, LoadMode::WholeFile);
    ASSERT_GT(atYield.size(), 3u);
    for (const auto& [read, entries] : atYield) {
        // Every paragraph that ends before the piece read last is an entry.
        const std::string_view before = std::string_view(text).substr(0, read - std::min(read, kMiB));
        std::size_t ended = 0;
        for (std::size_t at = before.find("\\par"); at != std::string_view::npos;
             at = before.find("\\par", at + 1))
            ++ended;
        EXPECT_GE(entries, ended) << "at byte " << read;
    }
}

TEST_F(RtfLoading, EscWhileAFullLoadReadsAParagraphLongerThanAPieceLeavesItInTheView)
{
    // No paragraph ends in the first piece: the window answers between pieces.
    const std::string text = numberedParagraphs(3, kMiB + kMiB / 2);
    form->model().Text1.setText("vorher");
    events.onYield = [&] { form->Form_KeyUp(Key::Escape, NoShift); };
    load(text, LoadMode::WholeFile);
    EXPECT_EQ(form->model().panel1.text, "Abgebrochen...");
    EXPECT_EQ(form->model().panel2.text, "0");
    EXPECT_EQ(form->paragraphs().size(), 0u);
    EXPECT_TRUE(form->model().Text1.visible());
    EXPECT_TRUE(form->model().Text1.text().starts_with("Absatz 1 xxx"));
    EXPECT_LT(files.bytesRead, text.size()) << "read on only as far as the view shows the rest";
    EXPECT_FALSE(form->model().busy);
}

struct ReadFailureRow {
    const char* name;
    int paragraphs;
    std::size_t filler;
    int failingParagraph;
};

const ReadFailureRow kReadFailures[] = {
    {"in the only piece", 200, 0, 120},
    {"in a later piece", 800, 4000, 700},
};

class RtfReadFailure : public RtfLoading, public testing::WithParamInterface<ReadFailureRow> {};

TEST_P(RtfReadFailure, EndsTheFullLoadLikeACancelWithTheParagraphsReadBeforeIt)
{
    const ReadFailureRow& row = GetParam();
    const std::string text = numberedParagraphs(row.paragraphs, row.filler);
    files.failAt =
        text.find("Absatz " + std::to_string(row.failingParagraph) + (row.filler > 0 ? " " : "\\"));
    form->model().Text1.setText("vorher");
    load(text, LoadMode::WholeFile);
    const std::string file = form->currentFile().path;
    const auto kept = static_cast<std::size_t>(row.failingParagraph - 1);
    EXPECT_EQ(form->model().panel1.text, "Lesefehler: " + file);
    ASSERT_EQ(form->paragraphs().size(), kept);
    EXPECT_TRUE(entryText(static_cast<std::int64_t>(kept)).starts_with("Absatz " + std::to_string(kept)));
    EXPECT_EQ(form->model().panel2.text, std::to_string(kept));
    EXPECT_TRUE(form->model().Text1.visible());
    EXPECT_EQ(form->model().Text1.text(), "vorher");
    EXPECT_FALSE(form->model().busy);
    ASSERT_EQ(log.failures.size(), 1u);
    EXPECT_NE(log.failures[0].find(file), std::string::npos);
    EXPECT_NE(log.failures[0].find("Input/output error"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(RtfLoading, RtfReadFailure, testing::ValuesIn(kReadFailures), RowName{});

struct LoadModeRow {
    const char* name;
    LoadMode mode;
};

const LoadModeRow kLoadModes[] = {
    {"quick start", LoadMode::QuickStart},
    {"full load", LoadMode::WholeFile},
};

class RtfOpenFailure : public RtfLoading, public testing::WithParamInterface<LoadModeRow> {};

TEST_P(RtfOpenFailure, IsNamedWithItsReason)
{
    files.openError = EACCES;
    form->model().Text1.setText("vorher");
    load(kThreeVerses, GetParam().mode);
    const std::string file = form->currentFile().path;
    const std::string problem = file + " kann nicht gelesen werden: Keine Berechtigung";
    EXPECT_EQ(form->model().panel1.text, problem);
    EXPECT_EQ(form->model().panel2.text, "?");
    EXPECT_EQ(form->paragraphs().size(), 0u);
    EXPECT_TRUE(form->model().Text1.visible());
    EXPECT_TRUE(form->model().Text1.text().starts_with(problem + "\r\n"));
    EXPECT_FALSE(form->model().busy);
    ASSERT_EQ(log.failures.size(), 1u);
    EXPECT_NE(log.failures[0].find("Permission denied"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(RtfLoading, RtfOpenFailure, testing::ValuesIn(kLoadModes), RowName{});

TEST_F(RtfLoading, TheZoomShiftsEverySizeOfTheShownEntry)
{
    random.queue = {0.5};
    load(kThreeVerses, LoadMode::WholeFile);
    form->menuClicked(MenuId::mnuTextkleiner);
    form->menuClicked(MenuId::mnuTextkleiner);
    EXPECT_EQ(option(option::kRtfTextSchriftgroessePlus), "-2");
    EXPECT_EQ(option(option::kNurTextSchriftgroesse), "<missing>") << "the kinds zoom independently";
    std::vector<double> sizes;
    for (const TextRun& run : form->model().Text1.document().paragraphs.at(0).runs)
        sizes.push_back(run.format.sizePoints);
    EXPECT_EQ(sizes.front(), 11);
    EXPECT_EQ(sizes.back(), 12);
    EXPECT_EQ(form->model().panel1.text, "Verse.rtf    Text  Zoom:-2");

    form->menuClicked(MenuId::mnuTextStandard);
    EXPECT_EQ(option(option::kRtfTextSchriftgroessePlus), "0");
    EXPECT_EQ(form->model().Text1.document().paragraphs.at(0).runs.front().format.sizePoints, 12);
}

TEST_F(RtfLoading, TheZoomChangesSizesThatComeFromStyles)
{
    // As LibreOffice writes "Text Body" based on "Normal", with no size of its own.
    load(
        "{\\rtf1{\\stylesheet{\\s0\\fs20 Normal;}{\\s16\\sbasedon0 Text Body;}}\\pard\\plain\\s16 Text\\par}",
        LoadMode::WholeFile);
    EXPECT_EQ(form->model().Text1.document().paragraphs.at(0).runs.at(0).format.sizePoints, 10);
    form->menuClicked(MenuId::mnuTextkleiner);
    form->menuClicked(MenuId::mnuTextkleiner);
    EXPECT_EQ(form->model().Text1.document().paragraphs.at(0).runs.at(0).format.sizePoints, 9);
}

TEST_F(RtfLoading, TickingTheBoxSwitchesToTheRtfFileAndReadsItTwice)
{
    folder.write("TIPP_DES_TAGES.TXT", "\r\nText");
    folder.write("TIPP_DES_TAGES.RTF", kThreeVerses);
    start();
    ASSERT_EQ(form->model().checkBoxValue, CheckState::Unchecked);
    const int loads = random.reseeds;
    form->checkBoxClicked(true);
    EXPECT_EQ(form->model().checkBoxValue, CheckState::Greyed);
    EXPECT_EQ(form->currentFile().path, programFile("TIPP_DES_TAGES.RTF"));
    EXPECT_EQ(random.reseeds, loads + 2);

    form->checkBoxClicked(false);
    EXPECT_EQ(form->currentFile().path, programFile("TIPP_DES_TAGES.TXT"));
    EXPECT_EQ(form->model().Text1.text(), "Text");
}

TEST_F(RtfLoading, TwoStoredFilesNamingEachOthersKindEndTheChain)
{
    // "Datei 1" holds an RTF file and "Datei 2" a text file: each reload flips the box.
    presetOption(settings, option::kDatei1, folder.write("a.rtf", kThreeVerses));
    presetOption(settings, option::kDatei2, folder.write("b.txt", "\r\nText"));
    form->openFile(folder.write("c.txt", "\r\nStart"));
    form->checkBoxClicked(true);
    // "Datei 2" names no RTF file: the box's kind gives way to the default RTF file, as a missing one does.
    EXPECT_EQ(form->currentFile().path, programFile("TIPP_DES_TAGES.RTF"));
    EXPECT_EQ(form->model().checkBoxValue, CheckState::Greyed);

    form->checkBoxClicked(false);
    EXPECT_EQ(form->currentFile().path, programFile("TIPP_DES_TAGES.TXT"));
    EXPECT_EQ(form->model().checkBoxValue, CheckState::Unchecked);
}

} // namespace
} // namespace velunor::test
