/*
 * Runs a headless sway with forced XWayland in a private folder under /tmp, as user 65534 when
 * this process is root. A startup script then writes DISPLAY, WAYLAND_DISPLAY and SWAYSOCK to a
 * file, and Start reads them back. When a step fails, problem_ holds why and the later steps are
 * skipped. Msg and Views query sway through swaymsg, StartClient runs programs in the session's
 * environment, and UseSway points this process's environment at the session while it lives. The
 * destructor ends sway, then waits for XWayland, then removes the folder.
 */
#include "tests/support/SwaySession.h"

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// sway will not run as root; root runs it as this user instead.
constexpr uid_t kSwayUser = 65534;

bool AsRoot() {
    return geteuid() == 0;
}

// `argv` run as sway's user (when we are root) with an environment of its own alone: the
// session's folder as home and runtime folder, `variables` and the standard PATH and LANG.
// The kernel ends it when the test program ends.
std::vector<std::string> AsSwayUser(const std::string& runtime,
                                    const std::vector<std::string>& variables,
                                    const std::vector<std::string>& argv) {
    std::vector<std::string> command;
    // setpriv switches to uid and gid 65534, drops supplementary groups and asks for SIGTERM when
    // its parent dies.
    if (AsRoot())
        command = {"setpriv",        "--reuid=65534", "--regid=65534",
                   "--clear-groups", "--pdeathsig",   "TERM"};
    // env -i discards everything inherited, so the caller's DISPLAY or WAYLAND_DISPLAY never
    // reaches the command. `variables` follow these defaults, and env applies assignments in
    // order, so a later one wins.
    const std::vector<std::string> environment{"env",
                                               "-i",
                                               "PATH=/usr/local/bin:/usr/bin:/bin",
                                               "HOME=" + runtime,
                                               "XDG_RUNTIME_DIR=" + runtime,
                                               "LANG=C.UTF-8"};
    command.insert(command.end(), environment.begin(), environment.end());
    command.insert(command.end(), variables.begin(), variables.end());
    command.insert(command.end(), argv.begin(), argv.end());
    return command;
}

// Single-quotes for sh; each embedded quote becomes '\'' (close, escaped quote, reopen), so it's
// becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// "pid (comm) state ppid ..." of /proc/<pid>/stat; comm empty when the process is gone.
struct ProcStat {
    std::string comm;
    char state = '?';
    int ppid = 0;
};
ProcStat Stat(int pid) {
    ProcStat stat;
    const std::string text = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    // rfind is used for ')' because the command name may itself contain parentheses.
    const auto open = text.find('('), close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos) return stat;
    stat.comm = text.substr(open + 1, close - open - 1);
    std::istringstream rest(text.substr(close + 1));
    rest >> stat.state >> stat.ppid;
    return stat;
}

// The PID of the child of `parent` named `comm`, or -1.
int ChildNamed(int parent, const std::string& comm) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        // Entries that are not numbers, such as "self", give atoi 0 and are skipped.
        const int pid = std::atoi(entry.path().filename().c_str());
        if (pid <= 0) continue;
        const ProcStat stat = Stat(pid);
        if (stat.ppid == parent && stat.comm == comm) return pid;
    }
    return -1;
}

// A different name means the PID is free or now belongs to another program; Z or X means the
// process has exited.
bool Gone(int pid, const std::string& comm) {
    const ProcStat stat = Stat(pid);
    return stat.comm != comm || stat.state == 'Z' || stat.state == 'X';
}

std::string LastLines(const std::string& path) {
    std::istringstream in(ReadFile(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::string tail;
    // At most the last five lines: with 12 lines, indexes 7 to 11.
    for (size_t i = lines.size() > 5 ? lines.size() - 5 : 0; i < lines.size(); ++i)
        tail += lines[i] + "\n";
    return tail;
}

// The views of a tree as tab-separated lines: pid, shell, app id, X class, title.
constexpr char kViewsScript[] = R"(import json, sys
def walk(node):
    if "pid" in node:
        x = node.get("window_properties") or {}
        fields = [node.get("pid") or 0, node.get("shell") or "", node.get("app_id") or "",
                  x.get("class") or "", node.get("name") or ""]
        print("\t".join(str(f).replace("\t", " ").replace("\n", " ") for f in fields))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin)))";

}  // namespace

