#include "platform/os/linux/PosixShell.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include "platform/os/linux/EnvironmentValue.h"
#include "platform/text/Paths.h"

namespace os::linux_ {

std::string PosixShell::ExecutablePath() const {
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

BaseFolders PosixShell::UserFolders() const {
    BaseFolders folders{EnvironmentValue("HOME"), EnvironmentValue("XDG_STATE_HOME"),
                        EnvironmentValue("XDG_CONFIG_HOME")};
    if (folders.home.empty())
        if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_dir) folders.home = pw->pw_dir;
    return folders;
}

bool PosixShell::FileExists(const std::string& path) const {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// Starts the program at `file` detached.
void Spawn(const std::string& file, const std::vector<std::string>& args) {
    // argv is built before fork: between fork and exec only async-signal-safe calls are allowed.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(file.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // Double fork: the grandchild is adopted by init, so no zombie is left behind and we
    // never wait for the started program.
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        if (fork() == 0) {
            execv(file.c_str(), argv.data());
            _exit(127);
        }
        _exit(0);
    }
    if (child > 0) waitpid(child, nullptr, 0);
}

}  // namespace

// Looked up before any fork: a forked child of a threaded program may only make
// async-signal-safe calls.
std::string PosixShell::FindProgram(const std::string& name) const {
    for (const std::string& candidate : text::ProgramCandidates(EnvironmentValue("PATH"), name)) {
        struct stat st {};
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

void PosixShell::StartDetached(const std::string& path, const std::vector<std::string>& args) {
    Spawn(path, args);
}

// xdg-open hands the address to the desktop's browser; without it nothing opens.
void PosixShell::OpenUrl(const std::string& url) {
    if (const std::string opener = FindProgram("xdg-open"); !opener.empty()) Spawn(opener, {url});
}

}  // namespace os::linux_
