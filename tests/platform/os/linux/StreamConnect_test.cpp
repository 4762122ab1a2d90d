// The one stream connect with a deadline: Unix paths, abstract names and TCP, listeners that
// take the connection, refuse it, or are too busy to take it.

#include "platform/os/linux/StreamConnect.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/os/linux/Fd.h"
#include "tests/platform/os/linux/TempFolderTest.h"

namespace {

namespace fs = std::filesystem;
using os::linux_::Connection;
using os::linux_::ConnectUnix;
using os::linux_::Deadline;
using os::linux_::Fd;

Deadline In(std::chrono::milliseconds time) {
    return std::chrono::steady_clock::now() + time;
}

// The program's own bound, where the connection is expected to be made (or refused) at once.
constexpr std::chrono::seconds kAmple{10};

// A Unix socket bound at `path` (an abstract name when `abstract`), listening with `backlog`
// unless `listening` is false, as a server that died leaves its socket file.
Fd UnixServer(const std::string& path, bool abstract, bool listening = true, int backlog = 8) {
    Fd fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), path.data(), path.size());
    const auto length = abstract ? static_cast<socklen_t>(sizeof(sa_family_t) + 1 + path.size())
                                 : static_cast<socklen_t>(sizeof address);
    if (bind(fd.get(), reinterpret_cast<sockaddr*>(&address), length) != 0) return Fd();
    if (listening && listen(fd.get(), backlog) != 0) return Fd();
    return fd;
}

using StreamConnectTest = TempFolderTest;

TEST_F(StreamConnectTest, ConnectsToAListenerNonBlockingAndCloseOnExec) {
    const std::string abstractName = dir + "/abstract";  // unique, as the folder is
    const Fd byPath = UnixServer(dir + "/s", false);
    const Fd byName = UnixServer(abstractName, true);
    ASSERT_TRUE(byPath.valid() && byName.valid());
    for (const bool abstract : {false, true}) {
        SCOPED_TRACE(abstract ? "abstract name" : "path");
        const Connection c =
            ConnectUnix(abstract ? abstractName : dir + "/s", abstract, In(kAmple));
        ASSERT_TRUE(c.fd.valid()) << std::strerror(c.error);
        EXPECT_EQ(c.error, 0);
        EXPECT_TRUE(fcntl(c.fd.get(), F_GETFL) & O_NONBLOCK);
        EXPECT_TRUE(fcntl(c.fd.get(), F_GETFD) & FD_CLOEXEC);
    }
}

TEST_F(StreamConnectTest, WhatTakesNoConnectionGivesTheSystemsReason) {
    const Fd stale = UnixServer(dir + "/stale", false, /*listening=*/false);
    ASSERT_TRUE(stale.valid());
    struct Case {
        std::string path;
        bool abstract;
        int error;
    };
    const Case cases[] = {
        {dir + "/none", false, ENOENT},
        {dir + "/stale", false, ECONNREFUSED},
        {dir + "/no-such-name", true, ECONNREFUSED},
        {"", false, ENOENT},
        {std::string(200, 'x'), false, ENAMETOOLONG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Connection connection = ConnectUnix(c.path, c.abstract, In(kAmple));
        EXPECT_FALSE(connection.fd.valid());
        EXPECT_EQ(connection.error, c.error) << std::strerror(connection.error);
    }
}

// A listener whose backlog is full neither takes nor refuses: the connect waits for it, and
// gives up at the deadline.
TEST_F(StreamConnectTest, AListenerWithAFullBacklogIsWaitedForUntilTheDeadline) {
    const std::string path = dir + "/busy";
    const Fd server = UnixServer(path, false, true, /*backlog=*/0);
    ASSERT_TRUE(server.valid());
    const Connection first = ConnectUnix(path, false, In(kAmple));  // fills the backlog
    ASSERT_TRUE(first.fd.valid()) << std::strerror(first.error);

    const Connection late = ConnectUnix(path, false, In(std::chrono::milliseconds(100)));
    EXPECT_FALSE(late.fd.valid());
    EXPECT_EQ(late.error, EAGAIN) << std::strerror(late.error);

    // Once the server takes the first connection, the next one gets in.
    std::thread accepting([&] { Fd(accept(server.get(), nullptr, nullptr)); });
    const Connection next = ConnectUnix(path, false, In(kAmple));
    accepting.join();
    ASSERT_TRUE(next.fd.valid()) << std::strerror(next.error);
    EXPECT_TRUE(fcntl(next.fd.get(), F_GETFL) & O_NONBLOCK);
    // Connected for real: what is sent arrives.
    const Fd taken(accept(server.get(), nullptr, nullptr));
    ASSERT_EQ(send(next.fd.get(), "x", 1, MSG_NOSIGNAL), 1);
    char received = 0;
    EXPECT_EQ(recv(taken.get(), &received, 1, 0), 1);
    EXPECT_EQ(received, 'x');
}

TEST_F(StreamConnectTest, ConnectsOverTcpOrSaysItWasRefused) {
    Fd server(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(server.get(), reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(getsockname(server.get(), reinterpret_cast<sockaddr*>(&address), &length), 0);
    ASSERT_EQ(listen(server.get(), 1), 0);
    const Connection made = os::linux_::ConnectStream(reinterpret_cast<sockaddr*>(&address),
                                                      sizeof address, In(kAmple));
    EXPECT_TRUE(made.fd.valid()) << std::strerror(made.error);

    server.Reset();  // the port is free now: nobody listens there
    const Connection refused = os::linux_::ConnectStream(reinterpret_cast<sockaddr*>(&address),
                                                         sizeof address, In(kAmple));
    EXPECT_FALSE(refused.fd.valid());
    EXPECT_EQ(refused.error, ECONNREFUSED) << std::strerror(refused.error);
}

}  // namespace
