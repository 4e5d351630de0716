/*
 * Tests keeping favourites. Merken appends the shown entry to Favoriten.txt or Favoriten.rtf in
 * the program folder, unless it is already there, and Favoriten opens that file as a tip file. The
 * window tests drive TipWindow through FormFixture, and the lower tests call keepFavourite
 * directly. TextFavouriteScan and PieceSearch must find an entry in a file read in pieces. Two
 * copies race at each KeepStep, a forked copy is killed at each step, and a FaultyFileSystem fails
 * writes, truncation, locks and opens. In every case the earlier entries stay whole, the next
 * keeping mends a torn end, and the note file is gone afterwards.
 */
#include "core/Options.h"
#include "files/FavouriteEntries.h"
#include "files/FavouriteFile.h"
#include "platform/LocalFileSystem.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"
#include "sayings/SayingEntries.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>

#ifdef _WIN32
#include <chrono>
#include <future>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace velunor::test {
namespace {

// What keeping a text entry makes of a favourites file read whole: the file
// code takes it in pieces through the same scan and appends the same bytes.
KeptFavourite keepTextFavourite(std::string_view existing, std::string_view entry)
{
    // The scan holds the entry and is fed the file. finish() settles both found() and the
    // separator. A found entry leaves nothing to write.
    TextFavouriteScan scan(entry);
    scan.add(existing);
    scan.finish();
    if (scan.found())
        return {{}, true};
    // The separator closes an entry left open. Per kAppends, "Alt" gets "\n%\n", "Alt\r\n" gets
    // "%\n", and an empty or closed file gets nothing. The record itself ends in "\n%\n".
    return {std::string(existing) + scan.separator() + textFavouriteRecord(entry), false};
}

// An empty kept skips the byte comparison, as it does for the RTF rows whose written form is
// checked only by reading it back.
struct EntryRow {
    const char* name;
    const char* fileName;
    std::string content;   // its first entry is the one kept
    std::string favourite; // the favourites file
    std::string kept;      // what that file holds afterwards
};

// Two paragraphs with a colour table and bold and colour runs. Only the first paragraph is kept.
const std::string kRtfVerse = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                              "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                              "\\pard\\f0\\fs24 \\b R\\'f6m 7\\b0  \\cf1 Ich elender\\cf0  Mensch!\\par\r\n"
                              "Zweiter Vers\\par\r\n}\r\n";

const EntryRow kEntries[] = {
    {"plain line in Windows-1252", "Verse.txt",
     "Gr\xfc\xdf"
     "e aus K\xf6ln\r\nZweite Zeile\r\n",
     "Favoriten.txt", "Grüße aus Köln\n%\n"},
    {"saying of several lines", "sprueche", "Erste Zeile,\n\tzweite Zeile.\n\t\t-- Autor\n%\nNoch einer\n%\n",
     "Favoriten.txt", "Erste Zeile,\n\tzweite Zeile.\n\t\t-- Autor\n%\n"},
    {"RTF paragraph with its formatting", "Verse.rtf", kRtfVerse, "Favoriten.rtf", ""},
    {"RTF paragraph LibreOffice wrote", "Verse.rtf",
     readFile(std::string(VELUNOR_TEST_DATA) + "/rtf/libreoffice.rtf"), "Favoriten.rtf", ""},
};

class Favourites : public FormFixture, public testing::WithParamInterface<EntryRow> {
protected:
    // Reads the whole file and shows its first entry.
    void show(const std::string& path)
    {
        // Whole-file loading with index 1 shows the file's first entry. The option matching the
        // extension is preset so the file opens as the kind it is.
        FormScene::loadMode(*form, LoadMode::WholeFile);
        presetOption(settings, path.ends_with(".rtf") ? option::kDatei2 : option::kDatei1, path);
        form->openFile(path);
        FormScene::entryIndex(*form, 1);
        form->DisplayCurrentTip();
    }
    std::string favourites() const { return readFile(programFile(GetParam().favourite)); }
};

TEST_P(Favourites, KeepTheExactEntryThatThenOpensAsATipFile)
{
    // The formatting is checked by comparing documents: the entry reopened from the favourites
    // must equal the one shown when kept.
    show(folder.write(GetParam().fileName, GetParam().content));
    const RichTextView shown = form->model().Text1;
    form->menuClicked(MenuId::mnuMerken);
    EXPECT_EQ(form->model().panel1.text, "Gemerkt in " + std::string(GetParam().favourite));
    if (!GetParam().kept.empty())
        EXPECT_EQ(favourites(), GetParam().kept);

    form->menuClicked(MenuId::mnuFavoriten);
    EXPECT_EQ(form->currentFile().path, programFile(GetParam().favourite));
    // The favourites file holds exactly one entry, whether as a paragraph or as a line.
    EXPECT_EQ(form->paragraphs().size() + form->lines().size(), 1u);
    EXPECT_EQ(form->model().Text1.text(), shown.text());
    EXPECT_EQ(form->model().Text1.document(), shown.document()) << "with its formatting";
}

TEST_P(Favourites, AnEntryIsKeptOnce)
{
    show(folder.write(GetParam().fileName, GetParam().content));
    form->menuClicked(MenuId::mnuMerken);
    const std::string once = favourites();
    // A second keeping writes nothing and says so. Keeping from the favourites file itself also
    // finds the entry already there.
    form->menuClicked(MenuId::mnuMerken);
    EXPECT_EQ(form->model().panel1.text, "Schon gemerkt in " + std::string(GetParam().favourite));
    EXPECT_EQ(favourites(), once);
    // Kept from the favourites themselves it is the same entry.
    form->menuClicked(MenuId::mnuFavoriten);
    form->menuClicked(MenuId::mnuMerken);
    EXPECT_EQ(form->model().panel1.text, "Schon gemerkt in " + std::string(GetParam().favourite));
}

TEST_P(Favourites, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    const std::string old = GetParam().favourite.ends_with(".rtf") ? "{\\rtf1 Alt\\par}" : "Alt\n%\n";
    folder.write(GetParam().favourite, old);
    // The temporary files of this process cannot be made, the file's own and
    // that of the note before an append: folders of their names are in the way.
    const std::string pid = std::to_string(::getpid());
    // Directories at the ".tmp.<pid>" names block both the temporary file of a rewrite and the one
    // of the note written before an append, so either write path fails.
    std::filesystem::create_directory(programFile(GetParam().favourite + ".tmp." + pid));
    std::filesystem::create_directory(favouritesNoteFile(programFile(GetParam().favourite)) + ".tmp." + pid);
    show(folder.write(GetParam().fileName, GetParam().content));
    form->menuClicked(MenuId::mnuMerken);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              GetParam().favourite +
                  " kann nicht gespeichert werden: Der Pfad ist ein Ordner.\r\n"
                  "Der Eintrag wurde nicht gemerkt.");
    // The failure leaves the old content byte for byte.
    EXPECT_EQ(favourites(), old);
}

