/*
 * Checks loading of plain text files. QuickStart draws a byte position and takes the line after
 * it, and WholeFile reads and decodes every line in order. Long reads yield to the window, and Esc
 * or a read error ends them while keeping the whole lines read so far. Missing files fall back to
 * the default file. Folders, pipes, devices and overlong paths show what is wrong with them.
 * Further tests cover the font size and reload.
 */
#include "core/Options.h"
#include "core/StatusTexts.h"
#include "encoding/TextEncoding.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

#include <algorithm>
#include <functional>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace velunor::test {
namespace {

class PlainTextLoading : public FormFixture {
protected:
    // Loads `file` as the current file in the given mode.
    void load(const std::string& file, LoadMode startTipp)
    {
        // The mode is set before openFile so the open uses it.
        FormScene::loadMode(*form, startTipp);
        form->openFile(file);
    }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> list;
        const EntrySource& lines = form->lines();
        // Lines are indexed from 1, so the loop runs up to and including size().
        for (std::size_t i = 1; i <= lines.size(); ++i)
            list.push_back(decodeLine(lines.at(static_cast<std::int64_t>(i))));
        return list;
    }
};

TEST_F(PlainTextLoading, QuickStartTakesTheLineAfterTheRandomByte)
{
    // bytes 0..6 "erste\r\n", 7..14 "zweite\r\n", 15..20 "dritte"
    const std::string file = folder.write("t.txt", "erste\r\nzweite\r\ndritte");
    const struct {
        const char* name;
        double r;
        std::string shown;
    } cases[] = {
        {"InsideTheFirstLine", 0.0, "zweite"}, // byte 1
        {"OnTheCr", 5.0 / 21, "zweite"},       // byte 6: the CR of the first line
        {"OnTheLf", 6.0 / 21, "zweite"},       // byte 7: the LF that ends the first line
        {"InsideTheSecondLine", 8.0 / 21, "dritte"},
    };
    // The line after the drawn position is shown. A draw anywhere in the first line, including its
    // CR and its LF, gives "zweite", and a draw inside the second line gives "dritte".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        random.queue = {c.r, 0.0};
        load(file, LoadMode::QuickStart);
        EXPECT_EQ(entries(), std::vector<std::string>{c.shown});
        EXPECT_EQ(form->model().Text1.text(), c.shown);
        // Quick start holds just the one line, shows "QuickTipp" in panel2 and keeps Zeilenliste
        // as the active list.
        EXPECT_EQ(form->model().panel2.text, "QuickTipp");
        EXPECT_EQ(form->activeList(), ActiveList::Zeilenliste);
        EXPECT_FALSE(form->model().busy);
    }
}

TEST_F(PlainTextLoading, QuickStartNeverShowsAFragmentOfTheLastLine)
{
    const std::string file = folder.write("t.txt", "erste\r\nzweite\r\nletzte Zeile");
    // A draw inside the last line has no line after it, so it is drawn again. After three such
    // draws, 0.0 lands in the first line and "zweite" follows.
    random.queue = {0.9, 0.95, 0.99, 0.0}; // three draws in the last line, then the first line
    load(file, LoadMode::QuickStart);
    EXPECT_EQ(entries(), std::vector<std::string>{"zweite"});

    random.queue = {};
    // When every draw lands in the last line, that line is shown whole rather than in part.
    random.fallback = 0.99; // every draw lands in the last line
    load(file, LoadMode::QuickStart);
    EXPECT_EQ(entries(), std::vector<std::string>{"letzte Zeile"});
}

TEST_F(PlainTextLoading, QuickStartOfOneLineShowsThatLine)
{
    random.fallback = 0.5;
    // With one line, the line is shown even though no line follows it.
    load(folder.write("t.txt", "nur eine\r\n"), LoadMode::QuickStart);
    EXPECT_EQ(form->model().Text1.text(), "nur eine");
}

// Every draw into a file of one huge line lands in its last line: finding
// that out must not read the whole file again at each draw. Twice is what it
// takes: once back to where the line begins, once to read it.
TEST_F(PlainTextLoading, QuickStartReadsAFileOfOneHugeLineAboutOnce)
{
    // 4 MiB with no line break. The bound of three times the size allows for the two reads the
    // comment above names.
    const std::string line(4 << 20, 'x');
    const std::string file = folder.write("t.txt", line);
    random.fallback = 0.3;
    files.bytesRead = 0;
    load(file, LoadMode::QuickStart);
    EXPECT_EQ(entries(), std::vector<std::string>{line});
    EXPECT_LE(files.bytesRead, 3 * line.size());
}

