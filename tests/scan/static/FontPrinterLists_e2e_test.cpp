// The font and printer lists of the real program and of the Linux provider against what
// fc-list and lpstat report on the same machine. The printer tests run a CUPS server of their
// own (private configuration, spool and socket) and point the program and lpstat at it.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "platform/os/Fonts.h"
#include "platform/os/Printers.h"
#include "platform/os/linux/CupsPrinters.h"
#include "platform/os/linux/FontconfigFonts.h"
#include "scan/static/FontList.h"
#include "tests/support/AccessibilityBus.h"
#include "tests/support/E2e.h"

namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

constexpr char kMainCaption[] = "TovikriziV2.00";

Lines SplitLines(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Splits an fc-list field at unescaped commas, undoing its backslash escapes.
Lines SplitEscaped(const std::string& field) {
    Lines parts(1);
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size()) {
            parts.back() += field[++i];
        } else if (field[i] == ',') {
            parts.emplace_back();
        } else {
            parts.back() += field[i];
        }
    }
    return parts;
}

// The font list as `fc-list : family familylang` gives it, reduced by the list's rules for a
// reader of `language`: one name per family, "Default" added.
std::set<std::string> FcListNames(const std::string& language) {
    std::set<std::string> names{"Default"};
    for (const auto& line : SplitLines(e2e::Run("fc-list : family familylang"))) {
        const auto at = line.find(":familylang=");
        if (at == std::string::npos) continue;
        const Lines texts = SplitEscaped(line.substr(0, at));
        const Lines languages = SplitEscaped(line.substr(at + 12));
        os::FontFamily family;
        for (std::size_t i = 0; i < texts.size(); ++i)
            family.names.push_back({texts[i], i < languages.size() ? languages[i] : ""});
        names.insert(FamilyName(family, language));
    }
    return names;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool PlainAscii(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == ' '; });
}

// The sort rule where it can be told without a collation library: of two neighbouring names
// made of ASCII letters, digits and spaces, the first is not greater ignoring case.
void ExpectSortedIgnoringCase(const Lines& lines) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!PlainAscii(lines[i - 1]) || !PlainAscii(lines[i])) continue;
        EXPECT_LE(Lower(lines[i - 1]), Lower(lines[i])) << "at line " << i;
    }
}

// Why the font lists cannot be compared here; nothing when they can. With no font installed
// both lists would hold "Default" alone and agree whatever the program did.
std::optional<std::string> NoFontsToCompare() {
    if (e2e::Run("command -v fc-list").empty()) return "fc-list not installed";
    if (FcListNames("en").size() < 2) return "fontconfig knows no font family here";
    return std::nullopt;
}

TEST(FontListE2e, ProviderFamiliesReduceLikeFcList) {
    if (const auto why = NoFontsToCompare()) GTEST_SKIP() << *why;
    os::linux_::FontconfigFonts fonts;
    for (const std::string language : {"en", "zh-cn"}) {
        const Lines entries = FontListEntries(fonts.Families(), language);
        EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()), FcListNames(language))
            << language;
        EXPECT_EQ(entries.size(), std::set<std::string>(entries.begin(), entries.end()).size())
            << "a family listed twice for " << language;
    }
}

// A CUPS server of our own on a socket in a fresh folder; lpadmin, lpstat and the programs
// we start reach it through CUPS_SERVER.
class PrivateCups {
  public:
    PrivateCups() {
        const std::string root = dir_.Path();
        socket_ = root + "/cups.sock";
        for (const char* sub : {"/spool", "/spool/tmp", "/cache", "/state", "/log", "/ppd"})
            std::filesystem::create_directories(root + sub);
        std::ofstream(root + "/cupsd.conf") << "Listen " << socket_ << "\n"
                                            << "LogLevel warn\n"
                                            << "Browsing No\n"
                                            << "<Location />\n  Order allow,deny\n"
                                            << "  Allow all\n</Location>\n";
        std::ofstream(root + "/cups-files.conf")
            << "ServerRoot " << root << "\nRequestRoot " << root << "/spool\n"
            << "TempDir " << root << "/spool/tmp\nCacheDir " << root << "/cache\n"
            << "StateDir " << root << "/state\nErrorLog " << root << "/log/error_log\n"
            << "AccessLog " << root << "/log/access_log\nPageLog " << root << "/log/page_log\n"
            << "FileDevice Yes\n";
        setenv("CUPS_SERVER", socket_.c_str(), 1);
        // In the foreground, and killed with the test however it ends: a run cut short on a
        // reused machine leaves no scheduler behind.
        cupsd_ = std::make_unique<e2e::Process>(
            "/usr/bin/setpriv", Lines{"--pdeathsig", "KILL", "/usr/sbin/cupsd", "-f", "-c",
                                      root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
        // Until it answers, or has ended; a slow start on a loaded machine is waited out.
        up_ = e2e::WaitFor(
                  [this] {
                      return !cupsd_->Running() ||
                             e2e::Run("lpstat -r 2>/dev/null") == "scheduler is running\n";
                  },
                  90s) &&
              cupsd_->Running();
    }
    ~PrivateCups() { unsetenv("CUPS_SERVER"); }
    bool Up() const { return up_; }
    const std::string& Log() const { return dir_.Path(); }

  private:
    e2e::TempDir dir_;
    std::string socket_;
    std::unique_ptr<e2e::Process> cupsd_;
    bool up_ = false;
};

// Queue names as `lpstat -p` gives them ("printer NAME is idle. ...").
Lines LpstatPrinters() {
    Lines names;
    for (const auto& line : SplitLines(e2e::Run("lpstat -p 2>/dev/null")))
        if (line.starts_with("printer ")) names.push_back(line.substr(8, line.find(' ', 8) - 8));
    return names;
}

class PrinterListE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* tool : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/bin/lpstat"})
            if (!std::filesystem::exists(tool))
                GTEST_SKIP() << tool << " missing (packages cups-daemon and cups-client)";
        if (!std::filesystem::exists("/usr/bin/setpriv"))
            GTEST_SKIP() << "setpriv missing (util-linux)";
    }
};