INSTANTIATE_TEST_SUITE_P(Favourites, Favourites, testing::ValuesIn(kEntries), RowName{});

class FavouriteCommands : public FormFixture {};

TEST_F(FavouriteCommands, AnUnwritableTipFolderLosesNothingAndSaysSo)
{
    const std::string blocker = folder.write("Datei", "");
    const std::string tips = folder.write("Verse.txt", "Ein Vers\n");
    // The tip folder lies below a regular file, so no favourites file can be made there. The
    // warning names Favoriten.txt and the tips file is untouched.
    form = std::make_unique<TipWindow>(FakeServices::services(blocker + "/Tipps", clipboard, printer));
    FormScene::loadMode(*form, LoadMode::WholeFile);
    form->openFile(tips);
    form->menuClicked(MenuId::mnuMerken);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.starts_with("Favoriten.txt kann nicht gespeichert werden: "));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(readFile(tips), "Ein Vers\n");
}

TEST_F(FavouriteCommands, AFavouritesFileThatCannotBeReadIsNotWrittenOver)
{
    // A directory named Favoriten.txt cannot be read. The keeping stops before writing, so the
    // directory inside it survives.
    std::filesystem::create_directory(programFile("Favoriten.txt"));
    std::filesystem::create_directory(programFile("Favoriten.txt/Inhalt"));
    FormScene::loadMode(*form, LoadMode::WholeFile);
    form->openFile(folder.write("Verse.txt", "Ein Vers\n"));
    form->menuClicked(MenuId::mnuMerken);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Favoriten.txt kann nicht gelesen werden: Der Pfad ist ein Ordner.\r\n"
              "Der Eintrag wurde nicht gemerkt.");
    EXPECT_TRUE(std::filesystem::exists(programFile("Favoriten.txt/Inhalt")));
}