// A line of megabytes takes a while: the window answers meanwhile, and Esc stops the read.
TEST_F(PlainTextLoading, AHugeLineLetsTheWindowAnswerAndEscStopsIt)
{
    const std::string line(3 << 20, 'x');
    // The file holds an empty line, then 3 MiB, then CR LF. Reading it in either mode yields at
    // least three times.
    const std::string file = folder.write("t.txt", "\r\n" + line + "\r\n");
    for (LoadMode mode : {LoadMode::QuickStart, LoadMode::WholeFile}) {
        events.yields = 0;
        events.onYield = nullptr;
        load(file, mode);
        EXPECT_GE(events.yields, 3);
        EXPECT_EQ(entries().back(), line);

        form->model().Text1.setText("vorher");
        // Esc at the first yield cancels the load. panel1 reports it, Text1 keeps the text shown
        // before, and busy is cleared.
        events.onYield = [&] { form->Form_KeyUp(Key::Escape, NoShift); };
        load(file, mode);
        EXPECT_EQ(form->model().panel1.text, "Abgebrochen...");
        EXPECT_EQ(form->model().Text1.text(), "vorher");
        EXPECT_FALSE(form->model().busy);
    }
}

// The timer keeps running while a load lets the window answer; its ticks
// must not start a second load inside the first.
TEST_F(PlainTextLoading, ATickDuringALoadStartsNoOtherLoad)
{
    const std::string line(3 << 20, 'x');
    const std::string file = folder.write("t.txt", "\r\n" + line);
    const int reseeds = random.reseeds;
    // Each yield moves the clock by a second and ticks the timer. A single reseed shows the ticks
    // started no second load.
    events.onYield = [&] {
        clock.advanceSeconds(1);
        form->Timer1_Timer();
    };
    load(file, LoadMode::QuickStart);
    EXPECT_EQ(random.reseeds, reseeds + 1);
    EXPECT_EQ(entries(), std::vector<std::string>{line});
    EXPECT_EQ(form->model().Text1.text(), line);
}

TEST_F(PlainTextLoading, FullReadTakesEveryLineInOrderAndDecodesEach)
{
    // Each line is decoded on its own, so lines of different encodings share one file. A lone CR
    // ends "mit\ttab", and the CR LF after it ends an empty fourth line.
    const std::string file =
        folder.write("t.txt", "R\xf6m7,24 Gr\xfc\xdf\r\nUTF-8: \xc3\xa4\nmit\ttab\r\r\n");
    load(file, LoadMode::WholeFile);
    EXPECT_EQ(entries(), (std::vector<std::string>{"Röm7,24 Grüß", "UTF-8: ä", "mit\ttab", ""}));
    // Reloading leaves four lines, not eight, so the earlier list is replaced.
    load(file, LoadMode::WholeFile);
    EXPECT_EQ(entries().size(), 4u) << "a reload reads each line once";
}

// Lines of "Zeile <n>" with CR LF, about `bytes` long.
std::string numberedLines(std::size_t bytes)
{
    std::string text;
    for (int i = 1; text.size() < bytes; ++i)
        text += "Zeile " + std::to_string(i) + "\r\n";
    return text;
}

// The lines a full read has found once it has read `bytes` of `text`.
std::string linesWithin(const std::string& text, std::size_t bytes)
{
    // The count of LF bytes in the first `bytes` equals the number of lines completed by then.
    return std::to_string(std::count(text.begin(), text.begin() + std::ptrdiff_t(bytes), '\n'));
}

TEST_F(PlainTextLoading, FullReadLetsTheWindowAnswerOncePerMebibyteShowingTheCountSoFar)
{
    // 3.5 MiB of lines give yields at 1, 2 and 3 MiB, each with panel2 holding the line count so
    // far, and none for the last half MiB.
    const std::string text = numberedLines((7 << 20) / 2);
    const std::string file = folder.write("t.txt", text);
    std::vector<std::string> progress;
    events.onYield = [&] { progress.push_back(form->model().panel2.text); };
    load(file, LoadMode::WholeFile);
    EXPECT_EQ(progress,
              (std::vector<std::string>{linesWithin(text, 1 << 20), linesWithin(text, 2 << 20),
                                        linesWithin(text, 3 << 20)}));
    EXPECT_EQ(form->lines().size(), std::size_t(std::count(text.begin(), text.end(), '\n')));
}

