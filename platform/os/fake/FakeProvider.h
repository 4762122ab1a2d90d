#pragma once
// A scripted provider for tests: every area is plain data that a test sets up and inspects.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/os/AppWindows.h"
#include "platform/os/MemoryStatus.h"
#include "platform/os/Mutexes.h"
#include "platform/os/Provider.h"
#include "platform/os/Shell.h"

namespace os::fake {

// Mutexes live in one process-wide table of open handles, so two "instances" in one test see
// each other.
class FakeMutexes final : public Mutexes {
public:
    std::unique_ptr<MutexHandle> Create(std::string_view name) override;
    std::map<std::string, int, std::less<>> open;  // name -> open handles
};

class FakeAppWindows final : public AppWindows {
public:
    void SetTitle(std::string_view t) override { title = std::string(t); }
    bool ActivateOther(std::string_view windowClass, std::string_view t) override;
    int EventFd() const override { return -1; }
    bool TakeActivationRequest() override;

    std::string title;                          // our own window's title
    std::vector<std::string> otherTitles;       // "TApplication" windows of other instances
    std::vector<std::string> activated;         // titles ActivateOther reached
    bool pendingRequest = false;                // set to simulate a second instance asking
};

class FakeShell final : public Shell {
public:
    std::string ExecutablePath() const override { return executablePath; }
    bool FileExists(const std::string& path) const override { return files.count(path) > 0; }
    void StartDetached(const std::string& path, const std::vector<std::string>& args) override;

    struct Start {
        std::string path;
        std::vector<std::string> args;
    };
    std::string executablePath = "/opt/vantrel/Vantrel";
    std::set<std::string> files;
    std::vector<Start> started;
};

// Returns `info` as it stands; a test changes it between readings.
class FakeMemoryStatus final : public MemoryStatus {
public:
    MemoryStatusInfo Get() const override { return info; }
    MemoryStatusInfo info{.totalPhys = uint64_t{512} << 20, .availPhys = uint64_t{256} << 20, .memoryLoad = 50};
};

class FakeProvider final {
public:
    FakeProvider();
    FakeProvider(const FakeProvider&) = delete;
    FakeProvider& operator=(const FakeProvider&) = delete;

    const Provider& Get() const { return provider_; }

    FakeMutexes mutexes;
    FakeAppWindows appWindows;
    FakeShell shell;
    FakeMemoryStatus memoryStatus;

private:
    Provider provider_;
};

}  // namespace os::fake
