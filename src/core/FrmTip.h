#pragma once
// The window's logic: its state, the start-up, loading a tip file, drawing
// and showing an entry, moving through the entries and the status line. The
// state is private: the window's subsystems read it through the accessors and
// change it through the named operations below. Where the subsystems must
// follow (menus, shortcuts, recent files), the logic asks the hooks.

#include "core/CurrentFile.h"
#include "core/EntryList.h"
#include "core/ProductName.h"
#include "core/SourceFiles.h"
#include "core/WindowHooks.h"
#include "core/WindowModel.h"
#include "reading/CombinedEntries.h"
#include "reading/FileEntries.h"
#include "reading/IndexedFile.h"
#include "search/EntrySearch.h"
#include "services/Services.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velunor {

class TipFileReader;
namespace test {
struct FormScene;
}

// Which entry list is active.
// Which entry list is active; Quellen holds the entries of every file of a folder.
enum class ActiveList { None, Zeilenliste, Absatzliste, Quellen };

// The start-up countdown: shown once the window is loaded, due at the first
// tick, and idle again once Starten has run.
enum class StartPhase { Idle, Shown, Due };

// How much of a file a load reads.
enum class LoadMode {
    QuickStart, // one randomly chosen entry
    WholeFile,  // every entry, into the active list
};

class FrmTip {
public:
    FrmTip(Services services, WindowHooks& hooks);
    FrmTip(const FrmTip&) = delete;
    FrmTip& operator=(const FrmTip&) = delete;

    // The description of the window that the Qt layer draws. Subsystems set
    // menus and controls there; the status panels belong to the operations below.
    WindowModel& model() { return model_; }
    const WindowModel& model() const { return model_; }
    Services& services() { return services_; }
    const Services& services() const { return services_; }

    // What the window shows now.
    const CurrentFile& currentFile() const { return state_.Buch; }
    LoadMode loadMode() const { return state_.StartTipp; }
    ActiveList activeList() const { return state_.Fensterumstellung; }
    StartPhase startPhase() const { return state_.Start; }
    const EntrySource& lines() const
    {
        return state_.Zeilenindex ? static_cast<const EntrySource&>(*state_.Zeilenindex) : state_.Zeilenliste;
    }
    const EntryList& paragraphs() const { return state_.Absatzliste; }
    // Where the entries of the last full read of a plain-text file or saying
    // collection lie in the file; none after a quick start or another kind.
    const FileEntries* lineOffsets() const { return state_.Zeilenindex.get(); }
    std::int64_t entryIndex() const { return state_.Tippindex; }
    // The files of an open folder, and their entries one after another.
    const std::vector<SourceFile>& sourceFiles() const { return state_.Quelldateien; }
    const CombinedEntries* sources() const { return state_.Quellen.get(); }
    // The file the shown entry comes from: the current file, or the file of the folder.
    std::string shownEntryFile() const;

    // Window events.
    void Form_Load(TwipsSize screen);
    void Timer1_Timer();
    void Form_Unload();

    // Start-up, loading and showing.
    void Starten();
    // Makes `path` the current file and loads it: the one way a file is opened.
    void openFile(std::string path);
    // Reads the current file again.
    void einlesen();
    // Shows the current file's word of the day: the entry a start greets with
    // today, read as a start reads it.
    void showWordOfTheDay();
    void ZufallsTipp();
    void DisplayCurrentTip();

    // Commands.
    void cmdOK_Click();
    void cmdNextTip_Click();
    void CommandVor_Click();
    void CommandZurueck_Click();
    // Esc: a running load ends, and so does the auto-advance.
    void stopLoadAndAdvance();

    // "Nur kurze Einträge", "Nur lange Einträge" or the shares changed: the
    // entries are filtered and drawn anew.
    void filterChanged();

    // The find bar: opening it gives it the focus; closing it ends a running search.
    void openFindBar();
    void closeFindBar();
    // Shows the next entry after the shown one (or the one before it) whose
    // text holds `text`, going round past the end, and then tells in panel 1
    // which of how many hits it is. At the greeting the whole file is read first.
    void searchEntry(std::string text, SearchDirection direction);

    // Sets "RTF-Fenster" as the program or the user does. A change of state
    // switches to the file last opened of the box's kind.
    void setCheckBox(CheckState value);

    // Status panel 1 tells what just happened; its tool tip keeps the path.
    void showStatus(std::string text);
    // Status panel 1 shows the path (or the message kept in its tool tip)
    // with the interval and start-file options; panel 2 names what it counts.
    void showOptionsInStatus(double seconds, bool startFileOn);

    // A file named when the program was started: Starten opens it in place of
    // the stored start or last file.
    void setStartFile(std::string path) { startFile_ = std::move(path); }

    // The window opens on what is shown already (the entry a notification
    // greeted with): the start its load handler began draws no other.
    void keepShownEntry() { state_.Start = StartPhase::Idle; }

