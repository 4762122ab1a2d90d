// How the programs start from a terminal: --help, --version and unknown options answered
// before anything starts, one line and exit code 1 for every display they cannot use, and the
// X platform chosen without a trace in the environment they show and hand on.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/Displays.h"
#include "tests/support/E2e.h"

namespace {

namespace fs = std::filesystem;

constexpr char kMainCaption[] = "TovikriziV2.00";
constexpr const char* kPrograms[] = {"Vantrel", "Quillet"};

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Runs `command` through the shell, standard output and error caught apart.
Outcome RunCaught(const std::string& command, const e2e::TempDir& dir) {
    const std::string out = dir.Path() + "/out", err = dir.Path() + "/err";
    Outcome o;
    o.status = std::stoi(e2e::Run(command + " >'" + out + "' 2>'" + err + "'; echo $?"));
    o.out = e2e::Run("cat '" + out + "'");
    o.err = e2e::Run("cat '" + err + "'");
    return o;
}

// Copies of both programs in a folder of their own, so that a start would leave its report
// there.
class StartLineE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* program : kPrograms)
            fs::copy_file(e2e::BinDir() + "/" + program, dir.Path() + "/" + program);
        runtime = dir.Path() + "/runtime";
        fs::create_directory(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
    }
    // `program` from the copies, with `environment` ("NAME=value", or "-u NAME") before it.
    std::string Command(const std::string& environment, const std::string& program,
                        const std::string& arguments = "") const {
        return "env " + environment + " XDG_RUNTIME_DIR='" + runtime + "' '" + dir.Path() + "/" +
               program + "' " + arguments;
    }
    bool ReportWritten() const { return fs::exists(dir.Path() + "/检测报告.txt"); }

    e2e::TempDir dir;
    std::string runtime;
};

TEST_F(StartLineE2e, HelpVersionAndUnknownOptionsAnswerBeforeAnythingStarts) {
    struct Case {
        const char* arguments;
        int status;
        const char* outStart;  // standard output begins so ("%s" the program); empty: nothing
        const char* err;       // standard error, exactly
    };
    const Case cases[] = {
        {"--help", 0, "Usage: %s [", ""},
        {"--version", 0, "%s " VANTREL_VERSION "\n", ""},
        {"-platform xcb --version", 0, "%s " VANTREL_VERSION "\n", ""},
        {"--bogus", 2, "", "%s: unknown option \"--bogus\" (%s --help lists the options)\n"},
        {"-x --help", 2, "", "%s: unknown option \"-x\" (%s --help lists the options)\n"},
    };
    const auto fill = [](const char* format, const std::string& program) {
        std::string text = format;
        for (size_t at; (at = text.find("%s")) != std::string::npos;) text.replace(at, 2, program);
        return text;
    };
    // With a display the answer is the same, and nothing of the program starts.
    const char* display = std::getenv("DISPLAY");
    const std::vector<std::string> environments = {
        "-u DISPLAY -u WAYLAND_DISPLAY", display ? std::string("DISPLAY=") + display : ""};
    for (const std::string& environment : environments) {
        if (environment.empty()) continue;
        for (const std::string program : kPrograms) {
            for (const Case& c : cases) {
                SCOPED_TRACE(program + " " + c.arguments + " with " + environment);
                const Outcome o = RunCaught(Command(environment, program, c.arguments), dir);
                EXPECT_EQ(o.status, c.status);
                EXPECT_TRUE(o.out.starts_with(fill(c.outStart, program))) << o.out;
                EXPECT_EQ(o.out.empty(), *c.outStart == '\0') << o.out;
                EXPECT_EQ(o.err, fill(c.err, program));
            }
        }
    }
    EXPECT_FALSE(ReportWritten());
    EXPECT_FALSE(e2e::WindowMapped(kMainCaption));
}

