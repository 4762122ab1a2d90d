#include "platform/os/fake/FakeProvider.h"

#include <algorithm>
#include <utility>

namespace os::fake {
namespace {

class FakeMutexHandle final : public MutexHandle {
public:
    FakeMutexHandle(FakeMutexes& owner, std::string name, bool existed)
        : owner_(owner), name_(std::move(name)), existed_(existed) {
        ++owner_.open[name_];
    }
    ~FakeMutexHandle() override {
        if (--owner_.open[name_] == 0) owner_.open.erase(name_);
    }
    bool AlreadyExisted() const override { return existed_; }

private:
    FakeMutexes& owner_;
    std::string name_;
    bool existed_;
};

}  // namespace

std::unique_ptr<MutexHandle> FakeMutexes::Create(std::string_view name) {
    const bool existed = open.find(name) != open.end();
    return std::make_unique<FakeMutexHandle>(*this, std::string(name), existed);
}

bool FakeAppWindows::ActivateOther(std::string_view windowClass, std::string_view t) {
    if (windowClass != "TApplication") return false;
    if (std::find(otherTitles.begin(), otherTitles.end(), t) == otherTitles.end()) return false;
    activated.emplace_back(t);
    return true;
}

bool FakeAppWindows::TakeActivationRequest() {
    return std::exchange(pendingRequest, false);
}

void FakeShell::StartDetached(const std::string& path, const std::vector<std::string>& args) {
    started.push_back({path, args});
}

FakeProvider::FakeProvider() {
    provider_.mutexes = &mutexes;
    provider_.appWindows = &appWindows;
    provider_.shell = &shell;
    provider_.memoryStatus = &memoryStatus;
}

}  // namespace os::fake
