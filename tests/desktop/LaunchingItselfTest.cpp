/*
 * Tests launches that would open the current file in this program itself, against a fake Linux
 * desktop built in a temporary folder. SetUp writes shell scripts for xdg-mime, gio, xdg-open, a
 * wrapper and this program into a bin folder that is put alone on PATH. It also writes .desktop
 * entries under XDG_DATA_HOME and builds the window on a real ProcessShell given the fake
 * program's path. Each script writes a mark file when it runs, so the tests read the marks to see
 * what really started. The destructor drops the window before it restores the saved environment,
 * and on Windows the tests are skipped.
 */
#include "core/StatusTexts.h"
#include "platform/ProcessShell.h"
#include "support/EnvironmentVariable.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

namespace velunor::test {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
// Windows finds a document's program through the registry's file associations,
// which the Windows tests of the process shell cover.
constexpr const char* kNoLinuxDesktop =
    "Windows has no xdg-mime, gio or shell scripts to stand in for a desktop";
#endif

// A desktop whose handler for text files is this program, found through fake
// `xdg-mime` and `gio` on the PATH. `Velunor_LE` in the fake bin folder is
// this program: a start of it leaves a mark, as a second copy would.
struct SelfRow {
    const char* name;
    MenuId item;
    const char* defaultEntry; // what `xdg-mime query default` names
    bool editorListed;        // `gio mime` lists another handler after it
    bool geditIsItsWrapper;   // the text editor on the PATH is a script that starts this program
};

class LaunchingItself : public FormFixture, public testing::WithParamInterface<SelfRow> {
protected:
    void SetUp() override
    {
#ifdef _WIN32
        GTEST_SKIP() << kNoLinuxDesktop;
#endif
        const SelfRow& row = GetParam();
        // bin holds the fake programs, marks holds the files they write, and entries holds the
        // .desktop files that the default handler names point to.
        const fs::path bin = desk.path() / "bin";
        const fs::path marks = desk.path() / "marks";
        const fs::path entries = desk.path() / "data" / "applications";
        fs::create_directories(marks);
        // The fake program writes its arguments to second-copy, so any start of it, whether
        // direct, through a wrapper or through the symlink, leaves that mark.
        self = script("bin/Velunor_LE", "echo \"$@\" > '" + (marks / "second-copy").string() + "'");
        script("bin/xdg-open", "echo \"$@\" > '" + (marks / "xdg-open").string() + "'");
        // xdg-mime answers text/plain for "query filetype" and the row's entry for "query
        // default"; its second argument picks the answer.
        script("bin/xdg-mime",
               std::string("case \"$2\" in filetype) echo text/plain;; default) echo ") + row.defaultEntry +
                   ";; esac");
        // gio mime lists the default entry first and, with editorListed, editor.desktop after it
        // as a further registered handler. gio launch writes its arguments to the launched mark.
        std::string listing =
            "printf 'Standardanwendung für \"text/plain\": %s\\n\\nRegistrierte Anwendungen:\\n\\t%s\\n' " +
            std::string(row.defaultEntry) + " " + row.defaultEntry;
        if (row.editorListed)
            listing += "; printf '\\teditor.desktop\\n'";
        script("bin/gio",
               "case \"$1\" in mime) " + listing + ";; launch) echo \"$@\" > '" +
                   (marks / "launched").string() + "';; esac");
        script("bin/velunor-wrapper", "exec Velunor_LE \"$@\"");
        if (row.geditIsItsWrapper)
            script("bin/gedit", "exec Velunor_LE \"$@\"");
        // andere-kopie is a symlink to the fake program, so same-program.desktop runs this program
        // under another path.
        fs::create_symlink(self, bin / "andere-kopie");

        fs::create_directories(entries);
        // wrapper.desktop runs a script that execs this program, same-program.desktop runs it
        // through the symlink, and editor.desktop runs a different editor.
        desk.write("data/applications/wrapper.desktop", "[Desktop Entry]\nExec=velunor-wrapper %f\n");
        desk.write("data/applications/same-program.desktop",
                   "[Desktop Entry]\nExec=\"" + (bin / "andere-kopie").string() + "\" %U\n");
        desk.write("data/applications/editor.desktop", "[Desktop Entry]\nExec=mousepad %F\n");
        editorEntry = (entries / "editor.desktop").string();

        // PATH becomes the bin folder alone, and XDG_DATA_DIRS points at a folder that is never
        // made, so only the fake programs and entries can be found. saveVariable keeps the old
        // values for the destructor.
        saveVariable("PATH", bin.string());
        saveVariable("XDG_DATA_HOME", (desk.path() / "data").string());
        saveVariable("XDG_DATA_DIRS", (desk.path() / "keine").string());

        // The window runs real processes through this ProcessShell instead of the fixture's
        // recording shell. The shell is held in an optional so it can be built here, after the
        // scripts exist.
        processShell.emplace(log, self);
        Services withProcesses{settings, clock,           random,    events,  locale, dialogs, *processShell,
                               files,    folder.string(), clipboard, printer, {},     folders, log};
        form = std::make_unique<TipWindow>(withProcesses);
        book = folder.write("Verse.txt", "Vers\r\n");
        FormScene::currentFile(*form, book);
        form->model().panel1.text = "vorher";
    }

