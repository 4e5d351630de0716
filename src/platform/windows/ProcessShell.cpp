// Documents and addresses go to the shell, which opens them with the program
// the user chose for them; programs are started with CreateProcessW and a
// command line quoted for their C runtime. Nothing goes through cmd.exe.

#include "platform/ProcessShell.h"

#include "platform/QuotedCommandLine.h"
#include "platform/windows/ComApartment.h"
#include "platform/windows/FileHandle.h"
#include "platform/windows/SystemError.h"
#include "platform/windows/WideText.h"

#include <windows.h>

#include <shellapi.h>
#include <shlwapi.h>

namespace velunor {
namespace {

std::string runningProgram()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return utf8Text(path);
        }
        path.resize(path.size() * 2);
    }
}

std::wstring lowerCase(std::wstring text)
{
    if (!text.empty())
        ::CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

// Only programs proper: a batch file would be run by cmd.exe, which reads
// its arguments by rules of its own.
bool isProgramFile(const std::wstring& path)
{
    const std::wstring lower = lowerCase(path);
    if (!lower.ends_with(L".exe") && !lower.ends_with(L".com"))
        return false;
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool sameFile(const std::string& one, const std::string& other)
{
    const OpenedHandle first = openRegularFile(one, FILE_READ_ATTRIBUTES);
    const OpenedHandle second = openRegularFile(other, FILE_READ_ATTRIBUTES);
    if (!first.handle || !second.handle)
        return false;
    const std::optional<FileIdentity> a = identityOf(first.handle.get());
    const std::optional<FileIdentity> b = identityOf(second.handle.get());
    return a && b && a->device == b->device && a->inode == b->inode;
}

bool isAddress(std::string_view target)
{
    const std::wstring lower = lowerCase(wideText(target.substr(0, 7)));
    return target.find("://") != std::string_view::npos || lower == L"mailto:";
}

// The program the shell opens the document with; empty when none is registered.
std::string defaultHandler(std::string_view document)
{
    const std::wstring path = wideDisplayPath(document);
    const wchar_t* extension = ::PathFindExtensionW(path.c_str());
    if (*extension == L'\0')
        return {};
    wchar_t program[MAX_PATH * 4];
    DWORD size = static_cast<DWORD>(std::size(program));
    if (FAILED(::AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN, ASSOCSTR_EXECUTABLE, extension, nullptr,
                                   program, &size)))
        return {};
    return utf8Text(program);
}

} // namespace

ProcessShell::ProcessShell(Log& log, std::string self, ReadyWatch watch)
    : log_(log), self_(self.empty() ? runningProgram() : std::move(self)), watch_(std::move(watch))
{}

std::string findProgram(std::string_view program)
{
    if (program.empty())
        return {};
    const std::wstring name = wideDisplayPath(program);
    if (name.find_first_of(L"\\:") != std::wstring::npos)
        return isProgramFile(widePath(program)) ? std::string(program) : std::string();
    std::wstring found(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::SearchPathW(nullptr, name.c_str(), L".exe", static_cast<DWORD>(found.size()),
                                           found.data(), nullptr);
        if (length == 0)
            return {};
        if (length < found.size()) {
            found.resize(length);
            return isProgramFile(found) ? utf8Text(found) : std::string();
        }
        found.resize(length);
    }
}

bool ProcessShell::hasProgram(std::string_view program) const
{
    return !findProgram(program).empty();
}

void ProcessShell::startProgram(std::string_view program, const std::vector<std::string>& arguments,
                                LaunchDone done)
{
    const std::string path = findProgram(program);
    if (path.empty()) {
        log_.failure("Cannot start " + std::string(program) + ": not found on the PATH");
        done(LaunchOutcome::Failed);
        return;
    }
    if (sameFile(path, self_)) {
        log_.failure("Not started: " + path + " is this program itself");
        done(LaunchOutcome::Itself);
        return;
    }
    const std::wstring application = wideDisplayPath(path);
    std::wstring commandLine = wideText(quotedCommandLine(utf8Text(application), arguments));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &process)) {
        log_.failure("Cannot start " + path + ": " + errnoLogText(lastErrno()));
        done(LaunchOutcome::Failed);
        return;
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    done(LaunchOutcome::Started);
}

// Nothing on Windows waits for a program yet (the only caller sets up
// systemd timers, which Windows has not).
std::optional<int> ProcessShell::runProgram(std::string_view program, const std::vector<std::string>&)
{
    log_.failure("Cannot run " + std::string(program) + ": not available on Windows");
    return std::nullopt;
}

// The shell finds the program for the target itself and says at once
// whether it could start it: there is no opener to wait for.
void ProcessShell::openWithDefaultApplication(std::string_view target, LaunchDone done)
{
    if (target.empty()) {
        done(LaunchOutcome::Failed);
        return;
    }
    const bool address = isAddress(target);
    // Only a document's handler can be this program; folders and addresses go straight on.
    if (!address && openRegularFile(target, FILE_READ_ATTRIBUTES).handle) {
        if (const std::string handler = defaultHandler(target);
            !handler.empty() && sameFile(handler, self_)) {
            log_.failure("No program but this one opens " + std::string(target) + ": not opened");
            done(LaunchOutcome::Itself);
            return;
        }
    }
    const std::wstring file = address ? wideText(target) : wideDisplayPath(target);
    const ComApartment apartment;
    SHELLEXECUTEINFOW execution{};
    execution.cbSize = sizeof execution;
    execution.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    execution.lpFile = file.c_str();
    execution.nShow = SW_SHOWNORMAL;
    if (!::ShellExecuteExW(&execution)) {
        log_.failure("Cannot open " + std::string(target) + ": " + errnoLogText(lastErrno()));
        done(LaunchOutcome::Failed);
        return;
    }
    done(LaunchOutcome::Started);
}

} // namespace velunor
