#include "platform/os/linux/VolumeSpace.h"

#include <sys/statvfs.h>

#include <limits>
#include <system_error>
#include <thread>

namespace os::linux_ {
namespace {

std::int64_t Bytes(std::uint64_t count, std::uint64_t unit) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (unit != 0 && count > kMax / unit) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(count * unit);
}

}  // namespace

VolumeSpace QueryVolumeSpace(const std::string& path) {
    struct statvfs s {};
    if (statvfs(path.c_str(), &s) != 0) return {};
    // Old file systems leave f_frsize 0; the block size stands in then.
    const std::uint64_t unit = s.f_frsize ? s.f_frsize : s.f_bsize;
    return {Bytes(s.f_blocks, unit), Bytes(s.f_bavail, unit), unit};
}

std::shared_ptr<BoundedSpaceQueries::Query> BoundedSpaceQueries::Start(const std::string& key,
                                                                       const std::string& path) {
    if (const auto it = latest_.find(key); it != latest_.end()) {
        std::lock_guard lock(it->second->mutex);
        if (!it->second->space) return nullptr;  // still blocked
    }
    auto query = std::make_shared<Query>();
    try {
        // The thread owns a share of the query, so it may outlive us.
        std::thread([query, path] {
            const VolumeSpace space = QueryVolumeSpace(path);
            std::lock_guard lock(query->mutex);
            query->space = space;
            query->answered.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return nullptr;
    }
    latest_[key] = query;
    return query;
}

std::optional<VolumeSpace> BoundedSpaceQueries::Await(
    Query& query, std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(query.mutex);
    query.answered.wait_until(lock, deadline, [&query] { return query.space.has_value(); });
    return query.space;
}

}  // namespace os::linux_