TEST_F(FavouriteCommands, NothingIsKeptWhileTheViewTellsAboutTheFile)
{
    // A missing file puts a notice in the view instead of an entry. Merken then has nothing to
    // keep, Favoriten reports none, and no file is created.
    form->openFile(programFile("fehlt.txt"));
    form->menuClicked(MenuId::mnuMerken);
    EXPECT_EQ(form->model().panel1.text, "Kein Eintrag zum Merken.");
    form->menuClicked(MenuId::mnuFavoriten);
    EXPECT_TRUE(form->model().panel1.text.starts_with("Noch keine Favoriten"));
    EXPECT_FALSE(std::filesystem::exists(programFile("Favoriten.txt")));
}

TEST_F(FavouriteCommands, PlainLinesAndSayingsShareOneCollection)
{
    FormScene::loadMode(*form, LoadMode::WholeFile);
    form->openFile(folder.write("Verse.txt", "Ein Vers\n"));
    form->menuClicked(MenuId::mnuMerken);
    form->openFile(folder.write("sprueche", "Zwei\nZeilen\n%\n"));
    form->menuClicked(MenuId::mnuMerken);
    // A plain line and a two-line saying share the "%"-closed format of one file, which then opens
    // as sayings with two entries.
    EXPECT_EQ(readFile(programFile("Favoriten.txt")), "Ein Vers\n%\nZwei\nZeilen\n%\n");
    form->menuClicked(MenuId::mnuFavoriten);
    EXPECT_EQ(form->currentFile().kind, TipKind::Sayings);
    EXPECT_EQ(form->lines().size(), 2u);
}

struct AppendRow {
    const char* name;
    std::string existing;
    std::string content;
};

class TextFavouriteAppend : public testing::TestWithParam<AppendRow> {};

// The same entry goes after each existing content, and only the separator differs.
TEST_P(TextFavouriteAppend, TheNewEntryFollowsAClosedLastEntry)
{
    const KeptFavourite kept = keepTextFavourite(GetParam().existing, "Neu\nzweite");
    EXPECT_FALSE(kept.alreadyKept);
    EXPECT_EQ(kept.content, GetParam().content);
}

const AppendRow kAppends[] = {
    {"no file yet", "", "Neu\nzweite\n%\n"},
    {"closed entry", "Alt\n%\n", "Alt\n%\nNeu\nzweite\n%\n"},
    {"entry a user left open", "Alt", "Alt\n%\nNeu\nzweite\n%\n"},
    {"open entry with its line break", "Alt\r\n", "Alt\r\n%\nNeu\nzweite\n%\n"},
    {"closed in CR LF", "Alt\r\n%\r\n", "Alt\r\n%\r\nNeu\nzweite\n%\n"},
};
INSTANTIATE_TEST_SUITE_P(Favourites, TextFavouriteAppend, testing::ValuesIn(kAppends), RowName{});

TEST(TextFavourite, AnEntryIsFoundWhateverTheLineBreaksOfTheFile)
{
    // CRLF lines in the file match an LF entry. An entry split by "%" into two is not the same
    // entry.
    EXPECT_TRUE(keepTextFavourite("Alt\r\n%\r\nNeu\r\nzweite\r\n%\r\n", "Neu\nzweite").alreadyKept);
    EXPECT_FALSE(keepTextFavourite("Neu\n%\nzweite\n%\n", "Neu\nzweite").alreadyKept);
}