    // The full path of a file in the program folder.
    std::string programPath(std::string_view name) const;
    // The full path of a page or the icon the program was installed with.
    std::string shippedPath(std::string_view name) const;
    // A scratch file in the cache folder; empty when the program has none.
    std::string scratchPath(std::string_view name) const;

private:
    friend struct test::FormScene;

    // The window's variables, named as the window names them:
    //   Buch               the current tip file, with its kind
    //   Fensterumstellung  which entry list is active
    //   Zeilenliste        the entries of a plain-text file or saying collection
    //                      (Zeilenindex after a full read)
    //   Absatzliste        the paragraphs of an RTF file, each a document of its own
    //   Tippindex          the shown entry, counted from 1
    //   StartTipp          whether a load reads one entry or the whole file
    //   Start, Zeit        the start-up countdown and the second it was last seen in
    //   Uhr, Sekunden      the auto-advance: the second last counted, and how many
    //   SekundenSoll       the interval read at the last count
    //   SearchFlag         cleared to cancel a load that lets the window answer
    //   Zaehler            entries since the last time the window could answer
    struct FormState {
        ActiveList Fensterumstellung = ActiveList::None;
        CurrentFile Buch;
        std::string Uhr;
        int Sekunden = 0;
        StartPhase Start = StartPhase::Idle;
        std::string Zeit;
        LoadMode StartTipp = LoadMode::QuickStart;
        bool SearchFlag = false;
        int Zaehler = 0;
        // The entry a quick start drew, as the file holds it.
        EntryList Zeilenliste;
        // After a full read in its place: where each entry lies in the file,
        // read and decoded when one is shown, so that a full read of a large
        // file costs little more than counting its lines.
        std::unique_ptr<FileEntries> Zeilenindex;
        EntryList Absatzliste;
        std::int64_t Tippindex = 0;
        int SekundenSoll = 0;
        // A folder as the source: its ticked files, and their entries one after another.
        std::vector<SourceFile> Quelldateien;
        std::unique_ptr<CombinedEntries> Quellen;
    };

    // The box shows the kind of the current file; true when that changed it.
    bool showKindInCheckBox();
    // The box's change reaction: the file last opened of the box's kind
    // becomes the current file and is read.
    void chkLoadTipsAtStartup_Click();
    void LoadTips();

    // Counts one item of a load and lets the event loop run every 51 items.
    // True when the user cancelled meanwhile; the load must then end at once.
    bool yieldAndCheckCancel(std::size_t entriesSoFar);
    // While a line of megabytes is read: lets the event loop run; false when
    // the user cancelled meanwhile.
    bool keepReadingLongLine();
    // After each piece of a full read: shows the count and lets the event
    // loop run; false when the user cancelled meanwhile.
    bool keepIndexing(std::size_t entriesSoFar);
    // Makes a full read's entries the list, and tells how the read ended;
    // false when it was cancelled or failed.
    bool takeIndexedFile(IndexedFile read);
    // The file changed since its entries were taken: it is read again as
    // "Aktualisieren" reads it, once; a file that changes again meanwhile is
    // left for the user to read again.
    void rereadChangedFile();
    void showEntryReadFailure();
    void showCancelled(std::size_t entriesSoFar);
    // A read failure ends the load as a cancel does: the entries taken so far
    // stay, and the status line names the file that failed.
    void showReadFailure(int error, std::size_t entriesSoFar);
    // A message in panel 1 that the next options line keeps (it is rebuilt from the tool tip).
    void showLastingStatus(std::string text);
    void showPosition();
    std::string timeStamp() const;
    void countSecond();
    void step(int direction);
    void showGuidance();
    // What the read found at the current file's path instead of a readable file.
    void showUnreadable(int openError);
    // A file that was read but holds no entry.
    void showNoEntries();
    // After an RTF quick start: the paragraph drawn, the list's last entry.
    void showDrawnParagraph();
    // 0 when the path names a file the window can read, else the errno of its open.
    int openError(const std::string& path);
    // The open failed because nothing is there: the window then falls back or guides.
    static bool namesNothing(int openError);
    void openStartFile();
    // The branches of LoadTips; false when the user cancelled.
    bool loadPlainText();
    bool loadRtf();
    bool loadSayings();
    // A folder: each of its tip files read whole, one after another (SourceLoading.cpp).
    void readFolder();
    bool loadFolder();
    std::unique_ptr<EntrySource> readSourceFile(const SourceFile& file, std::size_t entriesBefore,
                                                bool& stopped);
    std::unique_ptr<EntryList> readRtfParagraphs(const std::string& path, std::size_t entriesBefore,
                                                 bool& stopped);
    // Shows entry Tippindex of the folder in the kind of the file it comes from.
    void showSourceEntry();
    // The text of entry `index` of the active list as the view shows it.
    std::string shownText(std::int64_t index);

