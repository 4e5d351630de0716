// Starting programs on Windows: CreateProcessW with a command line that the
// program's C runtime splits back into the arguments it was given.

#include "paths/PathText.h"
#include "platform/ProcessShell.h"
#include "platform/QuotedCommandLine.h"
#include "platform/windows/WideText.h"
#include "support/TempFolder.h"
#include "testing/RecordingLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include <windows.h>

#include <shellapi.h>
#include <shlwapi.h>

namespace velunor {
namespace {

// The echo program is built beside this test program.
std::string echoProgram()
{
    wchar_t path[MAX_PATH * 4];
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    const std::wstring self(path, length);
    return utf8Text(self.substr(0, self.rfind(L'\\') + 1)) + "velunor_argument_echo.exe";
}

// The arguments the echo program wrote down, once it has.
std::vector<std::string> echoed(const std::filesystem::path& file)
{
    for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::vector<std::string> arguments;
    const std::string text = test::readFile(file);
    for (std::size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
        arguments.push_back(text.substr(start, end - start));
    return arguments;
}

const std::vector<std::string> kArguments = {
    "",
    "Mein Vers.txt",
    R"(sag "hallo")",
    R"(C:\Ordner mit Blank\)",
    R"(a\\"b)",
    R"(C:\a\b)",
    "%PATH%",
    "a&b|c>d",
    "Grüße € 中文",
    "--mitteilung",
    "\t",
    R"(\\server\frei\)",
};

// The Windows shell tells the outcome before the call returns.
std::optional<LaunchOutcome> started(ProcessShell& shell, const std::string& program,
                                     const std::vector<std::string>& arguments)
{
    std::optional<LaunchOutcome> told;
    shell.startProgram(program, arguments, [&told](LaunchOutcome outcome) { told = outcome; });
    return told;
}

std::optional<LaunchOutcome> opened(ProcessShell& shell, const std::string& target)
{
    std::optional<LaunchOutcome> told;
    shell.openWithDefaultApplication(target, [&told](LaunchOutcome outcome) { told = outcome; });
    return told;
}

TEST(ProcessShellWindows, ArgumentsReachTheProgramUnchanged)
{
    test::TempFolder folder;
    const std::filesystem::path output = folder.path() / u8"Ausgabe für Jürgen.bin";
    std::vector<std::string> arguments = {pathText(output)};
    arguments.insert(arguments.end(), kArguments.begin(), kArguments.end());
    test::RecordingLog log;
    ProcessShell shell(log);
    ASSERT_EQ(started(shell, echoProgram(), arguments), LaunchOutcome::Started)
        << testing::PrintToString(log.failures);
    EXPECT_EQ(echoed(output), kArguments);
}

TEST(ProcessShellWindows, TheCommandLineSplitsBackAsTheShellSplitsIt)
{
    const std::string program = R"(C:\Program Files\Velunor_LE\Velunor_LE.exe)";
    std::vector<std::string> expected = {program};
    expected.insert(expected.end(), kArguments.begin(), kArguments.end());
    int count = 0;
    wchar_t** split = ::CommandLineToArgvW(wideText(quotedCommandLine(program, kArguments)).c_str(), &count);
    ASSERT_NE(split, nullptr);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(utf8Text(split[i]));
    ::LocalFree(split);
    EXPECT_EQ(arguments, expected);
}

TEST(ProcessShellWindows, OnlyProgramsProperAreFoundAndStarted)
{
    test::TempFolder folder;
    const std::string batch = folder.write("start.bat", "@echo nein\r\n");
    test::RecordingLog log;
    ProcessShell shell(log);
    EXPECT_TRUE(shell.hasProgram("notepad"));
    EXPECT_TRUE(shell.hasProgram(echoProgram()));
    EXPECT_FALSE(shell.hasProgram("velunor-gibt-es-nicht"));
    EXPECT_FALSE(shell.hasProgram(batch)); // cmd.exe would run it
    EXPECT_FALSE(shell.hasProgram(folder.string()));
    EXPECT_EQ(started(shell, "velunor-gibt-es-nicht", {"x"}), LaunchOutcome::Failed);
    EXPECT_EQ(started(shell, batch, {}), LaunchOutcome::Failed);
    EXPECT_EQ(opened(shell, ""), LaunchOutcome::Failed);
    ASSERT_EQ(log.failures.size(), 2u);
    EXPECT_EQ(log.failures[0], "Cannot start velunor-gibt-es-nicht: not found on the PATH");
}

TEST(ProcessShellWindows, ThisProgramIsNotStartedAgain)
{
    test::RecordingLog log;
    ProcessShell shell(log, echoProgram());
    EXPECT_EQ(started(shell, echoProgram(), {"x"}), LaunchOutcome::Itself);
    std::string otherSpelling = echoProgram();
    std::replace(otherSpelling.begin(), otherSpelling.end(), '\\', '/');
    EXPECT_EQ(started(shell, otherSpelling, {"x"}), LaunchOutcome::Itself);
}

TEST(ProcessShellWindows, ADocumentThatOnlyThisProgramWouldOpenIsNotOpened)
{
    // This program stands in for the one the system opens text files with.
    wchar_t handler[MAX_PATH * 4];
    DWORD size = MAX_PATH * 4;
    if (FAILED(::AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN, ASSOCSTR_EXECUTABLE, L".txt", nullptr, handler,
                                   &size)))
        GTEST_SKIP() << "no program opens text files here";
    test::TempFolder folder;
    test::RecordingLog log;
    ProcessShell textEditor(log, utf8Text(handler));
    EXPECT_EQ(opened(textEditor, folder.write("Tipps.txt", "x")), LaunchOutcome::Itself);
}

} // namespace
} // namespace velunor