TEST(TextFavourite, TheSearchGivesTheSameAnswerForAFileInPiecesOfOneByte)
{
    // Feeding one byte at a time must give the same result and separator as feeding the whole
    // file. The cases cover a CR at the end, mixed CR and CRLF, an entry only as a prefix, a split
    // entry, a long entry and Windows-1252 bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"Alt\r\n%\r\nNeu\r\nzweite\r\n%\r\n", "Neu\nzweite"},
        {"Neu\r", "Neu"},
        {"Alt\r\n\r\n%\r\r\nNeu\nzweite", "Neu\nzweite"},
        {"Neu\nzweite und mehr\n%\n", "Neu\nzweite"},
        {"Ne\nu\n%\n" + std::string(1000, 'x') + "\n%\n", "Neu"},
        {"Gr\xfc\xdf"
         "e\n%\n",
         "Grüße"},
    };
    for (const auto& [content, entry] : cases) {
        TextFavouriteScan whole(entry);
        whole.add(content);
        whole.finish();
        TextFavouriteScan bytes(entry);
        for (const char c : content)
            bytes.add(std::string_view(&c, 1));
        bytes.finish();
        EXPECT_EQ(bytes.found(), whole.found()) << content;
        EXPECT_EQ(bytes.separator(), whole.separator()) << content;
    }
    // Windows-1252 bytes in the file are decoded before comparing, so they match the UTF-8 entry.
    EXPECT_TRUE(keepTextFavourite("Gr\xfc\xdf"
                                  "e\n%\n",
                                  "Grüße")
                    .alreadyKept);
    EXPECT_FALSE(keepTextFavourite("Neu\nzweite und mehr\n%\n", "Neu\nzweite").alreadyKept);
}

TEST(PieceSearch, FindsWhatSpansPieces)
{
    // Each cut from 0 to 9 splits the needle across up to three pieces, an empty piece included.
    for (std::size_t cut = 0; cut <= 9; ++cut) {
        PieceSearch search("\\pard x");
        const std::string text = "ab\\pard x}";
        search.add(std::string_view(text).substr(0, cut));
        search.add(std::string_view(text).substr(cut, 1));
        search.add(std::string_view(text).substr(std::min(cut + 1, text.size())));
        EXPECT_TRUE(search.found()) << cut;
    }
    // The pieces join to "\pard x\pard z", which never holds "\pard y".
    PieceSearch missing("\\pard y");
    missing.add("\\pard");
    missing.add(" x\\pard ");
    missing.add("z");
    EXPECT_FALSE(missing.found());
}

// Two running copies and kills, through the real file code.

std::string rtfEntry(std::string_view text, std::string_view colour = "\\red0\\green0\\blue255;")
{
    // One paragraph coloured with the first entry of its colour table, blue unless a colour is
    // given.
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl;" + std::string(colour) +
        "}\\pard\\f0\\fs24\\cf1 " + std::string(text) + "\\par}";
}

// The entries the file holds, as the window would show them.
std::vector<std::string> keptTexts(const std::filesystem::path& file, FavouriteKind kind)
{
    const std::string content = readFile(file.string());
    std::vector<std::string> texts;
    if (kind == FavouriteKind::Rtf) {
        for (const Paragraph& paragraph : rtf::read(content).paragraphs)
            texts.push_back(paragraph.plainText());
        return texts;
    }
    SayingSplitter splitter;
    std::string_view rest = content;
    while (!rest.empty()) {
        // A last line without a line break ends at the end of the content.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        if (splitter.addLine(rest.substr(0, end)))
            texts.push_back(decodeSaying(splitter.entry()));
        // min keeps the step within the content after a last line with no line break.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    // finish() yields a last entry that no "%" closed.
    if (splitter.finish())
        texts.push_back(decodeSaying(splitter.entry()));
    return texts;
}

std::string entryOf(FavouriteKind kind, std::string_view text)
{
    return kind == FavouriteKind::Rtf ? rtfEntry(text) : std::string(text);
}

KeepResult::Outcome keep(const std::filesystem::path& file, FavouriteKind kind, std::string_view text,
                         std::function<void(KeepStep)> reached = {})
{
    // reached is called at each KeepStep, so a test can act at an exact point of the keeping.
    const FavouriteKeeping keeping{localFileSystem(), noLog(), {}, std::move(reached)};
    return keepFavourite(file.string(), kind, entryOf(kind, text), keeping).outcome;
}

#ifdef _WIN32
// Windows cannot fork: the second copy is a thread. Its lock is held through
// a handle of its own, which shuts out this copy's as another process's would.
class SecondCopy {
public:
    // std::launch::async starts the work on its own thread at once.
    template <class Work> explicit SecondCopy(Work work) : result_(std::async(std::launch::async, work)) {}

    bool endsWithin(int milliseconds)
    {
        return result_.wait_for(std::chrono::milliseconds(milliseconds)) == std::future_status::ready;
    }
    // Waits for the end; what the work returned.
    int exitCode() { return result_.get(); }

private:
    std::future<int> result_;
};
#else
// A forked copy must not share this one's open files: a lock held through
// a shared descriptor would be released only when both close it.
template <class Work> pid_t runAsSecondCopy(Work work)
{
    // The child closes descriptors 3 to 1023 and leaves through _exit with work's result, so none
    // of this process's atexit handlers or stream flushes run twice.
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (int fd = 3; fd < 1024; ++fd)
            ::close(fd);
        ::_exit(work());
    }
    return pid;
}

