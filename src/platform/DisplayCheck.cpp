#include "platform/DisplayCheck.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace velunor {
namespace {

// A display server that answers accepts a connection at once; one that hangs
// in the network must not keep the start waiting for long.
constexpr int kConnectTimeoutMs = 2000;

std::string variable(const EnvironmentLookup& environment, std::string_view name)
{
    return environment ? environment(name).value_or("") : std::string{};
}

class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Connects without blocking longer than the timeout.
bool connects(int family, const sockaddr* address, socklen_t length)
{
    const Socket socket(::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.fd() < 0)
        return false;
    if (::connect(socket.fd(), address, length) == 0)
        return true;
    if (errno != EINPROGRESS)
        return false;
    pollfd waiting{socket.fd(), POLLOUT, 0};
    if (::poll(&waiting, 1, kConnectTimeoutMs) != 1)
        return false;
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

// A local socket by path, or in the abstract namespace when `abstract`.
bool connectsLocally(std::string_view path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.empty() || path.size() + offset >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + 1);
    return connects(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length);
}

bool connectsOverNetwork(const std::string& host, int port)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return false;
    bool answered = false;
    for (const addrinfo* at = found; at && !answered; at = at->ai_next)
        answered = connects(at->ai_family, at->ai_addr, at->ai_addrlen);
    ::freeaddrinfo(found);
    return answered;
}

// DISPLAY is "[host]:number[.screen]"; without a host (or with "unix") the
// server listens on a local socket, in the abstract namespace, on the file
// system or both.
bool x11Answers(const std::string& display)
{
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos)
        return false;
    const std::string host = display.substr(0, colon);
    const std::string_view rest = std::string_view(display).substr(colon + 1);
    int number = -1;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc{} || number < 0 || (end != rest.data() + rest.size() && *end != '.'))
        return false;
    if (host.empty() || host == "unix") {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        return connectsLocally(socket, true) || connectsLocally(socket, false);
    }
    return connectsOverNetwork(host, 6000 + number);
}

// WAYLAND_DISPLAY is a socket's path, or its name in XDG_RUNTIME_DIR.
bool waylandAnswers(const std::string& display, const std::string& runtimeFolder)
{
    if (display.starts_with('/'))
        return connectsLocally(display, false);
    return !runtimeFolder.empty() && connectsLocally(runtimeFolder + "/" + display, false);
}

} // namespace

std::optional<std::string> missingDisplay(const EnvironmentLookup& environment)
{
    const std::string platform = variable(environment, "QT_QPA_PLATFORM");
    const std::string x11 = variable(environment, "DISPLAY");
    const std::string wayland = variable(environment, "WAYLAND_DISPLAY");
    // A platform of its own (offscreen, vnc …) needs no display server.
    if (!platform.empty() && !platform.starts_with("xcb") && !platform.starts_with("wayland"))
        return std::nullopt;
    if (x11.empty() && wayland.empty())
        return "weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt";
    if (!wayland.empty() && waylandAnswers(wayland, variable(environment, "XDG_RUNTIME_DIR")))
        return std::nullopt;
    if (!x11.empty() && x11Answers(x11))
        return std::nullopt;
    if (x11.empty())
        return "WAYLAND_DISPLAY=" + wayland + " antwortet nicht";
    return "DISPLAY=" + x11 + " antwortet nicht";
}

std::string noDisplayText(std::string_view reason)
{
    return "Velunor_LE: Keine grafische Oberfläche gefunden (" + std::string(reason) +
        ").\n"
        "Bitte in einer Desktop-Sitzung starten; Hilfe: Velunor_LE --help\n";
}

} // namespace velunor