// The first tool the shell cannot find names the problem; setpriv counts only when running as
// root. Empty when all are present.
std::string SwaySession::Missing() {
    std::vector<std::string> tools{"sway", "swaymsg", "Xwayland", "xhost", "python3"};
    if (AsRoot()) tools.push_back("setpriv");
    for (const std::string& tool : tools)
        if (Run("command -v " + tool).empty()) return tool + " not installed";
    return {};
}

SwaySession::SwaySession(const std::vector<std::string>& config) {
    problem_ = Missing();
    if (problem_.empty()) Start(config);
}

void SwaySession::Start(const std::vector<std::string>& config) {
    // mkdtemp fills in the X's in place, so `pattern` then holds the created folder's path.
    char pattern[] = "/tmp/vantrel-sway-XXXXXX";
    if (!mkdtemp(pattern)) {
        problem_ = "no runtime folder";
        return;
    }
    runtime_ = pattern;
    // The folder is sway's user's alone, as a login's runtime folder is.
    if (AsRoot() && chown(runtime_.c_str(), kSwayUser, kSwayUser) != 0) {
        problem_ = "the runtime folder could not be given to user 65534";
        return;
    }
    chmod(runtime_.c_str(), 0700);

    // Run by sway once it has set DISPLAY: xhost waits for XWayland to answer, lets this
    // process's user in (XWayland admits only its own by default), and the file appears whole.
    const passwd* user = getpwuid(geteuid());
    const std::string ready = runtime_ + "/ready.sh";
    std::ofstream(ready)
        << "xhost +si:localuser:" << (user ? user->pw_name : "root")
        << " >/dev/null 2>&1 || exit 1\n"
        << "printf 'DISPLAY=%s\\nWAYLAND_DISPLAY=%s\\nSWAYSOCK=%s\\n' \"$DISPLAY\" "
           "\"$WAYLAND_DISPLAY\" \"$SWAYSOCK\" > \"$XDG_RUNTIME_DIR/session.part\"\n"
        << "mv \"$XDG_RUNTIME_DIR/session.part\" \"$XDG_RUNTIME_DIR/session\"\n";
    std::ofstream file(runtime_ + "/config");
    file << "xwayland force\n";
    for (const std::string& line : config) file << line << "\n";
    // The script runs after the caller's config lines; because of "|| exit 1", no session file
    // appears when xhost fails.
    file << "exec sh " << ready << "\n";
    file.close();

    // Nothing of the test's own displays reaches sway: it would take them as backends.
    const std::vector<std::string> argv = AsSwayUser(
        runtime_, {"WLR_BACKENDS=headless", "WLR_RENDERER=pixman", "WLR_LIBINPUT_NO_DEVICES=1"},
        {"sway", "-c", runtime_ + "/config"});
    const std::string log = runtime_ + "/sway.log";
    // StartTied ties sway's life to this process; its log supplies the tail quoted when startup
    // fails.
    swayPid_ = StartTied(argv, log);
    if (swayPid_ <= 0) {
        problem_ = "sway could not be started";
        return;
    }
    const std::string session = runtime_ + "/session";
    // The wait ends early when sway exits, so the file is checked again: WaitFor holds then too,
    // without the file.
    if (!WaitFor([&] { return fs::exists(session) || !SwayRunning(); }) || !fs::exists(session)) {
        problem_ = "sway or its XWayland did not come up:\n" + LastLines(log);
        return;
    }
    std::map<std::string, std::string> values;
    std::istringstream lines(ReadFile(session));
    for (std::string line; std::getline(lines, line);)
        if (const auto eq = line.find('='); eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    xDisplay_ = values["DISPLAY"];
    waylandName_ = values["WAYLAND_DISPLAY"];
    swaySock_ = values["SWAYSOCK"];
    // XWayland is looked up as sway's direct child named "Xwayland", so the destructor can wait on
    // it; -1 when none is found.
    xwaylandPid_ = ChildNamed(swayPid_, "Xwayland");
    // The session counts as up only with all three names set, the Wayland socket present and a
    // get_version answer carrying "human_readable".
    if (xDisplay_.empty() || waylandName_.empty() || swaySock_.empty() ||
        !fs::exists(WaylandPath()))
        problem_ = "sway did not name its sockets:\n" + ReadFile(session);
    else if (Msg("-t get_version").find("\"human_readable\"") == std::string::npos)
        problem_ = "sway's IPC socket does not answer";
}

SwaySession::~SwaySession() {
    // sway takes XWayland and its clients' connections down with it.
    if (SwayRunning()) {
        kill(swayPid_, SIGTERM);
        // Up to 10 s for a clean exit, then SIGKILL, and reaped so no zombie remains.
        if (!WaitFor([this] { return !SwayRunning(); }, 10s)) {
            kill(swayPid_, SIGKILL);
            waitpid(swayPid_, nullptr, 0);
        }
    }
    // XWayland is sway's child, not this process's, so it is watched through /proc instead of
    // waitpid.
    if (xwaylandPid_ > 0 && !WaitFor([this] { return Gone(xwaylandPid_, "Xwayland"); }, 10s))
        kill(xwaylandPid_, SIGKILL);
    if (!runtime_.empty()) {
        std::error_code ignored;
        fs::remove_all(runtime_, ignored);
    }
}

bool SwaySession::SwayRunning() {
    // WNOHANG returns 0 while sway runs; any other result marks it gone. Setting -1 stops later
    // calls from waiting on a PID that may have been reused.
    if (swayPid_ > 0 && waitpid(swayPid_, nullptr, WNOHANG) != 0) swayPid_ = -1;
    return swayPid_ > 0;
}

// `args` reaches the shell unquoted, so it may hold several words; stderr is dropped, so a failure
// shows as empty output.
std::string SwaySession::Msg(const std::string& args) const {
    return Run("swaymsg -s " + Quoted(swaySock_) + " " + args + " 2>/dev/null");
}

std::vector<SwayView> SwaySession::Views() const {
    std::vector<SwayView> views;
    // The script prints one line per tree node that has a pid. It has already turned tabs and
    // newlines inside values into spaces, so each line splits into exactly five fields.
    std::istringstream lines(Run(
        "swaymsg -s " + Quoted(swaySock_) +
        " -r -t get_tree 2>/dev/null | PYTHONIOENCODING=utf-8 python3 -c " + Quoted(kViewsScript)));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        SwayView view;
        std::string pid;
        std::getline(fields, pid, '\t');
        std::getline(fields, view.shell, '\t');
        std::getline(fields, view.appId, '\t');
        std::getline(fields, view.windowClass, '\t');
        // The title takes the rest of the line.
        std::getline(fields, view.title);
        // A missing or empty pid field gives 0.
        view.pid = std::atol(pid.c_str());
        views.push_back(std::move(view));
    }
    return views;
}

