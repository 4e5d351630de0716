#include "DesktopFixture.h"

#include "core/Options.h"
#include "platform/LocalFileSystem.h"

#include <filesystem>

#ifndef _WIN32
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace velunor::test {
namespace {

namespace fs = std::filesystem;

class Shortcuts : public DesktopFixture {
protected:
    fs::path desktopFile() const { return home.path() / "Desktop" / systemShortcuts.fileName("Velunor_LE"); }
    fs::path autostartFile() const
    {
        return home.path() / ".config" / "autostart" / systemShortcuts.fileName("Velunor_LE");
    }

    std::string expectedEntry(std::string_view exec, std::string_view icon = "accessories-text-editor") const
    {
        return "[Desktop Entry]\nType=Application\nName=Velunor_LE\nExec=" + std::string(exec) +
            "\nTryExec=" + programFileName + "\nPath=" + folder.string() + "\nIcon=" + std::string(icon) +
            "\nTerminal=false\n";
    }

    // The shortcut the system writes for the program. A shell link is binary:
    // that it is one is seen here, what it holds in the tests of ShellLinkFiles.
    void expectEntry(const fs::path& file, std::string_view exec,
                     std::string_view icon = "accessories-text-editor") const
    {
#ifdef _WIN32
        (void)exec;
        (void)icon;
        EXPECT_EQ(readFile(file).substr(0, 4), std::string("L\0\0\0", 4)) << file << " is no shell link";
#else
        EXPECT_EQ(readFile(file), expectedEntry(exec, icon));
#endif
    }
};

#ifndef _WIN32
// The exit status of desktop-file-validate on the file; nothing when it is not installed.
std::optional<int> validate(const fs::path& file)
{
    std::string program = "desktop-file-validate";
    std::string path = file.string();
    char* argv[] = {program.data(), path.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0)
        return std::nullopt;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool isExecutable(const fs::path& file)
{
    return (fs::status(file).permissions() & fs::perms::owner_exec) != fs::perms::none;
}
#endif

// The shortcut files of a system that names them otherwise, as Windows does:
// keeps what it is asked to write and leaves a file in its place.
class RecordingShortcutFiles final : public ShortcutFiles {
public:
    std::string fileName(std::string_view name) const override { return std::string(name) + ".lnk"; }
    FileWrite write(std::string_view path, const Shortcut& shortcut) override
    {
        written.push_back(shortcut);
        return localFileSystem().replaceAtomically(path, "Verknüpfung");
    }

    std::vector<Shortcut> written;
};

TEST_F(Shortcuts, WithNeitherFileBothItemsAreClearAtStart)
{
    form->model().menu(MenuId::mnuSymbolDesktop).checked = true;
    start();
    EXPECT_FALSE(ticked(MenuId::mnuSymbolDesktop));
    EXPECT_FALSE(ticked(MenuId::mnuSymbolAutostart));
}

TEST_F(Shortcuts, TheDesktopItemCreatesAnExecutableLauncherAndRemovesIt)
{
    click(MenuId::mnuSymbolDesktop);
    ASSERT_TRUE(fs::exists(desktopFile()));
    expectEntry(desktopFile(), programFileName);
#ifndef _WIN32 // a file is executable there by its extension alone
    EXPECT_TRUE(isExecutable(desktopFile()));
#endif
    EXPECT_TRUE(ticked(MenuId::mnuSymbolDesktop));
    EXPECT_FALSE(ticked(MenuId::mnuSymbolAutostart));

    click(MenuId::mnuSymbolDesktop);
    EXPECT_FALSE(fs::exists(desktopFile()));
    EXPECT_FALSE(ticked(MenuId::mnuSymbolDesktop));
}

TEST_F(Shortcuts, TheAutostartItemCreatesItsFolderAndLeavesTheDesktopAlone)
{
    click(MenuId::mnuSymbolAutostart);
    expectEntry(autostartFile(), programFileName);
    EXPECT_TRUE(ticked(MenuId::mnuSymbolAutostart));
    EXPECT_FALSE(ticked(MenuId::mnuSymbolDesktop));

    click(MenuId::mnuSymbolDesktop);
    EXPECT_TRUE(ticked(MenuId::mnuSymbolAutostart));
    EXPECT_TRUE(ticked(MenuId::mnuSymbolDesktop));

    click(MenuId::mnuSymbolAutostart);
    EXPECT_FALSE(fs::exists(autostartFile()));
    EXPECT_TRUE(fs::exists(desktopFile()));
}

TEST_F(Shortcuts, TheNotificationItemDecidesHowTheAutostartEntryGreets)
{
    const std::string program = programFileName;
    start();
    EXPECT_FALSE(ticked(MenuId::mnuMitteilung));

    // Without an autostart entry the item only keeps its option.
    click(MenuId::mnuMitteilung);
    EXPECT_TRUE(ticked(MenuId::mnuMitteilung));
    EXPECT_EQ(option(option::kBegruessungAlsMitteilung), "1");
    EXPECT_FALSE(fs::exists(autostartFile()));

    click(MenuId::mnuSymbolDesktop);
    click(MenuId::mnuSymbolAutostart);
    expectEntry(autostartFile(), program + " --mitteilung");
    expectEntry(desktopFile(), program); // a click on the desktop opens the window

    // An existing entry follows each change at once.
    click(MenuId::mnuMitteilung);
    EXPECT_FALSE(ticked(MenuId::mnuMitteilung));
    EXPECT_EQ(option(option::kBegruessungAlsMitteilung), "0");
    expectEntry(autostartFile(), program);
    click(MenuId::mnuMitteilung);
    expectEntry(autostartFile(), program + " --mitteilung");

    // The stored option ticks the item of a new window.
    rebuild();
    start();
    EXPECT_TRUE(ticked(MenuId::mnuMitteilung));
    EXPECT_TRUE(ticked(MenuId::mnuSymbolAutostart));
}

TEST_F(Shortcuts, TheSystemsShortcutFilesNameAndWriteWhatTheItemsAskFor)
{
    RecordingShortcutFiles links;
    shortcuts = &links;
    rebuild();
    presetOption(settings, option::kBegruessungAlsMitteilung, "1");
    click(MenuId::mnuSymbolAutostart);
    click(MenuId::mnuSymbolDesktop);
    EXPECT_TRUE(fs::exists(home.path() / ".config/autostart/Velunor_LE.lnk"));
    EXPECT_TRUE(fs::exists(home.path() / "Desktop/Velunor_LE.lnk"));
    EXPECT_TRUE(ticked(MenuId::mnuSymbolAutostart));
    EXPECT_TRUE(ticked(MenuId::mnuSymbolDesktop));

    ASSERT_EQ(links.written.size(), 2u);
    const Shortcut& autostart = links.written[0];
    EXPECT_EQ(autostart.name, "Velunor_LE");
    EXPECT_EQ(autostart.program, programFileName);
    EXPECT_EQ(autostart.workingFolder, folder.string());
    EXPECT_EQ(autostart.icon, "") << "no icon file beside the program: the program's own";
    EXPECT_EQ(autostart.arguments, std::vector<std::string>{"--mitteilung"});
    EXPECT_TRUE(links.written[1].arguments.empty()) << "a click on the desktop opens the window";

    click(MenuId::mnuSymbolDesktop);
    EXPECT_FALSE(fs::exists(home.path() / "Desktop/Velunor_LE.lnk"));
    EXPECT_FALSE(ticked(MenuId::mnuSymbolDesktop));
}

TEST_F(Shortcuts, BothEntriesPassTheDesktopEntryValidator)
{
#ifdef _WIN32
    GTEST_SKIP() << "desktop-file-validate is a Linux program";
#else
    programFileName = folder.string() + R"(/Mein "Vers" 100%/Velunor_LE)";
    rebuild();
    click(MenuId::mnuMitteilung);
    click(MenuId::mnuSymbolAutostart);
    click(MenuId::mnuSymbolDesktop);
    for (const fs::path& file : {autostartFile(), desktopFile()}) {
        const std::optional<int> status = validate(file);
        if (!status)
            GTEST_SKIP() << "desktop-file-validate is not installed (package desktop-file-utils)";
        EXPECT_EQ(*status, 0) << readFile(file);
    }
#endif
}

TEST_F(Shortcuts, RemovingTheSymbolTakesBackOnlyAnEmptyDesktopFolderTheProgramMade)
{
    const fs::path desktop = desktopFile().parent_path();
    click(MenuId::mnuSymbolDesktop); // makes ~/Desktop
    click(MenuId::mnuSymbolDesktop);
    EXPECT_FALSE(fs::exists(desktop));

    // Made by the program, but the user has put something there since.
    click(MenuId::mnuSymbolDesktop);
    home.write("Desktop/Notiz.txt", "meins");
    click(MenuId::mnuSymbolDesktop);
    EXPECT_FALSE(fs::exists(desktopFile()));
    EXPECT_TRUE(fs::exists(desktop / "Notiz.txt"));

    // The user's own folder stays even when empty, also on a later round.
    fs::remove(desktop / "Notiz.txt");
    for (int round = 0; round < 2; ++round) {
        click(MenuId::mnuSymbolDesktop);
        click(MenuId::mnuSymbolDesktop);
        EXPECT_TRUE(fs::is_directory(desktop)) << round;
    }
}

TEST_F(Shortcuts, ARecordOfTheMadeFolderLargerThanAPathIsNotReadAndIsDropped)
{
    const fs::path desktop = desktopFile().parent_path();
    click(MenuId::mnuSymbolDesktop); // makes ~/Desktop and notes it
    const fs::path record = scratchFile("desktop-folder-made");
    ASSERT_TRUE(fs::exists(record));
    // Sparse: 200 MiB that take no room on the disk.
    fs::resize_file(record, 200u << 20);
    click(MenuId::mnuSymbolDesktop);
    EXPECT_FALSE(fs::exists(desktopFile()));
    EXPECT_TRUE(fs::is_directory(desktop)) << "the damaged record names no folder";
    EXPECT_FALSE(fs::exists(record));
}

TEST_F(Shortcuts, AProgramPathWithBlanksAndQuotesIsQuotedInExec)
{
#ifdef _WIN32
    GTEST_SKIP() << "Exec's quoting is the desktop entry's; a shell link keeps the program apart from its "
                    "arguments (tests of ShellLinkFiles)";
#endif
    programFileName = folder.string() + R"(/Mein "Vers" $Ordner/Velunor_LE)";
    rebuild();
    click(MenuId::mnuSymbolAutostart);
    EXPECT_EQ(readFile(autostartFile()),
              expectedEntry(R"(")" + folder.string() + R"(/Mein \\"Vers\\" \\$Ordner/Velunor_LE")"));
}

TEST_F(Shortcuts, TheProgramsOwnIconIsUsedWhenItLiesBesideIt)
{
#ifdef _WIN32
    GTEST_SKIP() << "a shell link's icon is read back by the tests of ShellLinkFiles";
#endif
    const std::string icon = folder.write("Velunor_LE.svg", "<svg/>");
    click(MenuId::mnuSymbolDesktop);
    expectEntry(desktopFile(), programFileName, icon);
}

TEST_F(Shortcuts, AnInstalledProgramNamesItsThemeIconNotACopyInTheUsersFolder)
{
    // What an older version copied into the user's folder is no longer the icon.
    folder.write("Velunor_LE.svg", "<svg/>");
    Services installed = FakeServices::services(folder.string(), clipboard, printer, *shortcuts);
    installed.programFile = programFileName;
    installed.iconName = "org.velunor_le.Velunor_LE";
    form = std::make_unique<TipWindow>(installed);
    for (const MenuId item : {MenuId::mnuSymbolDesktop, MenuId::mnuSymbolAutostart})
        click(item);
    expectEntry(desktopFile(), programFileName, "org.velunor_le.Velunor_LE");
#ifdef _WIN32
    expectEntry(autostartFile(), programFileName, "org.velunor_le.Velunor_LE");
#else
    EXPECT_NE(readFile(autostartFile()).find("\nIcon=org.velunor_le.Velunor_LE\n"), std::string::npos);
#endif
}

TEST_F(Shortcuts, TheCheckMarkDecidesAndTheFileShowsTheOutcome)
{
    // Deleted outside the program while ticked: the click removes nothing and clears.
    click(MenuId::mnuSymbolDesktop);
    fs::remove(desktopFile());
    click(MenuId::mnuSymbolDesktop);
    EXPECT_FALSE(ticked(MenuId::mnuSymbolDesktop));
    click(MenuId::mnuSymbolDesktop);
    EXPECT_TRUE(fs::exists(desktopFile()));
    EXPECT_TRUE(ticked(MenuId::mnuSymbolDesktop));

    // Made outside the program while clear: the click writes it anew.
    const fs::path made = home.write(".config/autostart/" + systemShortcuts.fileName("Velunor_LE"), "fremd");
    click(MenuId::mnuSymbolAutostart);
    expectEntry(made, programFileName);
    EXPECT_TRUE(ticked(MenuId::mnuSymbolAutostart));
}

TEST_F(Shortcuts, AShortcutThatCannotBeWrittenLeavesItsItemClear)
{
    // Below a regular file no folder can be made, even by root.
    const std::string blocked = home.write("kein Ordner", "");
    folders.desktop = blocked + "/Desktop";
    folders.autostart = blocked + "/autostart";
    rebuild();
    click(MenuId::mnuSymbolDesktop);
    click(MenuId::mnuSymbolAutostart);
    EXPECT_FALSE(ticked(MenuId::mnuSymbolDesktop));
    EXPECT_FALSE(ticked(MenuId::mnuSymbolAutostart));

    folders.desktop.clear(); // the system names no folders to look in
    folders.autostart.clear();
    rebuild();
    click(MenuId::mnuSymbolDesktop);
    EXPECT_FALSE(ticked(MenuId::mnuSymbolDesktop));
}

} // namespace
} // namespace velunor::test