// True when the process ended within `milliseconds`; its status is then in `status`.
bool endsWithin(pid_t pid, int milliseconds, int& status)
{
    // Polls every 5 ms without blocking, until the process ends or the time is spent.
    for (int waited = 0; waited <= milliseconds; waited += 5) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return true;
        ::usleep(5000);
    }
    return false;
}

// A second copy of the program, as a process of its own.
class SecondCopy {
public:
    template <class Work> explicit SecondCopy(Work work) : pid_(runAsSecondCopy(work)) {}

    bool endsWithin(int milliseconds)
    {
        // Once the process has ended it is reaped and not waited for again, and status_ keeps its
        // status.
        ended_ = ended_ || velunor::test::endsWithin(pid_, milliseconds, status_);
        return ended_;
    }
    // Waits for the end; the exit status, -1 for a process that did not exit by itself.
    int exitCode()
    {
        if (!ended_ && ::waitpid(pid_, &status_, 0) == pid_)
            ended_ = true;
        // A signal or failed wait gives -1, which fails the EXPECT_EQ(…, 0) on the second copy.
        return ended_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

private:
    pid_t pid_;
    int status_ = 0;
    bool ended_ = false;
};
#endif

// kStepNames holds the name for the step at the same index.
constexpr KeepStep kSteps[] = {KeepStep::Locked,      KeepStep::Checked, KeepStep::Noted,
                               KeepStep::HalfWritten, KeepStep::Written, KeepStep::Done};
constexpr const char* kStepNames[] = {"Locked", "Checked", "Noted", "HalfWritten", "Written", "Done"};

struct CopiesRow {
    std::string name;
    FavouriteKind kind;
    KeepStep step;
    bool sameEntry; // both copies keep the same entry
    friend void PrintTo(const CopiesRow& row, std::ostream* out) { *out << row.name; }
};

// 2 kinds × 6 steps × 2 entry choices make 24 rows, named for example "Text_Noted_other_entry".
std::vector<CopiesRow> copiesRows()
{
    std::vector<CopiesRow> rows;
    for (const FavouriteKind kind : {FavouriteKind::Text, FavouriteKind::Rtf})
        for (std::size_t i = 0; i < std::size(kSteps); ++i)
            for (const bool same : {false, true})
                rows.push_back({std::string(kind == FavouriteKind::Rtf ? "Rtf_" : "Text_") + kStepNames[i] +
                                    (same ? "_same_entry" : "_other_entry"),
                                kind, kSteps[i], same});
    return rows;
}

class FavouritesOfTwoCopies : public testing::TestWithParam<CopiesRow> {
protected:
    TempFolder folder;
    std::filesystem::path file =
        folder.path() / (GetParam().kind == FavouriteKind::Rtf ? "Favoriten.rtf" : "Favoriten.txt");
};

TEST_P(FavouritesOfTwoCopies, EachKeepsItsEntryOnceWhereverTheOtherComesIn)
{
    const CopiesRow& row = GetParam();
    ASSERT_EQ(keep(file, row.kind, "Alt"), KeepResult::Outcome::Kept);
    const std::string other = row.sameEntry ? "Eins" : "Zwei";
    std::optional<SecondCopy> second;
    // The second copy starts only once, at row.step. If it ends within 150 ms, it wrote while the
    // first one still held the file.
    const auto outcome = keep(file, row.kind, "Eins", [&](KeepStep step) {
        if (step != row.step || second)
            return;
        second.emplace([&] {
            const auto result = keep(file, row.kind, other);
            // AlreadyKept also counts as success, since with the same entry the second copy must
            // find the one the first kept.
            return result == KeepResult::Outcome::Kept || result == KeepResult::Outcome::AlreadyKept ? 0 : 1;
        });
        EXPECT_FALSE(second->endsWithin(150)) << "the second copy wrote while the first held the file";
    });
    EXPECT_EQ(outcome, KeepResult::Outcome::Kept);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->exitCode(), 0);
    std::vector<std::string> expected{"Alt", "Eins"};
    if (!row.sameEntry)
        expected.push_back(other);
    // A same entry appears once, and a different one follows "Eins".
    EXPECT_EQ(keptTexts(file, row.kind), expected);
}

