#pragma once
// Scripted processes: a table of PIDs and how each answers an attempt to end it. A PID
// missing from the table has ended.

#include <map>
#include <vector>

#include "platform/os/Processes.h"

namespace os::fake {

enum class FakeProcess {
    Running,     // opens and ends
    Refused,     // may not be opened (another user's)
    Unkillable,  // opens, but refuses to end
};

class FakeProcesses final : public Processes {
  public:
    std::int64_t Now() const override { return now; }
    std::unique_ptr<ProcessHandle> OpenForTerminate(int32_t pid, std::int64_t listedAt,
                                                    ClientOf server) override;

    std::map<int32_t, FakeProcess> table;
    std::map<int32_t, std::int64_t> startedAt;  // start of a PID's process; absent: long ago
    std::int64_t now = 1'000'000'000;           // what Now() gives
    // The one server a PID's process is a client of; absent: a client of both.
    std::map<int32_t, ClientOf> clientOf;
    std::vector<int32_t> opened;      // every PID asked for, in order
    std::vector<int32_t> terminated;  // PIDs ended
    int openHandles = 0;              // handles not yet released
};

}  // namespace os::fake
