#pragma once
// The window's logic: its variables, the start-up, loading a tip file, drawing
// and showing an entry, and moving through the entries. The procedures that
// belong to the window's other subsystems (menu synchronisation, recent files,
// shortcuts, zoom, opening files) are virtual: this class calls them where
// the window does, and the complete window supplies them.

#include "core/EntryList.h"
#include "core/TipKind.h"
#include "core/WindowModel.h"
#include "services/Services.h"

#include <cstdint>
#include <string>

namespace velunor {

class TipFileReader;

// Which entry list is active.
enum class ActiveList { None, Zeilenliste, Absatzliste };

// The start-up countdown: shown once the window is loaded, due at the first
// tick, and idle again once Starten has run.
enum class StartPhase { Idle, Shown, Due };

// How much of a file a load reads.
enum class LoadMode {
    QuickStart, // one randomly chosen entry
    WholeFile,  // every entry, into the active list
};

// The window's variables, named as the window names them.
struct FormState {
    ActiveList Fensterumstellung = ActiveList::None;
    std::string Buch; // the current tip file
    int Recentzahl = 0;
    int Recentindex = 0;
    std::string Uhr;
    int Sekunden = 0;
    StartPhase Start = StartPhase::Idle;
    std::string Zeit;
    LoadMode StartTipp = LoadMode::QuickStart;
    bool SearchFlag = false;
    int Zaehler = 0;
    // Lines as the file holds them, decoded when one is shown: a full read of a
    // large file then costs little more than reading it.
    EntryList Zeilenliste;
    EntryList Absatzliste;
    std::int64_t Tippindex = 0;
    int SekundenSoll = 0;
};

// Keys the window's key-release handler reacts to.
enum class Key { Escape, F1, F2, F11, F12, Left, Right, Up, Down, Other };
enum ShiftState : int { NoShift = 0, ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

class FrmTip {
public:
    explicit FrmTip(Services services);
    virtual ~FrmTip() = default;
    FrmTip(const FrmTip&) = delete;
    FrmTip& operator=(const FrmTip&) = delete;

    WindowModel& model() { return model_; }
    const WindowModel& model() const { return model_; }
    FormState& state() { return state_; }
    const FormState& state() const { return state_; }
    Services& services() { return services_; }

    // Window events.
    void Form_Load(TwipsSize screen);
    void Timer1_Timer();
    void Form_Unload();
    void Form_KeyUp(Key key, int shift);

    // Start-up, loading and showing.
    void Starten();
    // Makes `path` the current file and loads it: the one way a file is opened.
    void openFile(std::string path);
    void einlesen();
    void LoadTips();
    void ZufallsTipp();
    void DisplayCurrentTip();

    // Commands.
    void cmdOK_Click();
    void cmdNextTip_Click();
    void CommandVor_Click();
    void CommandZurueck_Click();
    void mnuAktualisieren_Click() { einlesen(); }

    // Sets "RTF-Fenster" as the program or the user does; a change of state
    // runs the box's change reaction.
    void setCheckBox(CheckState value);

    // A file named when the program was started: Starten opens it in place of
    // the stored start or last file.
    void setStartFile(std::string path) { startFile_ = std::move(path); }

    // The full path of a file in the program folder.
    std::string programPath(std::string_view name) const;

    // Procedures of the window's other subsystems.
    virtual void Menuechecken() {}
    virtual void Symbolchecken() {}
    virtual void RecentDateien() {}
    virtual void chkLoadTipsAtStartup_Click() {}
    virtual void mnuTextkleiner() {}
    virtual void mnuTextgroesser() {}
    virtual void mnuOeffnenNurText() {}
    virtual void mnuOeffnenRTFText() {}
    virtual void mnuRecentListeloeschen() {}
    // What the open command does with a chosen, existing file: the window
    // also remembers it in the settings and the recent list.
    virtual void openChosenFile(const std::string& path) { openFile(path); }

private:
    // Counts one item of a load and lets the event loop run every 51 items.
    // True when the user cancelled meanwhile; the load must then end at once.
    bool yieldAndCheckCancel(std::size_t entriesSoFar);
    // While a line of megabytes is read: lets the event loop run; false when
    // the user cancelled meanwhile.
    bool keepReadingLongLine();
    void showCancelled(std::size_t entriesSoFar);
    std::string timeStamp() const;
    void countSecond();
    void step(int direction);
    void showGuidance();
    void openStartFile();
    // The branches of LoadTips; false when the user cancelled.
    bool loadPlainText();
    bool loadRtf();
    bool loadSayings();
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
    const EntryList* activeList() const;
    std::string quickStartRtfDocument();
    // Shows entry Tippindex of Absatzliste with the stored size offset; returns the offset.
    int showRtfEntry();

    // A quick-start draw that finds no whole line (it landed in the last line)
    // or no paragraph (it landed in an RTF file's tail) draws again this often.
    static constexpr int kQuickStartDraws = 8;

    Services services_;
    WindowModel model_;
    FormState state_;
    int checkBoxReactionDepth_ = 0;
    std::string startFile_;
};

inline constexpr std::string_view kProductName = "Velunor_LE";
inline constexpr std::string_view kDefaultTextFile = "TIPP_DES_TAGES.TXT";
inline constexpr std::string_view kDefaultRtfFile = "TIPP_DES_TAGES.RTF";

} // namespace velunor