INSTANTIATE_TEST_SUITE_P(Favourites, FavouritesOfTwoCopies, testing::ValuesIn(copiesRows()), RowName{});

struct KillRow {
    std::string name;
    FavouriteKind kind;
    KeepStep step;
    friend void PrintTo(const KillRow& row, std::ostream* out) { *out << row.name; }
};

std::vector<KillRow> killRows()
{
    std::vector<KillRow> rows;
    for (const FavouriteKind kind : {FavouriteKind::Text, FavouriteKind::Rtf})
        for (std::size_t i = 0; i < std::size(kSteps); ++i)
            rows.push_back({std::string(kind == FavouriteKind::Rtf ? "Rtf_" : "Text_") + kStepNames[i], kind,
                            kSteps[i]});
    return rows;
}

class FavouritesAfterAKill : public testing::TestWithParam<KillRow> {
protected:
    TempFolder folder;
    std::filesystem::path file =
        folder.path() / (GetParam().kind == FavouriteKind::Rtf ? "Favoriten.rtf" : "Favoriten.txt");
};

TEST_P(FavouritesAfterAKill, LeavesTheEarlierOnesWholeAndTheNextKeepingMendsTheEnd)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows cannot fork a copy to kill halfway through its keeping";
#else
    const KillRow& row = GetParam();
    ASSERT_EQ(keep(file, row.kind, "Alt eins"), KeepResult::Outcome::Kept);
    ASSERT_EQ(keep(file, row.kind, "Alt zwei"), KeepResult::Outcome::Kept);
    const pid_t killed = runAsSecondCopy([&] {
        (void)keep(file, row.kind, "Neu mit einem langen Text", [&](KeepStep step) {
            if (step == row.step)
                ::raise(SIGKILL);
        });
        return 0;
    });
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the step was never reached";

    const std::vector<std::string> left = keptTexts(file, row.kind);
    ASSERT_GE(left.size(), 2u);
    EXPECT_EQ(left[0], "Alt eins");
    EXPECT_EQ(left[1], "Alt zwei");

    EXPECT_EQ(keep(file, row.kind, "Danach"), KeepResult::Outcome::Kept);
    std::vector<std::string> expected{"Alt eins", "Alt zwei"};
    // The new entry survives only when the kill comes after it was fully written.
    if (row.step == KeepStep::Written || row.step == KeepStep::Done)
        expected.push_back("Neu mit einem langen Text");
    expected.push_back("Danach");
    EXPECT_EQ(keptTexts(file, row.kind), expected);
    // The next keeping has mended any torn end and removed the note.
    EXPECT_FALSE(std::filesystem::exists(favouritesNoteFile(file.string())));
    if (row.kind == FavouriteKind::Rtf)
        EXPECT_TRUE(rtf::tablesOf(readFile(file.string()))) << "still a document the next keeping can add to";
