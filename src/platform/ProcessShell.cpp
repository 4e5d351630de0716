#include "platform/ProcessShell.h"

#include "faults/FaultTexts.h"
#include "platform/FileSystem.h"
#include "platform/LocalFiles.h"
#include "reading/FileContent.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velunor {
namespace {

bool isExecutableFile(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

// The program and its arguments as posix_spawn takes them, valid while this lives.
class ArgumentVector {
public:
    ArgumentVector(const std::string& path, const std::vector<std::string>& arguments) : strings_{path}
    {
        strings_.insert(strings_.end(), arguments.begin(), arguments.end());
        for (std::string& argument : strings_)
            pointers_.push_back(argument.data());
        pointers_.push_back(nullptr);
    }
    ArgumentVector(const ArgumentVector&) = delete;
    ArgumentVector& operator=(const ArgumentVector&) = delete;

    char* const* data() const { return pointers_.data(); }

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;
};

// A program started in a session of its own. `error` is the errno of a
// failed start, 0 once it runs. When its end is to be told, `ending` is the
// descriptor that becomes readable with its wait status, and `child` the
// process in between to be waited for then.
struct SpawnedProgram {
    int error = 0;
    int ending = -1;
    pid_t child = -1;
};

// Spawn attributes under which the program gets the signals as a fresh
// process has them, whatever this one blocks or ignores.
void withFreshSignals(posix_spawnattr_t& attributes)
{
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
}

// Starts the program in a grandchild, so that it outlives us without leaving
// a zombie behind. With `tellEnd`, the child in between waits for it and
// passes its wait status on through a pipe: the only process that holds the
// pipe's end is that child, so that no program the started one starts in turn
// keeps it open, and no SIGCHLD handler of ours is needed.
SpawnedProgram spawnDetached(const std::string& path, const std::vector<std::string>& arguments,
                             bool tellEnd = false)
{
    ArgumentVector argv(path, arguments);

    int status[2];
    if (::pipe2(status, O_CLOEXEC) != 0)
        return {errno};
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(status[0]);
        ::close(status[1]);
        return {error};
    }
    if (child == 0) {
        ::setsid();
        posix_spawnattr_t attributes;
        withFreshSignals(attributes);
        pid_t grandchild;
        const int error =
            ::posix_spawn(&grandchild, path.c_str(), nullptr, &attributes, argv.data(), environ);
        [[maybe_unused]] auto written = ::write(status[1], &error, sizeof error);
        if (tellEnd && error == 0) {
            int ended = 0;
            pid_t waited;
            while ((waited = ::waitpid(grandchild, &ended, 0)) < 0 && errno == EINTR) {}
            if (waited < 0)
                ended = 0; // an end that cannot be learnt is no failure
            written = ::write(status[1], &ended, sizeof ended);
        }
        ::_exit(0);
    }
    ::close(status[1]);
    int error = ECHILD; // what stands when the child reports nothing
    [[maybe_unused]] const bool reported = ::read(status[0], &error, sizeof error) == sizeof error;
    if (tellEnd && error == 0)
        return {0, status[0], child};
    ::close(status[0]);
    ::waitpid(child, nullptr, 0);
    return {error};
}

// Whether the program whose end `ending` tells succeeded; the end is read
// when it has come, and the child in between is waited for.
bool endedWell(int ending, pid_t child, std::string& how)
{
    int status = 0;
    ssize_t got;
    while ((got = ::read(ending, &status, sizeof status)) < 0 && errno == EINTR) {}
    ::close(ending);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    // Nothing told: the child in between was stopped from outside, which says
    // nothing against the program.
    if (got != sizeof status || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        return true;
    how = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                            : "signal " + std::to_string(WTERMSIG(status));
    return false;
}

// Runs the program with no input and its output dropped (its error output
// stays the program's) and waits for its exit status; the errno of a failed
// start otherwise.
struct Run {
    int startError = 0;
    std::optional<int> status;
};

Run runAndWait(const std::string& path, const std::vector<std::string>& arguments)
{
    ArgumentVector argv(path, arguments);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    withFreshSignals(attributes);
    pid_t child;
    const int error = ::posix_spawn(&child, path.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return {error, std::nullopt};
    int status = 0;
    pid_t ended;
    while ((ended = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {}
    if (ended != child || !WIFEXITED(status))
        return {};
    return {0, WEXITSTATUS(status)};
}

// What a short query program prints on its standard output; nothing when it
// cannot be run or does not succeed.
std::optional<std::string> outputOf(const std::string& path, const std::vector<std::string>& arguments)
{
    ArgumentVector argv(path, arguments);

    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child;
    const int error = ::posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    std::string text;
    if (error == 0) {
        char buffer[4096];
        ssize_t got;
        // A handler list is short; more than this is no answer we can use.
        while ((got = ::read(output[0], buffer, sizeof buffer)) > 0 && text.size() < 65536)
            text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(output[0]);
    if (error != 0)
        return std::nullopt;
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string firstLine(const std::optional<std::string>& text)
{
    if (!text)
        return {};
    return std::string(trimmed(std::string_view(*text).substr(0, text->find('\n'))));
}

std::string dataFolder(const char* variable, std::string_view fallback)
{
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : std::string(fallback);
}

// The file of a desktop entry, found as the desktop finds it: the user's
// data folder first, then the system's.
std::string desktopEntryFile(std::string_view id)
{
    const char* home = std::getenv("HOME");
    std::string folders = dataFolder("XDG_DATA_HOME", home ? std::string(home) + "/.local/share" : "");
    folders += ':' + dataFolder("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    std::string_view rest = folders;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (folder.empty())
            continue;
        const std::string file = joinPath(joinPath(folder, "applications"), id);
        if (fileExists(file))
            return file;
    }
    return {};
}

// The program an entry's Exec line starts, as written there.
std::string execProgram(const std::string& entryFile)
{
    const FileContent content = readFileContent(localFiles(), entryFile);
    if (content.error != 0)
        return {};
    std::string_view rest = content.bytes;
    bool inMainGroup = false;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (line.starts_with('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line.starts_with("Exec=")) {
            std::string_view command = trimmed(line.substr(5));
            if (command.starts_with('"')) {
                command.remove_prefix(1);
                return std::string(command.substr(0, command.find('"')));
            }
            return std::string(command.substr(0, command.find(' ')));
        }
    }
    return {};
}

// The desktop entries `gio mime` lists for a type, the default first.
std::vector<std::string> handlersListed(std::string_view listing)
{
    std::vector<std::string> handlers;
    while (!listing.empty()) {
        const std::size_t end = listing.find('\n');
        const std::string_view line = listing.substr(0, end);
        listing = end == std::string_view::npos ? std::string_view{} : listing.substr(end + 1);
        const std::string_view id = trimmed(line);
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && id.ends_with(".desktop") &&
            std::find(handlers.begin(), handlers.end(), id) == handlers.end())
            handlers.emplace_back(id);
    }
    return handlers;
}

// Whether a script names the program as a command (a word of its own, or
// the end of a path), not merely as part of another name.
bool namesProgram(std::string_view script, std::string_view name)
{
    constexpr std::string_view kBefore = " \t\n/\"'=";
    constexpr std::string_view kAfter = " \t\n\"';&|";
    for (std::size_t at = script.find(name); at != std::string_view::npos; at = script.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || kBefore.find(script[at - 1]) != std::string_view::npos) &&
            (end == script.size() || kAfter.find(script[end]) != std::string_view::npos))
            return true;
    }
    return false;
}

constexpr std::string_view kOwnEntry = "org.velunor_le.Velunor_LE.desktop";

// The same file, or a script that names this program (a wrapper that starts it).
bool isItself(const std::string& path, const std::string& self)
{
    if (path.empty() || self.empty())
        return false;
    std::error_code error;
    if (std::filesystem::equivalent(path, self, error))
        return true;
    OpenedFile opened = localFiles().open(path);
    const std::optional<std::string> head = opened.file ? readFileRange(*opened.file, 0, 4096) : std::nullopt;
    return head && head->starts_with("#!") && namesProgram(*head, fileName(self));
}

bool entryIsItself(const std::string& desktopEntry, const std::string& self)
{
    if (desktopEntry == kOwnEntry)
        return true;
    const std::string file = desktopEntryFile(desktopEntry);
    return !file.empty() && isItself(findProgram(execProgram(file)), self);
}

// The desktop entry file of the next handler of the type that is not this
// program, as gio lists them; empty when there is none.
std::string otherHandlerFile(const std::string& type, const std::string& entry, const std::string& self)
{
    const std::string gio = findProgram("gio");
    if (gio.empty())
        return {};
    const std::optional<std::string> listing = outputOf(gio, {"mime", type});
    for (const std::string& handler : handlersListed(listing ? *listing : std::string()))
        if (handler != entry && !entryIsItself(handler, self))
            if (std::string file = desktopEntryFile(handler); !file.empty())
                return file;
    return {};
}

// The full path of the program to start; empty, with the outcome told, when
// it cannot be found or would run this program itself.
std::string pathToStart(std::string_view program, const std::string& self, Log& log, const LaunchDone& done)
{
    const std::string path = findProgram(program);
    if (path.empty()) {
        log.failure("Cannot start " + std::string(program) + ": not found on the PATH");
        done(LaunchOutcome::Failed);
        return {};
    }
    if (isItself(path, self)) {
        log.failure("Not started: " + path + " is this program itself");
        done(LaunchOutcome::Itself);
        return {};
    }
    return path;
}

} // namespace

ProcessShell::ProcessShell(Log& log, std::string self, ReadyWatch watch)
    : log_(log), self_(std::move(self)), watch_(std::move(watch))
{
    if (self_.empty()) {
        std::error_code error;
        self_ = std::filesystem::read_symlink("/proc/self/exe", error).string();
    }
}

std::string findProgram(std::string_view program)
{
    if (program.empty())
        return {};
    const std::string name(program);
    if (name.find('/') != std::string::npos)
        return isExecutableFile(name) ? name : std::string{};
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::string folder(folders.substr(0, colon));
        folders = colon == std::string_view::npos ? std::string_view{} : folders.substr(colon + 1);
        if (folder.empty())
            continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (isExecutableFile(candidate))
            return candidate.string();
    }
    return {};
}

bool ProcessShell::hasProgram(std::string_view program) const
{
    return !findProgram(program).empty();
}

void ProcessShell::startProgram(std::string_view program, const std::vector<std::string>& arguments,
                                LaunchDone done)
{
    const std::string path = pathToStart(program, self_, log_, done);
    if (path.empty())
        return;
    if (const int error = spawnDetached(path, arguments).error; error != 0) {
        log_.failure("Cannot start " + path + ": " + errnoText(error));
        done(LaunchOutcome::Failed);
        return;
    }
    done(LaunchOutcome::Started);
}

std::optional<int> ProcessShell::runProgram(std::string_view program,
                                            const std::vector<std::string>& arguments)
{
    const std::string path = findProgram(program);
    if (path.empty()) {
        log_.failure("Cannot run " + std::string(program) + ": not found on the PATH");
        return std::nullopt;
    }
    const Run run = runAndWait(path, arguments);
    if (run.startError != 0)
        log_.failure("Cannot run " + path + ": " + errnoText(run.startError));
    else if (!run.status)
        log_.failure(path + " did not end by itself");
    return run.status;
}

void ProcessShell::startOpener(std::string_view program, const std::vector<std::string>& arguments,
                               LaunchDone done)
{
    const std::string path = pathToStart(program, self_, log_, done);
    if (path.empty())
        return;
    const SpawnedProgram opener = spawnDetached(path, arguments, true);
    if (opener.error != 0) {
        log_.failure("Cannot start " + path + ": " + errnoText(opener.error));
        done(LaunchOutcome::Failed);
        return;
    }
    auto ended = [&log = log_, opener, what = path + " " + arguments.back(), done = std::move(done)] {
        std::string how;
        if (endedWell(opener.ending, opener.child, how)) {
            done(LaunchOutcome::Started);
            return;
        }
        log.failure(what + " failed with " + how);
        done(LaunchOutcome::Failed);
    };
    if (watch_)
        watch_(opener.ending, std::move(ended));
    else
        ended();
}

void ProcessShell::openWithDefaultApplication(std::string_view target, LaunchDone done)
{
    if (target.empty()) {
        done(LaunchOutcome::Failed);
        return;
    }
    const std::string document(target);
    // Only a document's handler can be this program; folders and addresses go straight on.
    if (std::error_code error;
        document.starts_with('/') && std::filesystem::is_regular_file(document, error)) {
        if (const std::string mime = findProgram("xdg-mime"); !mime.empty()) {
            const std::string type = firstLine(outputOf(mime, {"query", "filetype", document}));
            const std::string entry =
                type.empty() ? std::string() : firstLine(outputOf(mime, {"query", "default", type}));
            if (!entry.empty() && entryIsItself(entry, self_)) {
                if (const std::string other = otherHandlerFile(type, entry, self_); !other.empty())
                    return startOpener("gio", {"launch", other, document}, std::move(done));
                log_.failure("No program but this one opens " + type + ": " + document + " not opened");
                done(LaunchOutcome::Itself);
                return;
            }
        }
    }
    startOpener("xdg-open", {document}, std::move(done));
}

} // namespace velunor