// Beyond the defaults, clients get only WAYLAND_DISPLAY; env -i leaves DISPLAY unset.
std::vector<std::string> SwaySession::ClientCommand(const std::vector<std::string>& argv) const {
    return AsSwayUser(runtime_, {"WAYLAND_DISPLAY=" + waylandName_}, argv);
}

// The command's first word (setpriv or env) is the program, and the rest are its arguments.
std::unique_ptr<Process> SwaySession::StartClient(const std::vector<std::string>& argv) const {
    const std::vector<std::string> command = ClientCommand(argv);
    return std::make_unique<Process>(command.front(),
                                     std::vector<std::string>(command.begin() + 1, command.end()));
}

// WAYLAND_DISPLAY takes the name given here, not the session's own; the other three come from the
// session.
UseSway::UseSway(const SwaySession& session, const std::string& waylandDisplay) {
    const std::pair<const char*, std::string> values[] = {
        {"DISPLAY", session.XDisplay()},
        {"WAYLAND_DISPLAY", waylandDisplay},
        {"XDG_RUNTIME_DIR", session.RuntimeDir()},
        {"SWAYSOCK", session.SwaySock()},
    };
    for (const auto& [name, value] : values) {
        const char* old = std::getenv(name);
        // A null pointer records that the variable was unset, so the destructor unsets it instead
        // of setting it empty.
        saved_.emplace_back(name, old ? std::make_unique<std::string>(old) : nullptr);
        setenv(name, value.c_str(), 1);
    }
}

UseSway::~UseSway() {
    for (const auto& [name, old] : saved_) {
        if (old) {
            setenv(name.c_str(), old->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
}

}  // namespace e2e