TEST_F(PrinterListE2e, ProviderListsTheQueuesLpstatNames) {
    PrivateCups cups;
    ASSERT_TRUE(cups.Up()) << "our cupsd did not start; see " << cups.Log();
    os::linux_::CupsPrinters printers;
    EXPECT_TRUE(printers.List().empty());  // a server without queues

    e2e::Run("lpadmin -p Office_Laser -E -v file:///dev/null 2>&1");
    e2e::Run("lpadmin -p Front-Desk -E -v file:///dev/null 2>&1");
    const Lines lpstat = LpstatPrinters();
    ASSERT_EQ(lpstat.size(), 2u) << e2e::Run("lpstat -p 2>&1");
    Lines names;
    for (const auto& printer : printers.List()) {
        names.push_back(printer.name);
        EXPECT_FALSE(printer.connection) << printer.name;
        EXPECT_EQ(printer.ports, Lines{"file:///dev/null"}) << printer.name;
    }
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              std::set<std::string>(lpstat.begin(), lpstat.end()));
}

TEST_F(PrinterListE2e, NoServerOrOneThatNeverAnswersGivesAnEmptyList) {
    e2e::TempDir dir;
    const std::string missing = dir.Path() + "/none.sock";
    setenv("CUPS_SERVER", missing.c_str(), 1);
    os::linux_::CupsPrinters absent;
    EXPECT_TRUE(absent.List().empty());

    // A socket that takes connections and never says a word: only the bound ends the wait.
    const std::string silent = dir.Path() + "/silent.sock";
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    silent.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 8), 0);
    setenv("CUPS_SERVER", silent.c_str(), 1);
    os::linux_::CupsPrinters hanging(std::chrono::milliseconds(300));
    EXPECT_TRUE(hanging.List().empty());
    EXPECT_TRUE(hanging.List().empty());  // asks the same stuck question again, still bounded
    unsetenv("CUPS_SERVER");
    close(listener);
}

TEST(PrinterListWithoutCups, AMissingClientLibraryGivesAnEmptyListAndSaysSoOnce) {
    testing::internal::CaptureStderr();
    os::linux_::CupsPrinters printers(std::chrono::seconds(2), "libcups-not-installed.so.2");
    EXPECT_TRUE(printers.List().empty());
    EXPECT_TRUE(printers.List().empty());
    os::linux_::CupsPrinters again(std::chrono::seconds(2), "libcups-not-installed.so.2");
    EXPECT_TRUE(again.List().empty());
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string line = "libcups-not-installed.so.2 could not be loaded";
    ASSERT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find(line, said.find(line) + 1), std::string::npos) << said;
    EXPECT_NE(said.find("libcups2"), std::string::npos) << said;
}

