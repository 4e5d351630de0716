#include "bench/ChildProcess.h"

#include <algorithm>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>

extern char** environ;

namespace velunor::bench {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> childEnvironment()
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        if (!text.starts_with("HOME=") && !text.starts_with("XDG_CONFIG_HOME=") &&
            !text.starts_with("XDG_RUNTIME_DIR="))
            result.emplace_back(text);
    }
    const std::string home = childHome().string();
    result.push_back("HOME=" + home);
    result.push_back("XDG_CONFIG_HOME=" + home + "/config");
    result.push_back("XDG_RUNTIME_DIR=" + home + "/run");
    result.push_back("VELUNOR_FIRST_TIP_PROBE=1");
    return result;
}

} // namespace

const std::filesystem::path& childHome()
{
    static const std::filesystem::path home = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("velunor-bench-home-" + std::to_string(getpid()));
        std::filesystem::create_directories(path / "run");
        std::filesystem::permissions(path / "run", std::filesystem::perms::owner_all);
        return path;
    }();
    return home;
}

std::optional<Child> startChild(std::vector<std::string> command, int redirected)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], redirected);
    std::vector<std::string> environment = childEnvironment();
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    Child child;
    const int failed = posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }
    child.output = pipeEnds[0];
    return child;
}

std::optional<std::string> awaitLine(int fd, std::string_view marker)
{
    std::string seen;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return std::nullopt;
        seen.append(buffer, static_cast<std::size_t>(got));
        if (const auto at = seen.find(marker); at != std::string::npos) {
            const auto end = seen.find('\n', at);
            if (end != std::string::npos)
                return seen.substr(at + marker.size(), end - at - marker.size());
        }
    }
    return std::nullopt;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace velunor::bench