#endif
}

INSTANTIATE_TEST_SUITE_P(Favourites, FavouritesAfterAKill, testing::ValuesIn(killRows()), RowName{});

// A disk that fails a keeping: full halfway through the entry, so full that
// the torn end cannot even be cut off, a lock or an open refused. Nothing kept
// before is lost, and the next keeping on a sound disk adds its entry after it.
struct DiskFaultRow {
    std::string name;
    FavouriteKind kind;
    std::function<void(FaultyFileSystem&)> fail;
    int error;    // the reason the keeping reports
    bool tornEnd; // the failed keeping leaves a torn end for the next one to cut off
    friend void PrintTo(const DiskFaultRow& row, std::ostream* out) { *out << row.name; }
};

std::vector<DiskFaultRow> diskFaultRows()
{
    const struct {
        const char* name;
        std::function<void(FaultyFileSystem&)> fail;
        int error;
        bool tornEnd;
    } faults[] = {
        {"full_halfway", [](FaultyFileSystem& f) { f.writableBytes = 3; }, ENOSPC, false},
        {"torn_end_not_cut",
         [](FaultyFileSystem& f) {
             // Truncation also fails, so the torn end stays and the note naming it is left for the
             // next keeping.
             f.writableBytes = 3;
             f.truncateError = EIO;
         },
         ENOSPC, true},
        {"lock_refused", [](FaultyFileSystem& f) { f.lockError = EACCES; }, EACCES, false},
        {"open_refused", [](FaultyFileSystem& f) { f.openForUpdateError = EROFS; }, EROFS, false},
    };
    std::vector<DiskFaultRow> rows;
    for (const FavouriteKind kind : {FavouriteKind::Text, FavouriteKind::Rtf})
        for (const auto& fault : faults)
            rows.push_back({std::string(kind == FavouriteKind::Rtf ? "Rtf_" : "Text_") + fault.name, kind,
                            fault.fail, fault.error, fault.tornEnd});
    return rows;
}

class FavouritesOnAFailingDisk : public testing::TestWithParam<DiskFaultRow> {
protected:
    KeepResult keepOn(FileSystem& files, std::string_view text)
    {
        const FavouriteKeeping keeping{files, noLog()};
        return keepFavourite(file, GetParam().kind, entryOf(GetParam().kind, text), keeping);
    }

    TempFolder folder;
    std::string file =
        (folder.path() / (GetParam().kind == FavouriteKind::Rtf ? "Favoriten.rtf" : "Favoriten.txt"))
            .string();
};

TEST_P(FavouritesOnAFailingDisk, LosesNothingKeptBeforeAndTheNextKeepingMendsTheEnd)
{
    const DiskFaultRow& row = GetParam();
    FaultyFileSystem failing;
    // The first two keepings run on the same file system before any fault is set.
    ASSERT_EQ(keepOn(failing, "Alt eins").outcome, KeepResult::Outcome::Kept);
    ASSERT_EQ(keepOn(failing, "Alt zwei").outcome, KeepResult::Outcome::Kept);
    const std::string before = readFile(file);

    row.fail(failing);
    const KeepResult failed = keepOn(failing, "Neu mit einem langen Text");
    EXPECT_EQ(failed.outcome, KeepResult::Outcome::Unwritable);
    EXPECT_EQ(failed.fault.error, row.error);
    // The note file is left exactly when the torn end could not be cut off.
    EXPECT_EQ(std::filesystem::exists(favouritesNoteFile(file)), row.tornEnd);
    if (row.tornEnd)
        EXPECT_NE(readFile(file), before) << "the end written before the disk was full";
    else
        EXPECT_EQ(readFile(file), before);

    FaultyFileSystem sound;
    // A sound file system keeps "Danach" right after the earlier two, with any torn end removed.
    EXPECT_EQ(keepOn(sound, "Danach").outcome, KeepResult::Outcome::Kept);
    EXPECT_EQ(keptTexts(file, row.kind), (std::vector<std::string>{"Alt eins", "Alt zwei", "Danach"}));
    EXPECT_FALSE(std::filesystem::exists(favouritesNoteFile(file)));
    if (row.kind == FavouriteKind::Rtf)
        EXPECT_TRUE(rtf::tablesOf(readFile(file))) << "still a document the next keeping can add to";
}

