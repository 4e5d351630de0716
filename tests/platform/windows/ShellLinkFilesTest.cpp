// Shortcuts for the desktop and the Startup folder, read back through the shell.

#include "platform/windows/ShellLinkFiles.h"
#include "platform/windows/WideText.h"
#include "support/TempFolder.h"
#include "testing/RecordingLog.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace velunor {
namespace {

std::string thisProgram()
{
    wchar_t path[MAX_PATH * 4];
    return utf8Text(std::wstring(path, ::GetModuleFileNameW(nullptr, path, MAX_PATH * 4)));
}

struct ReadLink {
    std::string program, arguments, workingFolder, icon, description;
};

// What the shell reads from the file, as the desktop would show and start it.
std::optional<ReadLink> readLink(const std::string& file)
{
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* link = nullptr;
    IPersistFile* persisted = nullptr;
    std::optional<ReadLink> read;
    if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                     reinterpret_cast<void**>(&link))) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persisted))) &&
        SUCCEEDED(persisted->Load(widePath(file).c_str(), STGM_READ))) {
        wchar_t text[INFOTIPSIZE];
        int index = 0;
        read.emplace();
        if (SUCCEEDED(link->GetPath(text, INFOTIPSIZE, nullptr, SLGP_RAWPATH)))
            read->program = utf8Text(text);
        if (SUCCEEDED(link->GetArguments(text, INFOTIPSIZE)))
            read->arguments = utf8Text(text);
        if (SUCCEEDED(link->GetWorkingDirectory(text, INFOTIPSIZE)))
            read->workingFolder = utf8Text(text);
        if (SUCCEEDED(link->GetIconLocation(text, INFOTIPSIZE, &index)))
            read->icon = utf8Text(text);
        if (SUCCEEDED(link->GetDescription(text, INFOTIPSIZE)))
            read->description = utf8Text(text);
    }
    if (persisted)
        persisted->Release();
    if (link)
        link->Release();
    ::CoUninitialize();
    return read;
}

TEST(ShellLinkFiles, AShortcutStartsTheProgramWithItsArgumentsInItsFolder)
{
    test::TempFolder folder;
    ShellLinkFiles links;
    const std::string program = thisProgram();
    const std::string workingFolder = program.substr(0, program.rfind('\\'));
    EXPECT_EQ(links.fileName("Velunor_LE"), "Velunor_LE.lnk");
    const std::string file = folder.string() + "\\" + links.fileName("Velunor_LE für Jürgen");
    folder.write(links.fileName("Velunor_LE für Jürgen"), "kein Verweis");

    ASSERT_TRUE(links.write(file,
                            {"Velunor_LE für Jürgen",
                             program,
                             {"--mitteilung", R"(C:\Meine Tipps\Sprüche "neu".txt)"},
                             workingFolder,
                             ""}));
    const std::optional<ReadLink> read = readLink(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->program, program);
    EXPECT_EQ(read->arguments, R"(--mitteilung "C:\Meine Tipps\Sprüche \"neu\".txt")");
    EXPECT_EQ(read->workingFolder, workingFolder);
    EXPECT_EQ(read->icon, program); // the program's own icon
    EXPECT_EQ(read->description, "Velunor_LE für Jürgen");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1); // nothing beside it

    ASSERT_TRUE(
        links.write(file, {"Velunor_LE", program, {}, workingFolder, workingFolder + "\\Velunor_LE.ico"}));
    EXPECT_EQ(readLink(file)->arguments, "");
    EXPECT_EQ(readLink(file)->icon, workingFolder + "\\Velunor_LE.ico");
}

TEST(ShellLinkFiles, AShortcutThatCannotBeWrittenIsLoggedAndTold)
{
    test::TempFolder folder;
    test::RecordingLog log;
    ShellLinkFiles links(log);
    const std::string file = folder.string() + "\\fehlt\\Velunor_LE.lnk";
    const FileWrite written = links.write(file, {"Velunor_LE", thisProgram(), {}, folder.string(), ""});
    EXPECT_FALSE(written);
    EXPECT_EQ(written.fault.error, ENOENT);
    ASSERT_EQ(log.failures.size(), 1u);
    EXPECT_NE(log.failures[0].find(file), std::string::npos) << log.failures[0];
}

} // namespace
} // namespace velunor