    ~LaunchingItself() override
    {
        // The window, built on *processShell, is dropped before this class's members such as
        // processShell are destroyed. Only then are the saved variables written back, in the order
        // they were saved.
        form.reset();
        for (const auto& [name, value] : saved)
            setEnvironmentVariable(name, value);
    }

    std::string script(const std::string& name, const std::string& body)
    {
        const std::string path = desk.write(name, "#!/bin/sh\n" + body + "\n");
        // owner_all makes the script executable by its owner, so it can be run from PATH.
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }

    void saveVariable(const std::string& name, const std::string& value)
    {
        // A variable that is not set is saved as an empty optional, and that value is handed back
        // to setEnvironmentVariable in the destructor.
        saved.emplace_back(name, environmentVariable(name));
        setEnvironmentVariable(name, value);
    }

    // Started programs run on their own: give one the time to leave its mark,
    // a whole line (the shell makes the file before it writes the line).
    std::string markOnceWritten(const char* name,
                                std::chrono::milliseconds patience = std::chrono::seconds(10)) const
    {
        // Polls every 20 ms until the mark ends in a line break or the patience runs out. After
        // that it returns whatever was written, or "<nicht gestartet>" if no mark exists.
        const fs::path mark = desk.path() / "marks" / name;
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            if (fs::exists(mark))
                if (std::string text = readFile(mark); text.ends_with('\n'))
                    return text;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return fs::exists(mark) ? readFile(mark) : std::string("<nicht gestartet>");
    }

