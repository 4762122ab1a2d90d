#pragma once
// Ending processes through pidfds: the descriptor pins the process, and its start time, read
// once it is pinned, tells whether it is still the process the list showed or a newer one
// that took over a freed PID, and its sockets whether it is a client of the X server at all.
// Kernels without pidfds fall back to kill(2).

#include <optional>
#include <string>
#include <vector>

#include "platform/os/Processes.h"

namespace os::linux_ {

class PidfdProcesses final : public Processes {
  public:
    // A process is opened only when it holds a Unix socket connected to one of the addresses
    // of the server asked for: `xServer` (a window's PID names a client of that server, and a
    // process that is none took the PID of one that has gone) or `compositor` (the Wayland
    // compositor's socket, likewise). An empty list refuses every process; without a list
    // nothing is asked about connections to that server.
    explicit PidfdProcesses(
        std::optional<std::vector<std::string>> xServer,
        std::optional<std::vector<std::string>> compositor = std::vector<std::string>{})
        : xServer_(std::move(xServer)), compositor_(std::move(compositor)) {}

    std::int64_t Now() const override;
    std::unique_ptr<ProcessHandle> OpenForTerminate(int32_t pid, std::int64_t listedAt,
                                                    ClientOf server) override;

  private:
    bool HoldsRequiredConnection(pid_t pid, ClientOf server) const;

    std::optional<std::vector<std::string>> xServer_;
    std::optional<std::vector<std::string>> compositor_;
};

}  // namespace os::linux_