// A Unix socket bound at `path` that nobody accepts on, as a server that died leaves it.
class StaleSocket {
  public:
    explicit StaleSocket(const std::string& path) : path_(path) {
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        bound_ = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(fd_);  // no listen: connecting is refused
    }
    ~StaleSocket() {
        if (bound_) unlink(path_.c_str());
    }
    bool Bound() const { return bound_; }

  private:
    std::string path_;
    int fd_ = -1;
    bool bound_ = false;
};

// A display number from `from` on whose socket exists neither as a file nor in the abstract
// namespace.
int FreeDisplayNumber(int from) {
    const std::string sockets = e2e::Run("cat /proc/net/unix");
    for (int n = from;; ++n) {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(n);
        if (!fs::exists(path) && sockets.find(path + "\n") == std::string::npos) return n;
    }
}

TEST_F(StartLineE2e, EachDisplayThatCannotBeUsedGivesOneLineAndExitCodeOne) {
    if (e2e::Run("for t in Xvfb xauth mcookie; do command -v $t; done | wc -l") != "3\n")
        GTEST_SKIP() << "needs Xvfb, xauth and mcookie";
    // A server that admits only the holders of one cookie.
    const std::string cookies = dir.Path() + "/server-cookies";
    // xauth makes the files, saying so on standard error
    ASSERT_EQ(e2e::Run("xauth -f '" + cookies + "' add :0 . $(mcookie) 2>/dev/null; echo $?"),
              "0\n");
    e2e::OwnDisplay guarded("1024x768x24", {"-auth", cookies});
    ASSERT_FALSE(guarded.Name().empty()) << "Xvfb did not start";
    const std::string wrong = dir.Path() + "/wrong-cookie";
    ASSERT_EQ(e2e::Run("xauth -f '" + wrong + "' add " + guarded.Name() +
                       " . $(mcookie) 2>/dev/null; echo $?"),
              "0\n");

    const int free = FreeDisplayNumber(900);
    const std::string freeName = ":" + std::to_string(free);
    const int stale = FreeDisplayNumber(free + 1);
    const std::string stalePath = "/tmp/.X11-unix/X" + std::to_string(stale);
    StaleSocket staleSocket(stalePath);

    struct Case {
        std::string what, environment;
        std::string line;  // standard error, exactly ("%s" the program), or...
        std::string part;  // ...a line that holds this
    };
    std::vector<Case> cases = {
        {"no such display", "DISPLAY=" + freeName,
         "%s cannot open the X display \"" + freeName +
             "\": no such display (no X server at /tmp/.X11-unix/X" + std::to_string(free) + ").\n",
         ""},
        {"not a display name", "DISPLAY=nonsense",
         "%s cannot open the X display \"nonsense\": that is not a display name.\n", ""},
        {"no cookie (XAUTHORITY names no file)",
         "DISPLAY=" + guarded.Name() + " XAUTHORITY=" + dir.Path() + "/none", "",
         "cannot open the X display \"" + guarded.Name() + "\": not authorised ("},
        {"a wrong cookie", "DISPLAY=" + guarded.Name() + " XAUTHORITY=" + wrong, "",
         "cannot open the X display \"" + guarded.Name() + "\": not authorised ("},
        // With Qt's Wayland platform installed, Qt would abort on a name without compositor.
        {"a Wayland name without a compositor", "-u DISPLAY WAYLAND_DISPLAY=wayland-none",
         "%s needs an X11 display (an X server, or XWayland on a Wayland desktop), and DISPLAY "
         "names none.\n",
         ""},
    };
    if (staleSocket.Bound())  // /tmp/.X11-unix is root's
        cases.push_back({"a stale name", "DISPLAY=:" + std::to_string(stale),
                         "%s cannot open the X display \":" + std::to_string(stale) +
                             "\": the connection was refused at " + stalePath +
                             " (the X server has ended, or a forwarded display is gone).\n",
                         ""});
    for (const Case& c : cases) {
        for (const std::string program : kPrograms) {
            SCOPED_TRACE(program + ": " + c.what);
            const Outcome o = RunCaught(Command(c.environment, program, "2"), dir);
            EXPECT_EQ(o.status, 1);  // an exit code, not a crash
            EXPECT_EQ(o.out, "");
            std::string line = c.line;
            if (const size_t at = line.find("%s"); at != std::string::npos)
                line.replace(at, 2, program);
            if (!line.empty()) {
                EXPECT_EQ(o.err, line);
            } else {
                EXPECT_TRUE(o.err.starts_with(program + " " + c.part)) << o.err;
                EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
            }
        }
    }
    // Qt never connected to the guarded server, so its screen stayed empty.
    e2e::UseDisplay use(guarded.Name());
    EXPECT_TRUE(e2e::MappedTitles().empty());
}