// The real program: its static pane read over the accessibility bus after choosing a list
// from the 固态 menu.
class ListsInTheProgramE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (e2e::Run("for t in dbus-daemon xdotool xwininfo xprop fc-list; do command -v $t; "
                     "done | wc -l") != "5\n")
            GTEST_SKIP() << "needs dbus-daemon, xdotool, xwininfo, xprop and fc-list";
        if (const auto why = NoFontsToCompare()) GTEST_SKIP() << *why;
        bus = std::make_unique<e2e::AccessibilityBus>();
        if (!bus->Ok()) GTEST_SKIP() << "no accessibility bus (at-spi2-core)";
        program = dir.Path() + "/Vantrel";  // a copy of its own: no companion beside it
        std::filesystem::copy_file(e2e::BinDir() + "/Vantrel", program);
    }
    void TearDown() override { bus.reset(); }

    std::unique_ptr<e2e::Process> Start() {
        auto vantrel = std::make_unique<e2e::Process>(program);
        EXPECT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
        return vantrel;
    }
    // 固态 > the item `downs` rows below 用户信息 (separators are skipped), once the menu is up:
    // on a busy machine a key pressed before the menu grabs the keyboard is lost, and is
    // pressed again. The menu is told by the program's count of viewable windows, since a menu
    // opened a second time does not name itself a menu in its window type.
    void Choose(int downs) {
        std::string keys;
        for (int i = 0; i < downs; ++i) keys += "Down ";
        keys += "Return";
        const int shut = ProgramWindows();
        const auto press = [](const std::string& k) {
            e2e::Run("xdotool search --name '^" + std::string(kMainCaption) +
                     "$' windowfocus --sync key --clearmodifiers " + k + " 2>/dev/null");
        };
        const auto untilMenu = [&](bool open) {
            return e2e::WaitFor([&] { return (ProgramWindows() > shut) == open; }, 5s);
        };
        bool opened = false;
        for (int attempt = 0; attempt < 6 && !opened; ++attempt) {
            press("alt+j");
            opened = untilMenu(true);
        }
        ASSERT_TRUE(opened) << "the 固态 menu did not open";
        bool picked = false;
        for (int attempt = 0; attempt < 6 && !picked; ++attempt) {
            e2e::Run("xdotool key " + keys);
            picked = untilMenu(false);
        }
        ASSERT_TRUE(picked) << "the 固态 menu stayed open";
    }
    // Viewable windows of the program's class: the main window, and a menu while one is open.
    static int ProgramWindows() {
        std::istringstream ids(
            e2e::Run("xdotool search --onlyvisible --class '^Vantrel$' 2>/dev/null"));
        int n = 0;
        for (std::string line; std::getline(ids, line);) n += !line.empty();
        return n;
    }
    void ChooseFonts() { Choose(3); }
    void ChoosePrinters() { Choose(5); }
    // The text control whose lines satisfy `match`, waited for.
    std::optional<e2e::AccessibilityBus::Node> PaneWith(
        const std::function<bool(const Lines&)>& match) {
        std::optional<e2e::AccessibilityBus::Node> found;
        e2e::WaitFor([&] {
            for (const auto& node : bus->Tree())
                if (match(SplitLines(bus->Text(node)))) return found = node, true;
            return false;
        });
        return found;
    }
    Lines PaneLines(const e2e::AccessibilityBus::Node& node) { return SplitLines(bus->Text(node)); }

    std::unique_ptr<e2e::AccessibilityBus> bus;
    e2e::TempDir dir;
    std::string program;
};

bool HasDefault(const Lines& lines) {
    return std::find(lines.begin(), lines.end(), "Default") != lines.end() && lines.size() > 1;
}

TEST_F(ListsInTheProgramE2e, FontTabShowsTheFcListFamiliesSortedForTheReader) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) unsetenv(variable);
    const std::string lang = std::getenv("LANG") ? std::getenv("LANG") : "";
    for (const auto& [locale, language] : std::vector<std::pair<std::string, std::string>>{
             {"C.UTF-8", "en"}, {"zh_CN.UTF-8", "zh-cn"}}) {
        setenv("LANG", locale.c_str(), 1);
        auto vantrel = Start();
        ASSERT_NO_FATAL_FAILURE(ChooseFonts());
        const auto pane = PaneWith(HasDefault);
        ASSERT_TRUE(pane) << "no pane with the font list for " << locale;
        const Lines lines = PaneLines(*pane);
        EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), FcListNames(language))
            << locale;
        EXPECT_EQ(lines.size(), std::set<std::string>(lines.begin(), lines.end()).size());
        ExpectSortedIgnoringCase(lines);
    }
    setenv("LANG", lang.c_str(), 1);
}

TEST_F(ListsInTheProgramE2e, PrinterTabListsOurServersQueueAsLpstatNamesIt) {
    for (const char* tool :
         {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/bin/lpstat", "/usr/bin/setpriv"})
        if (!std::filesystem::exists(tool)) GTEST_SKIP() << tool << " missing";
    PrivateCups cups;
    ASSERT_TRUE(cups.Up()) << "our cupsd did not start; see " << cups.Log();
    e2e::Run("lpadmin -p Vantrel_Test_Queue -E -v file:///dev/null 2>&1");
    const Lines lpstat = LpstatPrinters();
    ASSERT_EQ(lpstat, Lines{"Vantrel_Test_Queue"}) << e2e::Run("lpstat -p 2>&1");

    auto vantrel = Start();  // inherits CUPS_SERVER
    ASSERT_NO_FATAL_FAILURE(ChooseFonts());
    const auto pane = PaneWith(HasDefault);  // the static pane, found by the font list
    ASSERT_TRUE(pane);
    ASSERT_NO_FATAL_FAILURE(ChoosePrinters());
    EXPECT_TRUE(e2e::WaitFor([&] { return PaneLines(*pane) == lpstat; })) << bus->Text(*pane);
}

TEST_F(ListsInTheProgramE2e, WithoutAPrintServerThePrinterTabIsEmpty) {
    setenv("CUPS_SERVER", (dir.Path() + "/no-server.sock").c_str(), 1);
    auto vantrel = Start();
    unsetenv("CUPS_SERVER");
    ASSERT_NO_FATAL_FAILURE(ChooseFonts());
    const auto pane = PaneWith(HasDefault);
    ASSERT_TRUE(pane);
    ASSERT_NO_FATAL_FAILURE(ChoosePrinters());
    EXPECT_TRUE(e2e::WaitFor([&] { return PaneLines(*pane).empty(); })) << bus->Text(*pane);
}

}  // namespace