TEST_F(PlainTextLoading, EscDuringAFullReadKeepsWhatWasReadAndTheShownEntry)
{
    const std::string text = numberedLines(3 << 20);
    const std::string file = folder.write("t.txt", text);
    form->model().Text1.setText("vorher");
    // Esc at the first yield, at 1 MiB, keeps the lines found so far, shows their count and the
    // last of them, and stops the timer.
    events.onYield = [&] { form->Form_KeyUp(Key::Escape, NoShift); };
    load(file, LoadMode::WholeFile);
    const std::string read = linesWithin(text, 1 << 20);
    EXPECT_EQ(form->model().panel1.text, "Abgebrochen...");
    EXPECT_EQ(form->model().panel2.text, read);
    EXPECT_EQ(std::to_string(form->lines().size()), read);
    EXPECT_EQ(entries().back(), "Zeile " + read);
    EXPECT_EQ(form->model().Text1.text(), "vorher");
    EXPECT_FALSE(form->model().busy);
    EXPECT_FALSE(form->model().timerRunning);
}

TEST_F(PlainTextLoading, AReadErrorEndsTheLoadLikeACancelAndKeepsTheWholeLinesReadBeforeIt)
{
    std::string text;
    for (int i = 1; i <= 500; ++i)
        text += "Zeile " + std::to_string(i) + "\r\n";
    const std::string file = folder.write("t.txt", text);
    const struct {
        std::uint64_t failAt;
        LoadMode startTipp;
        std::size_t kept;
    } cases[] = {
        {text.find("Zeile 120") + 3, LoadMode::WholeFile, 119}, // the line the failure cuts is not taken
        {text.find("Zeile 120"), LoadMode::WholeFile, 119},
        {0, LoadMode::WholeFile, 0},
        {0, LoadMode::QuickStart, 0},
    };
    for (const auto& c : cases) {
        files.failAt = c.failAt;
        log.failures.clear();
        form->model().Text1.setText("vorher");
        load(file, c.startTipp);
        EXPECT_EQ(form->lines().size(), c.kept) << c.failAt;
        if (c.kept > 0) {
            EXPECT_EQ(entries().back(), "Zeile " + std::to_string(c.kept));
        }
        // Each case shows "Lesefehler: " with the path, keeps the earlier Text1 and writes one log
        // entry with the path and the system's error text.
        EXPECT_EQ(form->model().panel1.text, "Lesefehler: " + file);
        EXPECT_EQ(form->model().panel2.text, std::to_string(c.kept));
        EXPECT_EQ(form->model().Text1.text(), "vorher");
        EXPECT_FALSE(form->model().busy);
        ASSERT_EQ(log.failures.size(), 1u);
        EXPECT_NE(log.failures[0].find(file), std::string::npos);
        EXPECT_NE(log.failures[0].find("Input/output error"), std::string::npos);
    }
}

TEST_F(PlainTextLoading, MissingFilesFallBackToTheDefaultOfTheirKind)
{
    folder.write("TIPP_DES_TAGES.TXT", "\r\nStandard");
    random.fallback = 0.99;
    // A missing .txt, the stored "0" and a missing .doc all switch to the default file. A draw of
    // 0.99 shows its last line, "Standard".
    for (const char* missing : {"/gibt/es/nicht.txt", "0", "/gibt/es/nicht.doc"}) {
        load(missing, LoadMode::WholeFile);
        EXPECT_EQ(form->currentFile().path, programFile("TIPP_DES_TAGES.TXT")) << missing;
        EXPECT_EQ(form->model().Text1.text(), "Standard") << missing;
    }
}