    TempFolder desk;
    std::string self;
    std::string editorEntry;
    std::string book;
    std::optional<ProcessShell> processShell;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_P(LaunchingItself, TheNextHandlerOpensTheFileElseThePanelSaysNoEditorIsSetUp)
{
    const SelfRow& row = GetParam();
    form->menuClicked(row.item);
    // With editorListed, editor.desktop is the next handler and must be launched through gio with
    // the file. Without it no other handler is left, and the panel reports that no editor is set
    // up.
    if (row.editorListed) {
        EXPECT_EQ(markOnceWritten("launched"), "launch " + editorEntry + " " + book + "\n");
        EXPECT_EQ(form->model().panel1.text, "vorher") << testing::PrintToString(log.failures);
    } else {
        EXPECT_EQ(form->model().panel1.text, status::kNoEditor);
    }
    // A copy that should not start is given a second.
    EXPECT_EQ(markOnceWritten("second-copy", std::chrono::seconds(1)), "<nicht gestartet>");
    EXPECT_FALSE(fs::exists(desk.path() / "marks" / "xdg-open")) << "xdg-open would start this program";
}

// Each row picks the item, the default entry, whether another handler follows it, and whether the
// editor on PATH is a wrapper of this program. Every default entry names this program's own entry
// or one of the entries written in SetUp that runs it.
const SelfRow kSelfRows[] = {
    {"F2 own entry, editor next", MenuId::mnuKopienach, "org.velunor_le.Velunor_LE.desktop", true, false},
    {"F2 own entry alone", MenuId::mnuKopienach, "org.velunor_le.Velunor_LE.desktop", false, false},
    {"Default program wrapper script, editor next", MenuId::mnuDatei1, "wrapper.desktop", true, false},
    {"Default program wrapper script alone", MenuId::mnuDatei1, "wrapper.desktop", false, false},
    {"Word processor missing, same executable alone", MenuId::mnuDatei2, "same-program.desktop", false,
     false},
    {"Word processor missing, same executable, editor next", MenuId::mnuDatei3, "same-program.desktop", true,
     false},
    {"Text editor is a wrapper, editor next", MenuId::mnuDatei4, "wrapper.desktop", true, true},
    {"Text editor is a wrapper alone", MenuId::mnuDatei4, "org.velunor_le.Velunor_LE.desktop", false, true},
};
INSTANTIATE_TEST_SUITE_P(Launchers, LaunchingItself, testing::ValuesIn(kSelfRows), RowName{});

// When the default handler is another program's entry, both a file and a folder go to xdg-open and
// are told Started. Only startProgram on this program's own path is told Itself.
TEST(ProcessShellItself, AnotherDefaultHandlerAndFoldersGoToXdgOpenAsBefore)
{
#ifdef _WIN32
    GTEST_SKIP() << kNoLinuxDesktop;
#endif
    // The same fake desktop, but the default handler is another program.
    TempFolder desk;
    const fs::path bin = desk.path() / "bin";
    const std::string mark = (desk.path() / "xdg-open").string();
    const auto script = [&](const std::string& name, const std::string& body) {
        const std::string path = desk.write("bin/" + name, "#!/bin/sh\n" + body + "\n");
        fs::permissions(path, fs::perms::owner_all);
        return path;
    };
    const std::string self = script("Velunor_LE", "exit 0");
    script("xdg-open", "echo \"$@\" >> '" + mark + "'");
    script("xdg-mime", "case \"$2\" in filetype) echo text/plain;; default) echo editor.desktop;; esac");
    const std::string book = desk.write("Verse.txt", "Vers\n");
    // PATH is saved here and put back after the launches; when it was not set, "/usr/bin:/bin" is
    // used instead.
    const std::string restore = environmentVariable("PATH").value_or("/usr/bin:/bin");
    setEnvironmentVariable("PATH", bin.string());
    ProcessShell shell(noLog(), self);
    std::vector<LaunchOutcome> outcomes;
    const auto told = [&outcomes](LaunchOutcome outcome) { outcomes.push_back(outcome); };
    shell.openWithDefaultApplication(book, told);
    shell.openWithDefaultApplication(desk.string(), told);
    shell.startProgram(self, {}, told);
    EXPECT_EQ(outcomes, (std::vector{LaunchOutcome::Started, LaunchOutcome::Started, LaunchOutcome::Itself}));
    setEnvironmentVariable("PATH", restore);
    std::string written;
    // Waits up to 500 rounds of 20 ms, about ten seconds, for two lines, because xdg-open appends
    // one line per call and runs on its own.
    for (int i = 0; i < 500 && std::count(written.begin(), written.end(), '\n') < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        written = readFile(mark);
    }
    // find is used rather than equality, because the two openers may finish in either order.
    EXPECT_NE(written.find(book + "\n"), std::string::npos);
    EXPECT_NE(written.find(desk.string() + "\n"), std::string::npos);
}

} // namespace
} // namespace velunor::test