INSTANTIATE_TEST_SUITE_P(Favourites, FavouritesOnAFailingDisk, testing::ValuesIn(diskFaultRows()), RowName{});

TEST_F(FavouriteCommands, AFullDiskIsNamedAndTheFavouritesStayAsTheyWere)
{
    folder.write("Favoriten.txt", "Alt\n%\n");
    FormScene::loadMode(*form, LoadMode::WholeFile);
    form->openFile(folder.write("Verse.txt", "Ein Vers\n"));
    // Three writable bytes turn ENOSPC into the German disk-full message, and the file stays as it
    // was.
    files.writableBytes = 3;
    form->menuClicked(MenuId::mnuMerken);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Favoriten.txt kann nicht gespeichert werden: Kein Speicherplatz mehr auf dem Datenträger.\r\n"
              "Der Eintrag wurde nicht gemerkt.");
    EXPECT_EQ(readFile(programFile("Favoriten.txt")), "Alt\n%\n");
}

TEST(RtfFavourites, AnEntryWithAColourTheDocumentLacksGrowsItsTables)
{
    TempFolder folder;
    const std::string file = (folder.path() / "Favoriten.rtf").string();
    const FavouriteKeeping keeping{localFileSystem(), noLog()};
    ASSERT_EQ(keepFavourite(file, FavouriteKind::Rtf, rtfEntry("Blau"), keeping).outcome,
              KeepResult::Outcome::Kept);
    // The red entry adds its colour to the document's table. Both entries are then found as
    // already kept, and each paragraph keeps its own colour.
    const std::string red = rtfEntry("Rot", "\\red255\\green0\\blue0;");
    ASSERT_EQ(keepFavourite(file, FavouriteKind::Rtf, red, keeping).outcome, KeepResult::Outcome::Kept);
    EXPECT_EQ(keepFavourite(file, FavouriteKind::Rtf, red, keeping).outcome,
              KeepResult::Outcome::AlreadyKept);
    EXPECT_EQ(keepFavourite(file, FavouriteKind::Rtf, rtfEntry("Blau"), keeping).outcome,
              KeepResult::Outcome::AlreadyKept);
    const RichDocument document = rtf::read(readFile(file));
    ASSERT_EQ(document.paragraphs.size(), 2u);
    EXPECT_EQ(document.paragraphs[0].runs.at(0).format.color, (Rgb{0, 0, 255}));
    EXPECT_EQ(document.paragraphs[1].runs.at(0).format.color, (Rgb{255, 0, 0}));
}

TEST_F(FavouriteCommands, ALargeFavouritesFileIsSearchedInPiecesWhileTheWindowAnswers)
{
    std::string many;
    // At least 5 MiB of distinct closed entries.
    for (int i = 0; many.size() < (5u << 20); ++i)
        many += "Eintrag " + std::to_string(i) + "\n%\n";
    folder.write("Favoriten.txt", many);
    FormScene::loadMode(*form, LoadMode::WholeFile);
    form->openFile(folder.write("Verse.txt", "Ein Vers\n"));
    files.largestRead = 0;
    form->menuClicked(MenuId::mnuMerken);
    EXPECT_EQ(form->model().panel1.text, "Gemerkt in Favoriten.txt");
    // The keeping reads the file in pieces no larger than 1 MiB and yields to the window at least
    // four times while searching.
    EXPECT_GE(events.yields, 4);
    EXPECT_LE(files.largestRead, std::size_t{1} << 20);
    EXPECT_EQ(readFile(programFile("Favoriten.txt")), many + "Ein Vers\n%\n");

    // "Eintrag 7" is a whole entry of the large file, so it is found as already kept.
    form->openFile(folder.write("Zahl.txt", "Eintrag 7\n"));
    form->menuClicked(MenuId::mnuMerken);
    EXPECT_EQ(form->model().panel1.text, "Schon gemerkt in Favoriten.txt");
}

} // namespace
} // namespace velunor::test
