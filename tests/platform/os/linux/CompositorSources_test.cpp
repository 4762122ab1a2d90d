// The native-window sources of sway and Hyprland: their replies as the compositors send them,
// and sockets served by the test that answer well, badly, hugely or never.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/os/linux/CompositorReplies.h"
#include "platform/os/linux/HyprlandWindows.h"
#include "platform/os/linux/SwayWindows.h"

namespace {

namespace fs = std::filesystem;
using os::NativeListing;
using os::NativeWindow;
using Status = os::NativeListing::Status;

// Reads a recorded compositor reply from the source tree's data folder in binary mode, so bytes
// such as the UTF-8 titles arrive unchanged; a missing file yields an empty string, which the
// parsers below reject.
std::string Recorded(const char* name) {
    std::ifstream in(std::string(VANTREL_SOURCE_DIR "/tests/platform/os/linux/data/") + name,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compared as "pid|title|appId|xwayland".
std::vector<std::string> Rows(const std::vector<NativeWindow>& windows) {
    // One row per window, so a whole listing compares in one expectation; for example pid 12244,
    // title "Victim", appId "VictimClass" from XWayland becomes "12244|Victim|VictimClass|x".
    std::vector<std::string> rows;
    for (const NativeWindow& w : windows)
        rows.push_back(std::to_string(w.pid) + "|" + w.title + "|" + w.appId + "|" +
                       (w.xwayland ? "x" : "-"));
    return rows;
}

TEST(SwayTree, ARecordedTreeGivesItsViewsWithXWaylandsMarked) {
    // The recording must give exactly two views, the XWayland one first, in the order the tree
    // holds them.
    const auto views = os::linux_::ParseSwayTree(Recorded("sway-get-tree.json"));
    ASSERT_TRUE(views);
    EXPECT_EQ(Rows(*views),
              (std::vector<std::string>{"12244|Victim|VictimClass|x", "12242|终端 foot|foot|-"}));
}

TEST(SwayTree, FloatingViewsFollowTheTiledOnesOfTheirWorkspace) {
    // Floating nodes come after the workspace's tiled ones and before the next workspace; an
    // XWayland view with a null app_id takes its class from window_properties, a null name gives
    // an empty title, and a view without a shell counts as not XWayland.
    const auto views = os::linux_::ParseSwayTree(R"({"type":"root","nodes":[
        {"type":"workspace","nodes":[{"pid":1,"name":"a","app_id":"A","shell":"xdg_shell"}],
         "floating_nodes":[{"pid":2,"name":"b","app_id":null,"shell":"xwayland",
                            "window_properties":{"class":"B"}}]},
        {"type":"workspace","nodes":[{"pid":3,"name":null,"app_id":"C"}]}]})");
    ASSERT_TRUE(views);
    EXPECT_EQ(Rows(*views), (std::vector<std::string>{"1|a|A|-", "2|b|B|x", "3||C|-"}));
}

TEST(HyprlandClients, ARecordedReplyGivesTheMappedClientsMostRecentlyFocusedFirst) {
    // Three rows are expected from the recording; by the test's name, clients that are not mapped
    // are left out and the order follows focus recency.
    const auto clients = os::linux_::ParseHyprlandClients(Recorded("hyprland-clients.json"));
    ASSERT_TRUE(clients);
    EXPECT_EQ(Rows(*clients), (std::vector<std::string>{"2470|~|kitty|-",
                                                        "2311|主文件夹 — Dolphin|org.kde.dolphin|-",
                                                        "2533|xterm|XTerm|x"}));
}

TEST(CompositorReplies, PidsThatNoProcessCanHaveBecomeZero) {
    // Each value is one no process can have: zero, negative, fractional, 2147483648 (one past the
    // largest signed 32-bit number), out of range, a string or null; the client must still be
    // listed, only with pid 0.
    for (const char* pid : {"0", "-5", "3.5", "2147483648", "1e300", "\"77\"", "null"}) {
        const std::string json = std::string(R"([{"pid":)") + pid + R"(,"title":"t","class":"c"}])";
        const auto clients = os::linux_::ParseHyprlandClients(json);
        ASSERT_TRUE(clients) << pid;
        ASSERT_EQ(clients->size(), 1u);
        EXPECT_EQ(clients->front().pid, 0u) << pid;
    }
}

TEST(CompositorReplies, WhatIsNotTheCompositorsJsonGivesNothing) {
    // 300 nested arrays, and below a tree 300 objects deep, so nesting that deep must be refused
    // rather than followed.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    std::string deepTree;
    for (int i = 0; i < 300; ++i) deepTree += R"({"nodes":[)";
    deepTree += "{}";
    for (int i = 0; i < 300; ++i) deepTree += "]}";
    // The recording cut at 3000 bytes is JSON that never closes.
    const std::string cut = Recorded("sway-get-tree.json").substr(0, 3000);
    // The sway parser must refuse an empty reply, an array where the root object belongs, an
    // unclosed object, the cut recording, a node that is a number, and the deep tree.
    for (const std::string& sway : {std::string(), std::string("[]"), std::string("{"), cut,
                                    std::string(R"({"nodes":[1]})"), deepTree})
        EXPECT_FALSE(os::linux_::ParseSwayTree(sway)) << sway.substr(0, 40);
    // The Hyprland parser wants an array of objects: an object, an array holding a number, plain
    // text, the deep arrays and a cut recording all give nothing.
    for (const std::string& hyprland :
         {std::string(), std::string("{}"), std::string("[1]"), std::string("ok"), deep,
          Recorded("hyprland-clients.json").substr(0, 500)})
        EXPECT_FALSE(os::linux_::ParseHyprlandClients(hyprland)) << hyprland.substr(0, 40);
}

// A compositor's socket served by the test: takes one connection, reads the request (up to
// `requestSize` bytes), sends `reply` unless told to stay silent, and keeps the connection
// until the client lets go, as a compositor that has more to say or hangs would.
class ServedSocket {
  public:
    ServedSocket(std::string reply, std::size_t requestSize, bool answer = true,
                 bool closeAfterReply = true)
        : dir_(fs::temp_directory_path() / ("vantrel-ipc-" + std::to_string(getpid()))) {
        fs::create_directories(dir_);
        path_ = (dir_ / "ipc.sock").string();
        // bind fails on a path that already exists, so a socket file left by an earlier run under
        // the same pid is removed first.
        fs::remove(path_);
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copying at most one byte less than sun_path keeps the terminating zero that the
        // zero-initialised address already holds.
        std::strncpy(address.sun_path, path_.c_str(), sizeof(address.sun_path) - 1);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        listen(listener_, 1);
        server_ =
            std::thread([this, reply = std::move(reply), requestSize, answer, closeAfterReply] {
                pollfd p{listener_, POLLIN, 0};
                // With no connection within ten seconds the thread ends, so the destructor's join
                // cannot wait forever on a client that never connects.
                if (poll(&p, 1, 10'000) != 1) return;
                const int fd = accept(listener_, nullptr, nullptr);
                char buffer[4096];
                // Reads until the expected request size is reached, so Request() holds the
                // client's whole request; a client that closes or fails first ends the loop.
                while (request_.size() < requestSize) {
                    const ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
                    if (n <= 0) break;
                    request_.append(buffer, static_cast<std::size_t>(n));
                }
                if (answer) {
                    for (std::size_t sent = 0; sent < reply.size();) {
                        const ssize_t n =
                            send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                        if (n <= 0) break;
                        sent += static_cast<std::size_t>(n);
                    }
                    // Half-closing marks the end of the reply for a reader that reads to end of
                    // stream; without it the client must stop at the length its message gives.
                    if (closeAfterReply) shutdown(fd, SHUT_WR);
                }
                // Keeps the connection until the client closes it, so a silent server leaves the
                // client to its own time bound instead of seeing end of stream.
                while (recv(fd, buffer, sizeof(buffer), 0) > 0) {
                }
                close(fd);
            });
    }
    ~ServedSocket() {
        // Joining first makes sure the thread is done with the listener and the folder before they
        // are closed and removed.
        server_.join();
        close(listener_);
        fs::remove_all(dir_);
    }
    const std::string& Path() const { return path_; }
    // What the client sent; read once the listing has returned.
    const std::string& Request() const { return request_; }

  private:
    fs::path dir_;
    std::string path_;
    int listener_ = -1;
    std::string request_;
    std::thread server_;
};

std::string SwayMessage(std::uint32_t type, const std::string& payload,
                        std::string magic = "i3-ipc") {
    // The header is the magic, then the payload length, then the type, each number as four bytes
    // in host byte order; with "i3-ipc" and an empty payload that is 6 + 4 + 4 = 14 bytes, the
    // request size the sway tests expect.
    const auto length = static_cast<std::uint32_t>(payload.size());
    magic.append(reinterpret_cast<const char*>(&length), 4);
    magic.append(reinterpret_cast<const char*>(&type), 4);
    return magic + payload;
}

TEST(SwaySource, AsksForTheTreeAndListsItsViews) {
    // sway keeps the connection open for the next request.
    ServedSocket sway(SwayMessage(4, Recorded("sway-get-tree.json")), 14, true, false);
    const NativeListing listing = os::linux_::SwayWindows(sway.Path()).List();
    // closeAfterReply is false here, so a listing only comes if the client stops reading at the
    // length in the header.
    EXPECT_EQ(listing.status, Status::kListed);
    EXPECT_EQ(Rows(listing.windows),
              (std::vector<std::string>{"12244|Victim|VictimClass|x", "12242|终端 foot|foot|-"}));
    // The client must send the bare header, type 4 with no payload, and nothing more.
    EXPECT_EQ(sway.Request(), SwayMessage(4, ""));
}

TEST(SwaySource, NoListenerIsAFailedSource) {
    // No socket exists at the path, so the connection fails and the source reports kFailed.
    const NativeListing listing =
        os::linux_::SwayWindows((fs::temp_directory_path() / "no-such-sway.sock").string()).List();
    EXPECT_EQ(listing.status, Status::kFailed);
}

TEST(HyprlandSource, AsksForItsClientsAndListsThem) {
    // The request size 9 is the length of "j/clients"; the server closes its writing side after
    // the reply.
    ServedSocket hyprland(Recorded("hyprland-clients.json"), 9);
    const NativeListing listing = os::linux_::HyprlandWindows(hyprland.Path()).List();
    EXPECT_EQ(listing.status, Status::kListed);
    EXPECT_EQ(listing.windows.size(), 3u);
    EXPECT_EQ(hyprland.Request(), "j/clients");
}

enum class Source { kSway, kHyprland };

struct BadAnswer {
    const char* name;
    Source source;
    std::string reply;
    // When false the server sends nothing and keeps the connection, so only the time bound ends
    // the listing.
    bool answer;
};

// The program waits two seconds for a compositor that says nothing; a test, a tenth of one.
constexpr std::chrono::milliseconds kSilentBound{100};

class BadAnswerTest : public ::testing::TestWithParam<BadAnswer> {};

TEST_P(BadAnswerTest, GivesAnEmptySourceThatSaysWhy) {
    const BadAnswer& c = GetParam();
    // What each client sends: sway's 14-byte header, Hyprland's "j/clients".
    ServedSocket compositor(c.reply, c.source == Source::kSway ? 14 : 9, c.answer);
    // Silent servers get the short bound to keep the suite quick; servers that answer get the
    // program's own bound, so any failure comes from the reply and not from a timeout.
    const std::chrono::milliseconds bound = c.answer ? os::linux_::kCompositorBound : kSilentBound;
    const NativeListing listing =
        c.source == Source::kSway ? os::linux_::SwayWindows(compositor.Path(), bound).List()
                                  : os::linux_::HyprlandWindows(compositor.Path(), bound).List();
    EXPECT_EQ(listing.status, Status::kFailed);
    EXPECT_TRUE(listing.windows.empty());
    EXPECT_FALSE(listing.problem.empty());
}

// Defined before the table below so it has been read when the table's values are built during
// static initialisation.
const std::string kTree = Recorded("sway-get-tree.json");

// Each case must fail with a reason: silence, a cut reply, JSON that never closes, a wrong magic
// or type, a length of 10 MiB (10485760 bytes), and for Hyprland 10 MiB of otherwise valid JSON
// and plain-text error replies.
INSTANTIATE_TEST_SUITE_P(
    Replies, BadAnswerTest,
    ::testing::Values(
        BadAnswer{"SwaySilent", Source::kSway, "", false},
        BadAnswer{"SwayTruncated", Source::kSway, SwayMessage(4, kTree).substr(0, 2000), true},
        BadAnswer{"SwayNotJson", Source::kSway, SwayMessage(4, "{\"nodes\":"), true},
        BadAnswer{"SwayWrongMagic", Source::kSway, SwayMessage(4, kTree, "i4-ipc"), true},
        BadAnswer{"SwayWrongType", Source::kSway, SwayMessage(3, kTree), true},
        // The length says 10 MB: refused before a byte of it is read.
        BadAnswer{"SwayTooLong", Source::kSway, SwayMessage(4, std::string(10 * 1024 * 1024, ' ')),
                  true},
        BadAnswer{"HyprlandSilent", Source::kHyprland, "", false},
        BadAnswer{"HyprlandTruncated", Source::kHyprland,
                  Recorded("hyprland-clients.json").substr(0, 700), true},
        BadAnswer{"HyprlandTenMegabytes", Source::kHyprland,
                  "[" + std::string(10 * 1024 * 1024, ' ') + "]", true},
        BadAnswer{"HyprlandAnError", Source::kHyprland, "unknown request", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HyprlandSource, TheSignatureOnlyEverNamesAFolder) {
    const fs::path runtime =
        fs::temp_directory_path() / ("vantrel-hypr-" + std::to_string(getpid()));
    fs::create_directories(runtime / "hypr/abc_1");
    // Writes one byte so a socket file exists under the runtime folder for the first signature.
    std::ofstream(runtime / "hypr/abc_1/.socket.sock").put('x');
    const std::string r = runtime.string();
    // With the file present the path lies under the given runtime folder; for "old_2", which has
    // none there, the path falls back to /tmp/hypr.
    EXPECT_EQ(os::linux_::HyprlandSocketPath(r, "abc_1"), r + "/hypr/abc_1/.socket.sock");
    EXPECT_EQ(os::linux_::HyprlandSocketPath(r, "old_2"), "/tmp/hypr/old_2/.socket.sock");
    // An empty signature, "." or "..", or one holding a slash would name something outside its own
    // folder, so each gives an empty path.
    for (const char* signature : {"", ".", "..", "../../etc", "a/b"})
        EXPECT_EQ(os::linux_::HyprlandSocketPath(r, signature), "") << signature;
    fs::remove_all(runtime);
}

}  // namespace

namespace {

// A compositor in a PID namespace of its own numbers its clients in that namespace: those
// numbers would name unrelated processes here, so every PID it gives becomes 0.
TEST(HyprlandSource, ACompositorInAnotherPidNamespaceGivesNoPids) {
    // Making a PID namespace needs root, and the server runs under unshare with python3, so the
    // test is skipped without them.
    if (geteuid() != 0) GTEST_SKIP() << "a PID namespace needs root";
    if (system("command -v unshare >/dev/null && command -v python3 >/dev/null") != 0)
        GTEST_SKIP() << "unshare or python3 missing";
    const fs::path dir = fs::temp_directory_path() / ("vantrel-ns-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string socketPath = (dir / "hypr.sock").string();
    std::ofstream(dir / "reply.json") << Recorded("hyprland-clients.json");
    // The Python server takes one connection, reads up to 64 bytes of request, sends the recorded
    // reply and closes.
    const std::string serve =
        "import socket,sys\n"
        "s=socket.socket(socket.AF_UNIX)\ns.bind(sys.argv[1])\ns.listen(1)\n"
        "c,_=s.accept()\nc.recv(64)\nc.sendall(open(sys.argv[2],'rb').read())\nc.close()\n";
    std::ofstream(dir / "serve.py") << serve;
    // The trailing ampersand lets system return once the server is started in its own PID
    // namespace.
    const std::string command = "unshare --pid --fork python3 " + (dir / "serve.py").string() +
                                " " + socketPath + " " + (dir / "reply.json").string() + " &";
    ASSERT_EQ(system(command.c_str()), 0);
    // Waits up to 100 times 50 ms, five seconds, for the server to create its socket.
    for (int i = 0; i < 100 && !fs::exists(socketPath); ++i) usleep(50'000);
    // No socket by then means the namespace could not be made here, so the test is skipped after
    // cleaning up.
    if (!fs::exists(socketPath)) {
        fs::remove_all(dir);
        GTEST_SKIP() << "no PID namespace could be made here";
    }
    const NativeListing listing = os::linux_::HyprlandWindows(socketPath).List();
    fs::remove_all(dir);
    ASSERT_EQ(listing.status, Status::kListed);
    ASSERT_EQ(listing.windows.size(), 3u);
    // Every client's pid must be 0, since its number belongs to the compositor's namespace.
    for (const NativeWindow& window : listing.windows) EXPECT_EQ(window.pid, 0u) << window.title;
}

}  // namespace