    // The short/long filter and the folder's shares (EntryFilter.cpp).
    // Sets which entries pass; false when the user cancelled.
    bool filterEntries();
    // The entry drawn among those that pass, by the shares of a folder.
    std::int64_t drawPassing(std::size_t count);
    // The next passing entry after the shown one in `direction`, going round.
    std::int64_t stepPassing(int direction);
    void showNothingPasses();
    // Zeilenliste becomes the active list, shown in the plain-text font.
    void usePlainTextView();
    bool readAllSayings();
    // Appends an entry and runs the yield-and-cancel step; false when cancelled.
    bool appendSaying(std::string_view entry);
    void readQuickStartLine(TipFileReader& reader);
    // Appends the line the reader returned last to Zeilenliste; a long line is
    // taken over, not copied.
    void appendLine(TipFileReader& reader, std::string_view line);
    // Moves to a random byte of the file, drops the rest of its line and reads
    // the next one. False when the byte lay in the last line, which begins at `lastLine`.
    bool readLineAfterRandomByte(TipFileReader& reader, std::uint64_t lastLine, std::string_view& line);
    // Zeilenliste or Absatzliste as Fensterumstellung names it; none for any other value.
    const EntrySource* activeEntries() const;
    std::string quickStartRtfDocument(InputFile& input);
    // Shows entry Tippindex of Absatzliste with the stored size offset; returns the offset.
    int showRtfEntry();

    // The draw of an entry (DailyDraw.cpp). The first draw after a file is
    // opened is its greeting: with "Ein Wort pro Tag" it is seeded from the
    // date and the file. With "Ohne Wiederholung" a draw over the whole file,
    // or over a saying collection's index at a quick start, is the next step
    // of the file's round.
    struct DrawState {
        bool greeting = false;  // the read under way was asked for by an open
        bool daySeeded = false; // the random source holds the day's seed
        bool wholeList = false; // the active list holds every entry of the file
    };
    // The seed for the read of the current file that begins now.
    std::uint64_t drawSeed();
    // Ends the greeting of an open (when `outerGreeting` is false: no open around it).
    void endGreeting(bool outerGreeting);
    // The entry (from 1) drawn from an active list of `count` entries, count > 0.
    std::int64_t drawEntry(std::size_t count);
    // The next entry (from 0) of the current file's round over `count`
    // entries, or the day's step of it; none when "Ohne Wiederholung" is off
    // or no round can be kept.
    std::optional<std::uint64_t> roundStep(std::uint64_t count);

    struct SearchRequest {
        std::string text;
        SearchDirection direction;
    };
    void runSearch(const SearchRequest& request);
    // The search over the active list; none when no list is active or the user cancelled.
    std::unique_ptr<EntrySearch> activeSearch();
    // Fills shownRtfTexts_ for the paragraphs of this load; false when the user cancelled.
    bool takeShownRtfTexts();
    // Tells in panel 1 why a pass of the search over the file ended before
    // its end (Esc, or a failed read); false when it went through.
    bool endedEarly(const ScanEnd& end);
    // Panel 1 tells which hit the shown entry is, counting the hits unless
    // the last search of the same text tells.
    void showHitNumber(const SearchQuery& query, const SearchRequest& request, std::int64_t previous);
    // What the search says in panel 1; closing the bar takes it back.
    void showSearchStatus(std::string text);

    // A quick-start draw that finds no whole line (it landed in the last line)
    // or no paragraph (it landed in an RTF file's tail) draws again this often.
    static constexpr int kQuickStartDraws = 8;

    Services services_;
    WindowHooks& hooks_;
    WindowModel model_;
    FormState state_;
    DrawState draw_;
    std::string startFile_;
    bool rereading_ = false; // a changed file is being read again

    // Loads that read their file to the end: a search knows by it that the list is new.
    std::uint64_t completedLoads_ = 0;
    bool searching_ = false;
    // A search asked for while another one runs: that one ends and this one follows.
    std::optional<SearchRequest> pendingSearch_;
    // Which hit of how many the last search showed.
    struct LastHit {
        std::string text;
        std::uint64_t load = 0;
        std::int64_t entry = 0;
        std::size_t number = 0;
        std::size_t count = 0;
    };
    std::optional<LastHit> lastHit_;
    // Panel 1 as it was before the search wrote into it, and the search's
    // last text there: the closed bar gives the panel back unless something
    // else has written into it since.
    std::optional<StatusPanel> panelBeforeSearch_;
    std::string searchStatus_;
    // The RTF entries' text as the view shows it, made at the first search of a load.
    std::vector<std::string> shownRtfTexts_;
    std::uint64_t shownRtfTextsLoad_ = 0;
    // The entries of a folder as the view shows them, for the filter and the search.
    std::vector<std::string> sourceTexts_;
    // The entries the short/long filter lets through, by number; none when no filter is on.
    std::optional<std::vector<std::int64_t>> passing_;
    // The text of the entry a filtered search looks at.
    std::string searchedText_;
    // Each file's part of a folder's draw; empty: every entry is equally likely.
    std::vector<double> shareParts_;
};

} // namespace velunor
