#include "platform/DisplayCheck.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace velunor::test {
namespace {

// A display server that answers: a socket that listens.
class ListeningSocket {
public:
    ListeningSocket(const std::string& path, bool abstract) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        std::memcpy(address.sun_path + offset, path.data(), path.size());
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + 1);
        listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(fd_, 4) == 0;
    }
    ~ListeningSocket() { ::close(fd_); }
    bool listening() const { return listening_; }

private:
    int fd_;
    bool listening_ = false;
};

class DisplayCheck : public ::testing::Test {
protected:
    std::optional<std::string> missing(std::map<std::string, std::string> variables)
    {
        return missingDisplay([variables](std::string_view name) -> std::optional<std::string> {
            const auto it = variables.find(std::string(name));
            return it == variables.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
    }
    // A display number that no server on this machine uses.
    static int unusedDisplay()
    {
        for (int number = 4711;; ++number)
            if (::access(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), F_OK) != 0 &&
                ListeningSocket("/tmp/.X11-unix/X" + std::to_string(number), true).listening())
                return number;
    }

    TempFolder folder;
};

TEST_F(DisplayCheck, NothingSetOrAnEmptyValueIsNoDisplay)
{
    const std::string none = "weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt";
    EXPECT_EQ(missing({}), none);
    EXPECT_EQ(missing({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}), none);
    EXPECT_EQ(missing({{"HOME", "/home/anna"}}), none);
    EXPECT_EQ(missing({{"QT_QPA_PLATFORM", "offscreen"}}), std::nullopt) << "needs no display server";
}

TEST_F(DisplayCheck, AnX11ServerMustAnswer)
{
    const std::string dead = ":" + std::to_string(unusedDisplay());
    EXPECT_EQ(missing({{"DISPLAY", dead}}), "DISPLAY=" + dead + " antwortet nicht");
    EXPECT_EQ(missing({{"DISPLAY", dead}, {"QT_QPA_PLATFORM", "xcb"}}),
              "DISPLAY=" + dead + " antwortet nicht");
    EXPECT_EQ(missing({{"DISPLAY", "kein Display"}}), "DISPLAY=kein Display antwortet nicht");
    EXPECT_EQ(missing({{"DISPLAY", "localhost" + dead}}), "DISPLAY=localhost" + dead + " antwortet nicht");

    const int number = unusedDisplay();
    const ListeningSocket server("/tmp/.X11-unix/X" + std::to_string(number), true);
    ASSERT_TRUE(server.listening());
    EXPECT_EQ(missing({{"DISPLAY", ":" + std::to_string(number)}}), std::nullopt);
    EXPECT_EQ(missing({{"DISPLAY", ":" + std::to_string(number) + ".0"}}), std::nullopt);
}

TEST_F(DisplayCheck, AWaylandServerMustAnswerOrTheX11ServerBesideIt)
{
    const std::string socket = (folder.path() / "wayland-1").string();
    const std::string dead = ":" + std::to_string(unusedDisplay());
    EXPECT_EQ(missing({{"WAYLAND_DISPLAY", socket}}), "WAYLAND_DISPLAY=" + socket + " antwortet nicht");

    const ListeningSocket server(socket, false);
    ASSERT_TRUE(server.listening());
    EXPECT_EQ(missing({{"WAYLAND_DISPLAY", socket}, {"DISPLAY", dead}}), std::nullopt);
    EXPECT_EQ(missing({{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", folder.string()}}),
              std::nullopt);
    EXPECT_EQ(missing({{"WAYLAND_DISPLAY", "wayland-1"}}), "WAYLAND_DISPLAY=wayland-1 antwortet nicht");
}

} // namespace
} // namespace velunor::test