#ifdef _WIN32
// A named pipe waiting for a reader: Windows' FIFO. Its server end stays open
// until the test program ends.
std::string makePipe(TempFolder&)
{
    // The pipe name is built from the process id.
    const std::string pipe = R"(\\.\pipe\velunor-test-)" + std::to_string(::GetCurrentProcessId());
    ::CreateNamedPipeA(pipe.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
    return pipe;
}
// Reading this device never reaches an end of file.
constexpr const char* kEndlessDevice = "NUL";
#else
std::string makePipe(TempFolder& f)
{
    // The FIFO is created in the temporary folder with read and write rights for the owner only.
    const std::string fifo = (f.path() / "fifo.txt").string();
    ::mkfifo(fifo.c_str(), 0600);
    return fifo;
}
constexpr const char* kEndlessDevice = "/dev/zero";
#endif

// What lies at the path decides what shows: a line, the default file in
// place of a missing one, or what is wrong with the path, said plainly.
struct BadFileRow {
    const char* name;
    std::function<std::string(TempFolder&)> make; // the path to load
    std::function<std::string(const std::string& path)> shown;
    bool remembered; // kept as the last file when the window closes
};

class BadFiles : public PlainTextLoading, public testing::WithParamInterface<BadFileRow> {};

TEST_P(BadFiles, NeitherCrashNorHangAndSayWhatIsWrong)
{
    folder.write("TIPP_DES_TAGES.TXT", "\r\nStandard");
    const std::string path = GetParam().make(folder);
    // A previous last file is preset, so a changed value after unload shows whether the bad path
    // was remembered.
    presetOption(settings, option::kLetzteDatei, "/vorher/Verse.txt");
    random.fallback = 0.0;
    load(path, LoadMode::QuickStart);
    EXPECT_EQ(form->model().Text1.text(), GetParam().shown(path));
    form->Form_Unload();
    EXPECT_EQ(option(option::kLetzteDatei) != "/vorher/Verse.txt", GetParam().remembered);
}

std::function<std::string(const std::string&)> showing(std::string text)
{
    return [text](const std::string&) { return text; };
}

std::function<std::string(const std::string&)> naming(std::string problem)
{
    return [problem](const std::string& path) {
        // The message is the path, the problem and a hint on a second paragraph.
        return path + problem + "\r\n\r\nIm Menü [Datei] eine andere Datei öffnen.";
    };
}

// The empty file shows the no-entries status. The binary file shows the two NUL bytes after its CR
// LF. The 20 MiB line is shown whole, and a missing file falls back to the default. Folder, FIFO,
// device and overlong path each name their problem and are not stored as the last file.
const BadFileRow kBadFiles[] = {
    {"empty", [](TempFolder& f) { return f.write("leer.txt", ""); }, showing(std::string(status::kNoEntries)),
     true},
    {"binary", [](TempFolder& f) { return f.write("binaer.txt", std::string("\0\xff\xfe\r\n\0\0", 7)); },
     showing(std::string("\0\0", 2)), true},
    {"twenty megabyte line",
     [](TempFolder& f) { return f.write("lang.txt", "\r\n" + std::string(20 << 20, 'x')); },
     showing(std::string(20 << 20, 'x')), true},
    {"missing", [](TempFolder& f) { return (f.path() / "fehlt.txt").string(); }, showing("Standard"), true},
    {"folder",
     [](TempFolder& f) {
         std::filesystem::create_directory(f.path() / "ordner.txt");
         return (f.path() / "ordner.txt").string();
     },
     naming(" ist ein Ordner"), false},
    {"fifo", makePipe, naming(" ist keine gewöhnliche Datei"), false},
    {"device", [](TempFolder&) { return std::string(kEndlessDevice); },
     naming(" ist keine gewöhnliche Datei"), false},
    {"path too long", [](TempFolder& f) { return (f.path() / (std::string(5000, 'l') + ".txt")).string(); },
     naming(" kann nicht gelesen werden: Der Pfad ist zu lang"), false},
};
INSTANTIATE_TEST_SUITE_P(PlainTextLoading, BadFiles, testing::ValuesIn(kBadFiles), RowName{});

TEST_F(PlainTextLoading, TheStoredSizeSetsTheViewsFont)
{
    // The stored size 14 is applied to the view together with the Arial font.
    presetOption(settings, option::kNurTextSchriftgroesse, "14");
    load(folder.write("t.txt", "\r\nx"), LoadMode::QuickStart);
    EXPECT_EQ(form->model().Text1.fontName(), "Arial");
    EXPECT_EQ(form->model().Text1.fontSize(), 14);
}

TEST_F(PlainTextLoading, ReloadDrawsANewLineAndShowsThePathInTheMenu)
{
    const std::string file = folder.write("t.txt", "erste\r\nzweite\r\ndritte\r\n");
    FormScene::currentFile(*form, file);
    // Reload reads the current file again on each call. Draw 0.0 shows "zweite" and 0.5 shows
    // "dritte", the menu caption holds the path, and two reloads give two reseeds.
    random.queue = {0.0, 0.0};
    form->menuClicked(MenuId::mnuAktualisieren);
    EXPECT_EQ(form->model().Text1.text(), "zweite");
    random.queue = {0.5, 0.0};
    form->menuClicked(MenuId::mnuAktualisieren);
    EXPECT_EQ(form->model().Text1.text(), "dritte");
    EXPECT_EQ(form->model().menu(MenuId::mnuDatei1).caption, file);
    EXPECT_EQ(random.reseeds, 2);
}

} // namespace
} // namespace velunor::test
