/*
 * Fake process opening and ending. OpenForTerminate checks the scripted table, start times and
 * server before it gives a handle. The handle ends a process by erasing its PID from that same
 * table.
 */
#include "platform/os/fake/FakeProcesses.h"

namespace os::fake {
namespace {

class FakeProcessHandle final : public ProcessHandle {
  public:
    // Counts itself in the owner's openHandles while it lives, so a test sees handles left
    // unreleased. It holds a reference, so it must not outlive its FakeProcesses.
    FakeProcessHandle(FakeProcesses& owner, int32_t pid) : owner_(owner), pid_(pid) {
        ++owner_.openHandles;
    }
    ~FakeProcessHandle() override { --owner_.openHandles; }

    bool Terminate() override {
        const auto it = owner_.table.find(pid_);
        // Unkillable and already-ended PIDs fail. Erasing the entry makes a second Terminate on it
        // fail too.
        if (it == owner_.table.end() || it->second != FakeProcess::Running) return false;
        owner_.table.erase(it);
        owner_.terminated.push_back(pid_);
        return true;
    }

  private:
    FakeProcesses& owner_;
    int32_t pid_;
};

}  // namespace

std::unique_ptr<ProcessHandle> FakeProcesses::OpenForTerminate(int32_t pid, std::int64_t listedAt,
                                                               ClientOf server) {
    opened.push_back(pid);
    const auto it = table.find(pid);
    if (it == table.end() || it->second == FakeProcess::Refused) return nullptr;
    const auto started = startedAt.find(pid);
    // A process that started after the listing is refused: listed at 100 and started at 150 gives
    // nullptr.
    if (started != startedAt.end() && started->second > listedAt) return nullptr;
    const auto client = clientOf.find(pid);
    // A PID with no clientOf entry passes for either server.
    if (client != clientOf.end() && client->second != server) return nullptr;
    return std::make_unique<FakeProcessHandle>(*this, pid);
}

}  // namespace os::fake
