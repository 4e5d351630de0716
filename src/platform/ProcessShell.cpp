#include "platform/ProcessShell.h"

#include "platform/ErrnoText.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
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

// Starts the program in a grandchild, so that it outlives us without leaving
// a zombie behind, and returns the errno of a failed start, 0 once it runs.
int spawnDetached(const std::string& path, const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv0{path};
    argv0.insert(argv0.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : argv0)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int status[2];
    if (::pipe2(status, O_CLOEXEC) != 0)
        return errno;
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(status[0]);
        ::close(status[1]);
        return error;
    }
    if (child == 0) {
        ::setsid();
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_setsigdefault(&attributes, &all);
        pid_t grandchild;
        const int error =
            ::posix_spawn(&grandchild, path.c_str(), nullptr, &attributes, argv.data(), environ);
        [[maybe_unused]] auto written = ::write(status[1], &error, sizeof error);
        ::_exit(0);
    }
    ::close(status[1]);
    int error = ECHILD; // what stands when the child reports nothing
    [[maybe_unused]] const bool reported = ::read(status[0], &error, sizeof error) == sizeof error;
    ::close(status[0]);
    ::waitpid(child, nullptr, 0);
    return error;
}

} // namespace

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

bool ProcessShell::startProgram(std::string_view program, const std::vector<std::string>& arguments)
{
    const std::string path = findProgram(program);
    if (path.empty()) {
        log_.failure("Cannot start " + std::string(program) + ": not found on the PATH");
        return false;
    }
    if (const int error = spawnDetached(path, arguments); error != 0) {
        log_.failure("Cannot start " + path + ": " + errnoText(error));
        return false;
    }
    return true;
}

bool ProcessShell::openWithDefaultApplication(std::string_view target)
{
    if (target.empty())
        return false;
    return startProgram("xdg-open", {std::string(target)});
}

} // namespace velunor