// The image transfer (QT_XCB_NO_MITSHM, set while Qt opens the display) leaves no trace either.
TEST_F(StartLineE2e, TheX11PlatformIsChosenWithoutChangingTheEnvironmentProgramsSeeAndPassOn) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    std::ofstream(dir.Path() + "/Quillet.dll") << "[SET]\nTit=QuilletStartLine\n";
    // A Wayland desktop's session names its compositor beside XWayland's display.
    e2e::Process vantrel("/usr/bin/env", {"-u", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY=wayland-0",
                                          "XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR=" + runtime,
                                          dir.Path() + "/Vantrel"});
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
    ASSERT_TRUE(ReportWritten());
    std::ifstream report(dir.Path() + "/检测报告.txt", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(report), {}};
    EXPECT_NE(bytes.find("XDG_SESSION_TYPE=wayland"), std::string::npos);
    EXPECT_EQ(bytes.find("QT_QPA_PLATFORM"), std::string::npos);
    EXPECT_EQ(bytes.find("QT_XCB_NO_MITSHM"), std::string::npos);

    std::string pid;
    ASSERT_TRUE(e2e::WaitFor([&] {
        pid = e2e::Run("pgrep -f '^" + dir.Path() + "/Quillet' | head -n 1 | tr -d '\\n'");
        return !pid.empty() && e2e::WindowMapped("QuilletStartLine");
    }));
    const std::string environment = e2e::Run("tr '\\0' '\\n' </proc/" + pid + "/environ");
    EXPECT_NE(environment.find("XDG_SESSION_TYPE=wayland\n"), std::string::npos);
    EXPECT_EQ(environment.find("QT_QPA_PLATFORM"), std::string::npos);
    EXPECT_EQ(environment.find("QT_XCB_NO_MITSHM"), std::string::npos);
    e2e::Run("kill " + pid);
}

TEST_F(StartLineE2e, WithoutAChineseFontEachProgramSaysOnceWhichPackageToInstallAndRuns) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    const std::string latin = "/usr/share/fonts/truetype/dejavu";
    if (!fs::exists(latin)) GTEST_SKIP() << "needs the DejaVu fonts";
    std::ofstream(dir.Path() + "/Quillet.dll") << "[SET]\nTit=QuilletWithoutCjk\n";
    const std::string config = dir.Path() + "/fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << latin
                          << "</dir><cachedir>" << dir.Path()
                          << "/font-cache</cachedir></fontconfig>\n";
    const std::string log = dir.Path() + "/stderr";
    e2e::Process vantrel("/bin/sh",
                         {"-c", "exec " + Command("FONTCONFIG_FILE='" + config + "'", "Vantrel") +
                                    " 2>'" + log + "'"});
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("QuilletWithoutCjk"); }));
    EXPECT_TRUE(vantrel.Running());
    const std::string said = e2e::Run("sort '" + log + "'");
    EXPECT_EQ(said,
              "Quillet: no installed font draws Chinese, so its texts show as boxes; install "
              "fonts-wqy-zenhei (or fonts-noto-cjk).\n"
              "Vantrel: no installed font draws Chinese, so its texts show as boxes; install "
              "fonts-wqy-zenhei (or fonts-noto-cjk).\n");
    e2e::Run("pkill -f '^" + dir.Path() + "/Quillet'");
}

}  // namespace
